/*
 * Recalculates each chain of "=" and "≈" in a written solution with exact fractions and reports
 * what does not hold. A line is cut into terms, TermReader turns each term into a Value by
 * recursive descent, and ReadChain compares neighbours. Expected holds what the texts must agree
 * with: the typed number, read here, and the result given. Context is shared by the terms of a
 * text, so x must be introduced before a line uses it. Bad input in a term is thrown as an
 * exception, which ReadChain turns into a problem.
 */
#include "reference/rechenweg_checker.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "reference/big_int.h"
#include "reference/period_lengths.h"
#include "reference/reference_decimal.h"
#include "support/joined.h"

namespace {

using reference::BigInt;

// A signed fraction of big integers, not necessarily in lowest terms.
struct Rational {
    // The sign stands apart, so numerator holds a size only. Zero must not be negative: Negated,
    // Plus and Times each restore that after their work, and Compare and AsNaturalNumber read the
    // flag.
    bool negative = false;
    BigInt numerator;
    BigInt denominator{1};
};

// The denominator is 1, so a natural number can enter the same arithmetic as the fractions.
Rational Whole(BigInt value) {
    return {.negative = false, .numerator = std::move(value), .denominator = BigInt(1)};
}

// Zero keeps a plain sign here, or −0 would count as negative in AsNaturalNumber.
Rational Negated(Rational value) {
    value.negative = !value.negative && !value.numerator.IsZero();
    return value;
}

// Brings both to the product of the denominators and does not reduce: 1/6 + 1/3 becomes 6/36-free
// work on 3/18 + 6/18 = 9/18. Compare still finds that equal to 1/2.
Rational Plus(const Rational& a, const Rational& b) {
    BigInt left = Product(a.numerator, b.denominator);
    BigInt right = Product(b.numerator, a.denominator);
    Rational sum{.negative = a.negative,
                 .numerator = BigInt(),
                 .denominator = Product(a.denominator, b.denominator)};
    if (a.negative == b.negative) {
        // With equal signs the sizes add and the sign of a, set above, stays.
        sum.numerator = Sum(left, right);
    } else if (Compare(left, right) >= 0) {
        // With unlike signs the smaller size is taken from the larger, so Subtract is not asked
        // for a negative difference, and the larger one gives the sign.
        left.Subtract(right);
        sum.numerator = std::move(left);
    } else {
        right.Subtract(left);
        sum.numerator = std::move(right);
        sum.negative = b.negative;
    }
    // Covers a sum of two zeros that both came in as negative.
    sum.negative = sum.negative && !sum.numerator.IsZero();
    return sum;
}

// Subtraction is addition of the negated number, so the sign cases stand in Plus alone.
Rational Minus(const Rational& a, const Rational& b) {
    return Plus(a, Negated(b));
}

// Unlike signs give a negative product, unless the product is zero.
Rational Times(const Rational& a, const Rational& b) {
    Rational product{.negative = a.negative != b.negative,
                     .numerator = Product(a.numerator, b.numerator),
                     .denominator = Product(a.denominator, b.denominator)};
    product.negative = product.negative && !product.numerator.IsZero();
    return product;
}

// Multiplies by the reciprocal. A zero divisor has none, and it can come from the text itself, as
// in "3/0", so it is thrown for the reader's caller to report.
Rational Over(const Rational& a, const Rational& b) {
    if (b.numerator.IsZero()) {
        throw std::runtime_error("division by zero");
    }
    return Times(a,
                 {.negative = b.negative, .numerator = b.denominator, .denominator = b.numerator});
}

// The sign of a − b as -1, 0 or 1. Fractions need not be in lowest terms for this: 2/4 and 1/2
// differ by 0/8, which is zero.
int Compare(const Rational& a, const Rational& b) {
    const Rational difference = Minus(a, b);
    if (difference.numerator.IsZero()) {
        return 0;
    }
    return difference.negative ? -1 : 1;
}

// Judges by the value and not by the denominator: 6/2 gives 3, while 3/2 and negative numbers give
// nothing. Zero is let through.
std::optional<BigInt> AsNaturalNumber(const Rational& value) {
    auto [quotient, remainder] = reference::Divide(value.numerator, value.denominator);
    if (!remainder.IsZero() || value.negative) {
        return std::nullopt;
    }
    return quotient;
}

// An exact value, or one known to lie in [low, high]: a decimal whose expansion goes on,
// "0,1666…".
struct Value {
    // For an exact value low and high are the same number, and Of hands out low. Code that builds
    // an inexact one must keep low ≤ high, also for negative numbers.
    Rational low;
    Rational high;
    bool exact = true;
    bool mixedNumber = false;  // "2 3/4", with a proper fraction
};

// A point interval. The mixedNumber mark is off, so any calculation with a mixed number loses it,
// and Unsigned sets it after this call.
Value Exact(const Rational& value) {
    Value result{.low = value, .high = value, .exact = true, .mixedNumber = false};
    return result;
}

// The gate to arithmetic: an interval may be compared by Overlap, but not added, multiplied or
// divided. Every operation on terms passes its operands through here.
const Rational& Of(const Value& value) {
    if (!value.exact) {
        throw std::runtime_error("a number with \"…\" in a calculation");
    }
    return value.low;
}

// Both ends belong to the intervals. For two exact values this is equality; "0,1666…" is [0,1666;
// 0,1667] and so agrees with 1/6.
bool Overlap(const Value& a, const Value& b) {
    return Compare(a.low, b.high) <= 0 && Compare(b.low, a.high) <= 0;
}

// A negative exponent puts the power in the denominator, so 10^-2 is 1/100. The overload in
// namespace reference gives the whole number and is given an exponent of zero or more here.
Rational PowerOfTen(long exponent) {
    if (exponent >= 0) {
        return Whole(reference::PowerOfTen(exponent));
    }
    return {
        .negative = false, .numerator = BigInt(1), .denominator = reference::PowerOfTen(-exponent)};
}

// Keeps one zero where there is nothing else, so "000" and the empty string both give "0".
std::string WithoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The minus between two terms, a character of its own. The sign in front of a number is the plain
// "-", which Signed reads.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kDot = "\u00B7";
// Serves two ends: between digits it marks a shortened run, after the last digit an expansion that
// goes on. DigitRun tells them apart by the digit behind it.
constexpr std::string_view kEllipsis = "\u2026";
// A combining character, so it stands after the digit it overlines.
constexpr std::string_view kOverline = "\u0305";

// What the reader must know beyond the term itself. It is handed on by reference and changes while
// a text is read: ReadChain sets x and before.
struct Context {
    std::string separator;
    std::vector<std::string> runs;  // the long numbers a shortened one may stand for
    // Set by a chain that begins with "x" and kept for the lines after it; until then a term with
    // x is an error.
    std::optional<Rational> x;
    // For a typed period with overlines: how many typed fraction digits stand before it, which
    // a shortened run of the typed text hides.
    std::size_t typedFixedDigits = 0;
    // The exact term before in the chain: a decimal whose period is too long to write out
    // is read back as the number before it, or a hundred or thousand times it, where its
    // digits are that number's.
    std::optional<Rational> before;
};

// Declared here because the collecting of long numbers below needs both before their definitions.
std::string_view Trimmed(std::string_view text);
std::string Normalised(std::string_view trimmed);

// The numbers of the school form of a repeating decimal.
void AppendSchoolForm(const reference::DecimalNumber& number, std::vector<std::string>& numbers) {
    // For 0,1(6) the numbers are 1, 16, 6, 1, then 16 − 1 = 15, the denominator 90 and their ggT
    // 15. Leading zeros go from the whole numbers but stay in the period and in the digits before
    // it, where they count as places.
    const std::string& period = number.period;
    // The digits after the separator and before the period. The exponent must not be positive, and
    // number.digits must have at least this many characters, or the substr below throws.
    const auto fixed = static_cast<std::size_t>(-number.exponent);
    const BigInt throughPeriod = reference::FromDigits(number.digits + period);
    BigInt difference = throughPeriod;
    difference.Subtract(reference::FromDigits(number.digits));
    // A nine for each digit of the period, then a zero for each digit before it: two and one give
    // 990.
    const std::string denominator = std::string(period.size(), '9') + std::string(fixed, '0');
    numbers.push_back(WithoutLeadingZeros(number.digits));
    numbers.push_back(WithoutLeadingZeros(number.digits + period));
    numbers.push_back(period);
    numbers.push_back(number.digits.substr(number.digits.size() - fixed));
    numbers.push_back(reference::ToDigits(difference));
    numbers.push_back(denominator);
    numbers.push_back(reference::ToDigits(
        reference::GreatestCommonDivisor(difference, reference::FromDigits(denominator))));
}

// A fraction of big integers and its ggT.
void AppendFraction(const BigInt& numerator, const BigInt& denominator,
                    std::vector<std::string>& numbers) {
    // The ggT goes in beside the two numbers, as the step that reduces the fraction may write it
    // shortened as well.
    numbers.push_back(reference::ToDigits(numerator));
    numbers.push_back(reference::ToDigits(denominator));
    numbers.push_back(
        reference::ToDigits(reference::GreatestCommonDivisor(numerator, denominator)));
}

// For a typed fraction or mixed number, its improper fraction and ggT; for a percentage, its
// hundredths (or, with a period, its decimal's school form) and their ggT.
void AppendExactFormNumbers(std::string_view typed, std::string_view separator,
                            std::vector<std::string>& numbers) {
    // Works on the normalised text, so that a blank left before the "/" can only part the whole
    // number from the numerator.
    std::string text = Normalised(Trimmed(typed));
    long places = 0;
    if (text.ends_with("%")) {
        text.pop_back();
        places = 2;
    } else if (text.ends_with("\u2030")) {
        text.resize(text.size() - std::string_view("\u2030").size());
        places = 3;
    } else if (text.find('/') == std::string::npos) {
        // A plain decimal has no such form; LongRunsOf has its numbers already.
        return;
    }
    while (text.ends_with(' ')) {
        text.pop_back();
    }
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) {
        // The sign is dropped, since the collected numbers are digits only.
        std::string front = text.substr(0, slash);
        if (front.starts_with('-') || front.starts_with('+')) {
            front.erase(0, 1);
        }
        // Without a blank there is no whole number and 0 takes its place. "2 3/4" gives 2 · 4 + 3
        // = 11 over 4.
        const std::size_t blank = front.find(' ');
        const BigInt whole =
            reference::FromDigits(blank == std::string::npos ? "0" : front.substr(0, blank));
        const BigInt numerator =
            reference::FromDigits(blank == std::string::npos ? front : front.substr(blank + 1));
        const BigInt denominator = reference::FromDigits(text.substr(slash + 1));
        const BigInt improper = Sum(Product(whole, denominator), numerator);
        AppendFraction(improper, denominator, numbers);
        // The same fraction with the percent or per mille put into the denominator: 11/4 % is
        // 11/400. With no such sign places is 0 and the entries repeat; LongRunsOf drops the
        // second ones.
        AppendFraction(improper, Product(denominator, reference::PowerOfTen(places)), numbers);
        return;
    }
    std::optional<reference::DecimalNumber> decimal = reference::Parse(text, separator);
    if (!decimal) {
        return;
    }
    // A percentage with a period is written as typed first, its digits before the period
    // shortened where long.
    if (!decimal->period.empty()) {
        numbers.push_back(decimal->digits.substr(decimal->digits.size() -
                                                 static_cast<std::size_t>(-decimal->exponent)));
    }
    // Moves the number to the value the sign gives it: 12,5 % has the digits 125 and the exponent
    // -1, now -3, which is 125/1000.
    decimal->exponent -= places;
    const auto fixed = static_cast<std::size_t>(std::max(0L, -decimal->exponent));
    // 5 % has one digit but now two places, so it becomes "05". AppendSchoolForm relies on this
    // when it cuts off the digits before the period.
    if (decimal->digits.size() < fixed) {
        decimal->digits.insert(0, fixed - decimal->digits.size(), '0');
    }
    if (!decimal->period.empty()) {
        AppendSchoolForm(*decimal, numbers);
        return;
    }
    BigInt numerator = reference::FromDigits(decimal->digits);
    // An exponent still positive after the shift goes into the numerator: 5e4 % has 2 left, so 500
    // over 1.
    if (decimal->exponent > 0) {
        numerator = Product(numerator, reference::PowerOfTen(decimal->exponent));
    }
    AppendFraction(numerator, reference::PowerOfTen(static_cast<long>(fixed)), numbers);
}

// The typed text's digit runs and, for a period, the numbers of its school form, computed
// here from the typed digits alone.
std::vector<std::string> LongRunsOf(std::string_view typed, std::string_view separator) {
    // Gathers every candidate first and sorts out the short and the repeated ones at the end. The
    // order does not matter to ShortenedRun, which searches the whole list.
    std::vector<std::string> numbers;
    std::string run;
    // The blank added ends a run that reaches the end of the text, so it is stored by the same
    // branch as the others.
    const std::string text = std::string(typed) + " ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            run += text[i];
        } else if (!run.empty() && text.compare(i, kOverline.size(), kOverline) == 0) {
            // The loop adds one more, which brings i just past the overline's bytes.
            i += kOverline.size() - 1;  // an overlined digit stays in its run
        } else if (!run.empty()) {
            numbers.push_back(run);
            // A number may be quoted as typed or as a plain whole number, and the two differ in
            // length where it begins with zeros.
            numbers.push_back(WithoutLeadingZeros(run));
            run.clear();
        }
    }
    if (const auto number = reference::Parse(typed, separator); number && !number->period.empty()) {
        AppendSchoolForm(*number, numbers);
    }
    AppendExactFormNumbers(typed, separator, numbers);
    std::vector<std::string> runs;
    for (std::string& digits : numbers) {
        // Numbers of eight digits or fewer are left out, so a shortening of one finds nothing.
        // Repeats must go because ShortenedRun refuses a shortening that fits two entries, even
        // two equal ones.
        if (digits.size() > 8 && std::find(runs.begin(), runs.end(), digits) == runs.end()) {
            runs.push_back(std::move(digits));
        }
    }
    return runs;
}

// The one long number that a shortened "0103…0927 (96 Ziffern)" stands for: of that length,
// with those ends. Where two numbers fit, the shortening names neither.
std::optional<std::string> ShortenedRun(const std::vector<std::string>& runs,
                                        const std::string& head, const std::string& tail,
                                        std::size_t count) {
    std::optional<std::string> found;
    for (const std::string& digits : runs) {
        if (digits.size() == count && digits.starts_with(head) && digits.ends_with(tail)) {
            // A second fit makes the shortening ambiguous, so the answer is none and the caller
            // reports it.
            if (found) {
                return std::nullopt;
            }
            found = digits;
        }
    }
    return found;
}

// The period's start in the digits as typed, so the places of a percent sign are not added, unlike
// in AppendExactFormNumbers. Without a period, or where the text does not parse as a decimal, it
// is 0.
std::size_t TypedFixedDigits(std::string_view typed, std::string_view separator) {
    // A percentage's number, without its sign.
    while (typed.ends_with(' ')) {
        typed.remove_suffix(1);
    }
    if (typed.ends_with("%")) {
        typed.remove_suffix(1);
    } else if (typed.ends_with("\u2030")) {
        typed.remove_suffix(std::string_view("\u2030").size());
    }
    const auto number = reference::Parse(typed, separator);
    return number && !number->period.empty() ? static_cast<std::size_t>(-number->exponent) : 0;
}

// A term of a chain: numbers as the tool writes them, "x" and its multiples, "10^k",
// differences, fractions, mixed numbers, brackets and ggT(a; b).
class TermReader {
  public:
    // Keeps a view of text and a reference to context; both must outlive the reader. ReadTerm uses
    // it up within one expression.
    TermReader(std::string_view text, Context& context) : text_(text), context_(context) {}

    // The entry point. Each level below takes what it understands and leaves the rest, so anything
    // still there at the end is a mistake in the term and not something to skip.
    Value Read() {
        Value value = Difference();
        if (!text_.empty()) {
            throw std::runtime_error(Joined({"cannot read on at \"", text_, "\""}));
        }
        return value;
    }

  private:
    // Takes all of s or nothing, so alternatives can be tried one after the other without going
    // back.
    bool Take(std::string_view s) {
        if (!text_.starts_with(s)) {
            return false;
        }
        text_.remove_prefix(s.size());
        return true;
    }
    // For text that must follow once a form has been chosen; a miss ends the reading of the whole
    // term.
    void Expect(std::string_view s) {
        if (!Take(s)) {
            throw std::runtime_error(Joined({"expected \"", s, "\" at \"", text_, "\""}));
        }
    }
    // The offset counts bytes. It lets a caller look past a blank or an ellipsis before taking
    // either.
    bool AtDigit(std::size_t offset = 0) const {
        return text_.size() > offset && text_[offset] >= '0' && text_[offset] <= '9';
    }
    // May return an empty string; callers that need a number must deal with that.
    std::string Digits() {
        std::string digits;
        while (AtDigit()) {
            digits += text_.front();
            text_.remove_prefix(1);
        }
        return digits;
    }

    // Digits, or a shortened run read back as the number it stands for.
    std::string DigitRun() {
        std::string head = Digits();
        // An ellipsis with no digit after it is left in place, for Number to read as an expansion
        // that goes on.
        if (!text_.starts_with(kEllipsis) || !AtDigit(kEllipsis.size())) {
            return head;
        }
        Expect(kEllipsis);
        const std::string tail = Digits();
        return ShortenedRunOf(head, tail);
    }

    // The count that ends a shortened run, " (96 Ziffern)", and the number it stands for.
    std::string ShortenedRunOf(const std::string& head, const std::string& tail) {
        Expect(" (");
        // With no digits here std::stoul throws, which reaches ReadChain like the errors thrown by
        // hand.
        const std::size_t count = std::stoul(Digits());
        Expect(" Ziffern)");
        std::optional<std::string> run = ShortenedRun(context_.runs, head, tail, count);
        if (!run) {
            throw std::runtime_error(
                Joined({"\"", head, "…", tail, "\" shortens no number of the input"}));
        }
        return *std::move(run);
    }

    // The fraction digits, where a typed "0,16̅" overlines the period's: from the first
    // overlined digit on, every digit carries one. A shortened run of them is the typed
    // one, whose overlines may begin in its hidden middle.
    struct FractionRun {
        std::string digits;
        // An index into digits; npos means that no digit is overlined.
        std::size_t overlinedFrom = std::string::npos;
    };
    FractionRun ReadFractionRun() {
        FractionRun run;
        // Reads on while digits come; once one was overlined, the next must be too, or it is left
        // unread. In "16̅" the 6 is the second digit, so overlinedFrom becomes 1. run.digits is
        // still empty here, so the index counts within the part being read.
        const auto readDigits = [this, &run](std::string& into) {
            while (AtDigit() && (run.overlinedFrom == std::string::npos ||
                                 text_.substr(1).starts_with(kOverline))) {
                into += text_.front();
                text_.remove_prefix(1);
                if (Take(kOverline) && run.overlinedFrom == std::string::npos) {
                    run.overlinedFrom = run.digits.size() + into.size() - 1;
                }
            }
        };
        std::string head;
        readDigits(head);
        if (!text_.starts_with(kEllipsis) || !AtDigit(kEllipsis.size())) {
            run.digits = head;
            return run;
        }
        Expect(kEllipsis);
        // An index found in the head also holds for the full number, since the head begins it. One
        // found only in the tail does not, so the two cases must be told apart before the tail is
        // read.
        const bool overlinedHead = run.overlinedFrom != std::string::npos;
        std::string tail;
        readDigits(tail);
        run.digits = ShortenedRunOf(head, tail);
        if (run.overlinedFrom != std::string::npos && !overlinedHead) {
            // The hidden middle may hold the first overline, so its place is taken from the typed
            // number. The caller must have set typedFixedDigits for the number that is quoted.
            run.overlinedFrom = context_.typedFixedDigits;
        }
        return run;
    }

    // The loosest level, worked from left to right, so 5 − 2 − 1 is 2. A term alone passes through
    // untouched and may be inexact; with an operator both sides must be exact.
    Value Difference() {
        Value value = ProductOfTerms();
        while (true) {
            if (Take(Joined({" ", kMinus, " "}))) {
                value = Exact(Minus(Of(value), Of(ProductOfTerms())));
            } else if (Take(" + ")) {
                value = Exact(Plus(Of(value), Of(ProductOfTerms())));
            } else {
                return value;
            }
        }
    }

    // Binds tighter than plus and minus. The blanks around the dot are part of the sign; a dot
    // without them belongs to TimesX.
    Value ProductOfTerms() {
        Value value = Signed();
        while (Take(Joined({" ", kDot, " "}))) {
            value = Exact(Times(Of(value), Of(Signed())));
        }
        return value;
    }

    // The sign stands outside fraction and mixed number: "-2 3/4" is −11/4 and not −2 + 3/4.
    // Negating an interval swaps its ends: [0,16; 0,17] becomes [−0,17; −0,16], which keeps low
    // below high.
    Value Signed() {
        if (Take("-")) {
            Value value = Signed();
            return {.low = Negated(value.high),
                    .high = Negated(value.low),
                    .exact = value.exact,
                    .mixedNumber = value.mixedNumber};
        }
        Take("+");
        return Quotient();
    }

    // A number, fraction or mixed number, and the percent sign after it: "2 1/2 %".
    Value Quotient() { return Percent(Unsigned()); }

    // Whether the text is one shortened run of digits, "0000…0001 (32 Ziffern)": the whole
    // number of a long mixed number.
    static bool IsShortenedRun(std::string_view text) {
        // Checks the shape only. The number itself was already found by DigitRun, so the count
        // need not be read again.
        const std::size_t ellipsis = text.find("…");
        const std::size_t count = text.find(" (");
        const auto digits = [](std::string_view part) {
            return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        };
        return ellipsis != std::string_view::npos && count != std::string_view::npos &&
               ellipsis < count && text.ends_with(" Ziffern)") &&
               digits(text.substr(0, ellipsis)) &&
               digits(text.substr(ellipsis + std::string_view("…").size(),
                                  count - ellipsis - std::string_view("…").size()));
    }

    // Primary reads the first number, and the bytes it used tell whether that was a bare whole
    // number. Only then can a blank and a digit begin a mixed number's fraction; after "(2)" or
    // "1,5" they stay unread.
    Value Unsigned() {
        const std::string_view before = text_;
        Value value = Primary();
        const std::string_view read = before.substr(0, before.size() - text_.size());
        const bool integer =
            read.find_first_not_of("0123456789") == std::string_view::npos || IsShortenedRun(read);
        if (integer && text_.starts_with(" ") && AtDigit(1)) {
            Expect(" ");
            const Rational numerator = Of(Primary());
            Expect("/");
            const Rational denominator = Of(Primary());
            // A typed one may have 0 over its denominator; the tool's own never has.
            if (Compare(numerator, denominator) >= 0) {
                throw std::runtime_error("the mixed number's fraction is not proper");
            }
            Value mixed = Exact(Plus(Of(value), Over(numerator, denominator)));
            // Exact clears the mark, so it is set last. The checks of the mixed number rely on it
            // to tell "2 3/4" from "11/4".
            mixed.mixedNumber = true;
            return mixed;
        }
        if (Take("/")) {
            // One division only: in "1/2/3" the second "/" is left over and Read refuses the term.
            return Exact(Over(Of(value), Of(Primary())));
        }
        return value;
    }

    // Takes "10x" and "10·x" alike and hands back the coefficient where no x follows. A dot
    // without blanks must be followed by x.
    Value TimesX(Value coefficient) {
        if (Take(kDot)) {
            Expect("x");
        } else if (!Take("x")) {
            return coefficient;
        }
        if (!context_.x) {
            throw std::runtime_error("x before it is said what x is");
        }
        return Exact(Times(Of(coefficient), *context_.x));
    }

    // The forms are told apart by how they begin. "10^" must be tried before Number, which would
    // read the 10 and leave the rest.
    Value Primary() {
        if (Take("ggT(")) {
            const std::optional<BigInt> a = AsNaturalNumber(Of(Difference()));
            Expect("; ");
            const std::optional<BigInt> b = AsNaturalNumber(Of(Difference()));
            Expect(")");
            // A ggT of a fraction or a negative number has no meaning here, so the values must be
            // natural, not only their writing: "ggT(6/2; 9)" would pass.
            if (!a || !b) {
                throw std::runtime_error("ggT of numbers that are not natural");
            }
            return Exact(Whole(reference::GreatestCommonDivisor(*a, *b)));
        }
        if (Take("(")) {
            Value value = Difference();
            Expect(")");
            return value;
        }
        if (Take("10^")) {
            return TimesX(Exact(PowerOfTen(std::stol(Digits()))));
        }
        if (text_.starts_with("x")) {
            // The x is still in the text. TimesX takes it, with 1 as the coefficient.
            return TimesX(Exact(Whole(BigInt(1))));
        }
        return TimesX(Number());
    }

    // Digits, the separator, digits, a period in brackets or overlined, an exponent, "…".
    Value Number() {
        // Either side of the separator may be without digits, as in ",5", but a text with neither
        // digits nor separator is no number.
        const std::string integer = DigitRun();
        std::string fixed;
        std::string period;
        const bool separator = Take(context_.separator);
        if (integer.empty() && !separator) {
            throw std::runtime_error(Joined({"no number at \"", text_, "\""}));
        }
        if (separator) {
            const FractionRun run = ReadFractionRun();
            if (run.overlinedFrom != std::string::npos) {
                fixed = run.digits.substr(0, run.overlinedFrom);
                period = run.digits.substr(run.overlinedFrom);
            } else {
                fixed = run.digits;
                if (Take("(")) {
                    // Tried first because the period may come from the division and not from the
                    // typed text, where DigitRun would not find it. On failure LongPeriod leaves
                    // the text as it was, so DigitRun can start at the same place.
                    if (std::optional<Rational> known = LongPeriod(integer, fixed)) {
                        return Exact(*known);
                    }
                    period = DigitRun();
                    Expect(")");
                }
            }
        }
        long exponent = 0;
        if (Take("e") || Take("E")) {
            const bool negative = Take("-");
            if (!negative) {
                Take("+");
            }
            const std::string digits = DigitRun();
            // An exponent sign with no digits after it counts as 10^0.
            exponent = digits.empty() ? 0 : std::stol(digits);
            exponent = negative ? -exponent : exponent;
        }
        const auto places = static_cast<long>(fixed.size());
        // The digits without their separator over a power of ten: 2,75 is 275/100.
        Rational value = Over(Whole(reference::FromDigits(integer + fixed)), PowerOfTen(places));
        // The school form again: 0,1(6) is (16 − 1) over 9 · 10, so 15/90 = 1/6. This replaces the
        // value of the digits alone.
        if (!period.empty()) {
            BigInt difference = reference::FromDigits(integer + fixed + period);
            difference.Subtract(reference::FromDigits(integer + fixed));
            BigInt nines = reference::PowerOfTen(static_cast<long>(period.size()));
            nines.Subtract(BigInt(1));
            value = {.negative = false,
                     .numerator = std::move(difference),
                     .denominator = Product(nines, reference::PowerOfTen(places))};
        }
        value = Times(value, PowerOfTen(exponent));
        if (Take(kEllipsis)) {
            // The digits are cut off and not rounded, so the number lies between them and one step
            // of the last place more: 0,1666… is from 0,1666 to 0,1667.
            return {.low = value,
                    .high = Plus(value, PowerOfTen(-places)),
                    .exact = false,
                    .mixedNumber = false};
        }
        return Exact(value);
    }

    // "37,5 %" or "2 ‰", blanks before the sign or none.
    Value Percent(Value value) {
        // With nothing but blanks left, find_first_not_of gives npos and min makes it the length.
        // The blanks are taken only together with a sign, since Difference needs the one in front
        // of an operator.
        const std::size_t blanks = std::min(text_.find_first_not_of(' '), text_.size());
        const std::string_view sign = text_.substr(blanks);
        for (const auto& [mark, places] :
             {std::pair<std::string_view, long>{"%", 2}, {"\u2030", 3}}) {
            if (sign.starts_with(mark)) {
                text_.remove_prefix(blanks + mark.size());
                return Exact(Times(Of(value), PowerOfTen(-places)));
            }
        }
        return value;
    }

    // "(0103…5567 (96 Ziffern))" after integer and fixed digits: the period of the term
    // before, or of a hundred or a thousand times it, checked digit by digit against its
    // long division here, its length by the property that defines it.
    std::optional<Rational> LongPeriod(const std::string& integer, const std::string& fixed) {
        const std::size_t ellipsis = text_.find(kEllipsis);
        // Two closing brackets: one ends the count, the other the period. A shortened run inside
        // an ordinary bracket does not match this.
        const std::size_t close = text_.find(" Ziffern))");
        if (!context_.before || ellipsis == std::string_view::npos ||
            close == std::string_view::npos || ellipsis > close) {
            return std::nullopt;
        }
        const std::string head(text_.substr(0, ellipsis));
        const std::size_t open = text_.find(" (", ellipsis);
        if (open == std::string_view::npos || open > close) {
            return std::nullopt;
        }
        // What stands between the ellipsis and the bracket with the count.
        const std::string tail(
            text_.substr(ellipsis + kEllipsis.size(), open - ellipsis - kEllipsis.size()));
        const std::uint64_t count =
            std::stoull(std::string(text_.substr(open + 2, close - open - 2)));
        // The term before may be the value of a percentage whose number is written here ahead of
        // its sign. Number sees that number before Percent divides it, so it is a hundred or a
        // thousand times the value.
        for (const long scale : {0L, 2L, 3L}) {
            const Rational candidate = Times(*context_.before, PowerOfTen(scale));
            const auto p = candidate.numerator.ToInt64();
            const auto q = candidate.denominator.ToInt64();
            // The long division works with 64-bit numbers, so a candidate beyond that is passed
            // over.
            if (!p || !q || *q <= 0) {
                continue;
            }
            // The lengths depend on the denominator in lowest terms: 2/6 has those of 1/3.
            const auto divisor = static_cast<std::uint64_t>(
                reference::GreatestCommonDivisor(candidate.numerator, candidate.denominator)
                    .ToInt64()
                    .value_or(1));
            const auto numerator = static_cast<std::uint64_t>(*p) / divisor;
            const auto denominator = static_cast<std::uint64_t>(*q) / divisor;
            // A pupil's answer need not be in lowest terms; its value's must fit 32 bits.
            if (denominator >= (std::uint64_t{1} << 31)) {
                continue;
            }
            const std::uint64_t pre = reference::PreperiodOf(denominator);
            // Every part must fit: the whole number, exactly the digits before the period, the
            // length, and both ends of the period. With 1 place before it, 96 digits and a tail of
            // 4, the tail starts at place 1 + 96 − 4 + 1 = 94.
            if (WithoutLeadingZeros(integer) != std::to_string(numerator / denominator) ||
                fixed != reference::DigitsOf(numerator, denominator, 1, pre) ||
                !reference::IsPeriodLength(denominator, count) ||
                count < head.size() + tail.size() ||
                head != reference::DigitsOf(numerator, denominator, pre + 1, head.size()) ||
                tail != reference::DigitsOf(numerator, denominator, pre + count - tail.size() + 1,
                                            tail.size())) {
                continue;
            }
            // The text moves on only once a candidate fits.
            text_.remove_prefix(close + std::string_view(" Ziffern))").size());
            Rational magnitude = candidate;
            // A minus in front has been read by Signed, which negates what comes back; a sign kept
            // here would count twice.
            magnitude.negative = false;
            return magnitude;
        }
        return std::nullopt;
    }

    // What is still to be read. It only gets shorter, and the error messages quote it to show
    // where reading stopped.
    std::string_view text_;
    Context& context_;
};

// The Value owns its numbers, so term may be a temporary that ends with the call.
Value ReadTerm(std::string_view term, Context& context) {
    return TermReader(term, context).Read();
}

// The chain of a line: what follows its last ": ", or the whole line.
std::string_view ChainOf(std::string_view line) {
    // The last ": " counts, so a label may hold one itself. The " : " of a division step matches
    // too, which is why CheckRechenweg deals with those steps first.
    const std::size_t colon = line.rfind(": ");
    return colon == std::string_view::npos ? line : line.substr(colon + 2);
}

// The term views the line it was cut from, which must outlive the links.
struct Link {
    std::string_view term;
    bool rounded = false;  // joined to the term before by "≈"
};

// The terms of a chain, or none for prose.
std::vector<Link> LinksOf(std::string_view chain) {
    std::vector<Link> links;
    bool rounded = false;
    while (true) {
        const std::size_t equals = chain.find(" = ");
        const std::size_t about = chain.find(" \u2248 ");
        // The nearer sign ends the term. Both are npos where no sign is left, and then the rest is
        // the last term.
        const std::size_t next = std::min(equals, about);
        if (next == std::string_view::npos) {
            break;
        }
        links.push_back({.term = chain.substr(0, next), .rounded = rounded});
        rounded = next == about;
        // Bytes, not characters: "≈" takes three in UTF-8, so with its blanks it is 5, while " = "
        // is 3.
        chain.remove_prefix(next + (rounded ? 5 : 3));
    }
    // Text with no sign at all is prose and gives no links, so the callers have nothing to
    // calculate.
    if (!links.empty()) {
        links.push_back({.term = chain, .rounded = rounded});
    }
    return links;
}

// Counts the bytes that do not continue a UTF-8 character. A combining overline counts as one of
// its own.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Whether the typed fraction digits end in a digit typed three times or a block of two or
// three typed twice, not all zeros, the first of these that fits; and the repeating decimal
// meant has a fraction with 32 bits.
std::optional<reference::Fraction> AsksForAHint(std::string_view typed,
                                                std::string_view separator) {
    const auto number = reference::Parse(typed, separator);
    // A typed period needs no hint, and an exponent would move the places that are counted here.
    if (!number || !number->period.empty() || typed.find_first_of("eE") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t at = typed.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string fraction;
    for (const char c : typed.substr(at + separator.size())) {
        if (c >= '0' && c <= '9') {
            fraction += c;
        }
    }
    // The order decides: in 0,333333 the single 3 fits before the blocks "33" and "333". In 0,1212
    // the last three digits differ, so the block "12" is found.
    for (const auto& [length, times] :
         {std::pair<std::size_t, std::size_t>{1, 3}, {2, 2}, {3, 2}}) {
        if (fraction.size() < length * times) {
            continue;
        }
        const std::string block = fraction.substr(fraction.size() - length);
        // Zeros at the end, as in 0,5000, are no period.
        bool repeated = block.find_first_not_of('0') != std::string::npos;
        for (std::size_t i = 1; i < times; ++i) {
            repeated =
                repeated && fraction.substr(fraction.size() - (i + 1) * length, length) == block;
        }
        if (repeated) {
            // The hint offers the period's fraction, which must fit 32 bits like any result.
            reference::DecimalNumber meant = *number;
            // The repeated digits are cut off and put back once as the period. For 0,333 three
            // digits go, the exponent rises from -3 to 0, and the period 3 makes it 0,(3) = 1/3.
            const std::size_t cut = times * length;
            meant.digits.resize(meant.digits.size() - cut);
            meant.exponent += static_cast<long>(cut);
            meant.period = block;
            return reference::ExactFraction(meant);
        }
    }
    return std::nullopt;
}

// Removes blanks only and returns a view of the same characters; a text of blanks alone gives an
// empty one.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The numbers whose expansion begins with the digits of value, places of them after the
// separator: [value, value + 10^-places] in size.
Value Begun(const Value& value, std::size_t places) {
    // The further digits make the number larger in size, so a negative one reaches downwards:
    // −0,333 with three places gives [−0,334; −0,333].
    const Rational step = PowerOfTen(-static_cast<long>(places));
    const Rational& digits = Of(value);
    return {.low = digits.negative ? Minus(digits, step) : digits,
            .high = digits.negative ? digits : Plus(digits, step),
            .exact = false,
            .mixedNumber = false};
}

// Whether the typed text is a fraction, a mixed number or a percentage.
bool IsExactForm(std::string_view trimmed) {
    return trimmed.find('/') != std::string_view::npos || trimmed.ends_with("%") ||
           trimmed.ends_with("\u2030");
}

// The typed text as the chains write it: no blanks around "/", one between the parts of a
// mixed number.
std::string Normalised(std::string_view trimmed) {
    // "2  3 / 4" becomes "2 3/4": the second blank is skipped, the one before "/" is taken back,
    // and the one after it is skipped. Blanks elsewhere shrink to one, so the blanks around
    // operators remain.
    std::string text;
    for (const char c : trimmed) {
        if (c == ' ' && (text.ends_with(' ') || text.ends_with('/'))) {
            continue;
        }
        if (c == '/' && text.ends_with(' ')) {
            text.pop_back();
        }
        text += c;
    }
    return text;
}

// The digits the hints read: a plain decimal's own, and a plain percentage's as the
// decimal it stands for, "33,3 %" as 0,333. Nothing for any other form, or with an exponent.
std::optional<std::string> HintText(std::string_view trimmed, std::string_view separator) {
    if (trimmed.find_first_of("eE") != std::string_view::npos ||
        trimmed.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    // A plain decimal is taken as typed, with all its zeros, since each typed place counts for the
    // hints.
    if (!IsExactForm(trimmed)) {
        return std::string(trimmed);
    }
    std::string_view number = trimmed;
    long places = 2;
    if (number.ends_with("%")) {
        number.remove_suffix(1);
    } else {
        number.remove_suffix(std::string_view("\u2030").size());
        places = 3;
    }
    std::optional<reference::DecimalNumber> decimal = reference::Parse(number, separator);
    if (!decimal || !decimal->period.empty()) {
        return std::nullopt;
    }
    const auto fixed = static_cast<std::size_t>(places - decimal->exponent);
    std::string digits = decimal->digits;
    // 33,3 % has the digits 333 and 1 + 2 = 3 places. One zero is put in front, so that a digit
    // stands before the separator: "0333" becomes 0,333.
    if (digits.size() <= fixed) {
        digits.insert(0, fixed + 1 - digits.size(), '0');
    }
    return Joined({decimal->negative ? "-" : "", digits.substr(0, digits.size() - fixed), separator,
                   digits.substr(digits.size() - fixed)});
}

// What the checks compare with: the typed number read here, and the result in the boxes.
struct Expected {
    // The members are initialised in the order they are declared, and later ones use earlier ones:
    // typed is read with context and trimmed, rounded compares typed with result. Moving one can
    // make another read an unset member.
    Context context;
    // A view of the typed text, so that text must outlive this struct.
    std::string_view trimmed;
    bool exactForm = false;  // a fraction, mixed number or percentage
    // Nothing for a form the hints do not look at, and then no hint may stand in the text.
    std::optional<std::string> hintText;
    Value typed;
    Rational result;
    std::string resultText;
    // The result differs from the typed number, so the tool must join them by "≈".
    bool rounded = false;
    // 11/4 is written as a mixed number as well, while 3/4 and 4/1 are not.
    bool mixedNumber = false;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    // The parameters bear the names of members, and the initialisers use the parameters. The
    // result must come with its sign in the numerator and a positive denominator.
    Expected(std::string_view typedText, char separator, std::int64_t numerator,
             std::int64_t denominator)
        : context{.separator = std::string(1, separator),
                  .runs = LongRunsOf(typedText, std::string(1, separator)),
                  .x = std::nullopt,
                  .typedFixedDigits = TypedFixedDigits(typedText, std::string(1, separator)),
                  .before = std::nullopt},
          trimmed(Trimmed(typedText)),
          exactForm(IsExactForm(trimmed)),
          hintText(HintText(trimmed, std::string(1, separator))),
          typed(ReadTerm(Normalised(trimmed), context)),
          result{.negative = numerator < 0,
                 .numerator = reference::FromDigits(std::to_string(std::llabs(numerator))),
                 .denominator = reference::FromDigits(std::to_string(denominator))},
          resultText(std::to_string(numerator) + "/" + std::to_string(denominator)),
          rounded(Compare(Of(typed), result) != 0),
          mixedNumber(denominator != 1 && std::llabs(numerator) > denominator),
          numerator(numerator),
          denominator(denominator) {}
};

// Reads the terms of a chain and checks that "=" and "≈" hold between them. Sets x where
// the chain says what x is.
std::vector<Value> ReadChain(const std::vector<Link>& links, Context& context,
                             const std::function<void(const std::string&)>& problem) {
    // Reads all terms first and then compares neighbours. The values match the links one to one,
    // or the list is empty after an error; callers compare the two sizes to tell.
    std::vector<Value> values;
    try {
        for (const Link& link : links) {
            // Cleared for each term, so that a long period is not matched against a number from
            // further back. An inexact term is not passed on, since its digits do not fix a
            // fraction.
            context.before.reset();
            if (!values.empty() && values.back().exact) {
                context.before = values.back().low;
            }
            // A chain such as "x = 0,1(6)" says what x is. The second term is read ahead here,
            // because reading the first already needs the value.
            if (link.term == "x" && values.empty() && links.size() > 1) {
                context.x = Of(ReadTerm(links[1].term, context));
            }
            values.push_back(ReadTerm(link.term, context));
        }
    } catch (const std::exception& error) {
        problem(Joined({"cannot read it: ", error.what()}));
        return {};
    }
    // Each pair is judged on its own, so one wrong step is reported where it stands and not again
    // at the later ones.
    for (std::size_t k = 1; k < values.size(); ++k) {
        const bool equal = Overlap(values[k - 1], values[k]);
        if (!links[k].rounded && !equal) {
            problem(Joined({"\"", links[k - 1].term, " = ", links[k].term, "\" does not hold"}));
        }
        // "≈" is refused only where both numbers are exact and equal. Beside a decimal with "…" it
        // may stand although the intervals meet.
        if (links[k].rounded && equal && values[k - 1].exact && values[k].exact) {
            problem("\"≈\" between equal numbers");
        }
    }
    return values;
}

// "30 : 7 = 4 Rest 2", a step of the written division.
bool IsDivisionStep(std::string_view line) {
    // The digits before the colon keep a line of prose with a colon in it from passing as a step.
    const std::size_t colon = line.find(" : ");
    return colon != std::string_view::npos && line.find(" Rest ") != std::string_view::npos &&
           line.substr(0, colon).find_first_not_of("0123456789") == std::string_view::npos;
}

std::string CheckDivisionStep(std::string_view line) {
    unsigned long long dividend = 0;
    unsigned long long divisor = 0;
    unsigned long long quotient = 0;
    unsigned long long remainder = 0;
    char end = 0;
    // The last %c is there to fail: four values read mean that nothing follows the remainder, five
    // that there is more text.
    if (std::sscanf(std::string(line).c_str(), "%llu : %llu = %llu Rest %llu%c", &dividend,
                    &divisor, &quotient, &remainder, &end) != 4) {
        return "cannot read the division step";
    }
    // The remainder must be smaller than the divisor, or 30 : 7 = 3 Rest 9 would pass as well as 4
    // Rest 2. The test for 0 comes first.
    if (divisor == 0 || remainder >= divisor || quotient * divisor + remainder != dividend) {
        return "the division step does not hold";
    }
    return "";
}

// The N of "Die Periode hat N Ziffern." after the given start.
std::optional<std::uint64_t> StatedLength(std::string_view line, std::string_view start) {
    if (!line.starts_with(start) || !(line.ends_with(" Ziffer.") || line.ends_with(" Ziffern."))) {
        return std::nullopt;
    }
    line.remove_prefix(start.size());
    // "Die Periode hat 6 Ziffern." gives 6. An empty result means that the line is another
    // sentence, not that the length is wrong.
    return std::stoull(std::string(line.substr(0, line.find(' '))));
}

// Takes the length found by division where there is one, and for larger denominators tests the
// stated one by its property.
bool IsStatedPeriod(const Expected& expected, std::uint64_t stated) {
    const auto q = static_cast<std::uint64_t>(expected.denominator);
    const std::optional<std::uint64_t> length = reference::PeriodLengthOf(q);
    return length ? *length == stated : reference::IsPeriodLength(q, stated);
}

// "1215/17 = …": the fraction a line begins with.
std::optional<reference::Fraction> FractionAtStart(std::string_view line) {
    long long numerator = 0;
    long long denominator = 0;
    // The denominator must be positive, as the comparisons that use the fraction multiply by it
    // without turning the signs.
    if (std::sscanf(std::string(line).c_str(), "%lld/%lld = ", &numerator, &denominator) != 2 ||
        denominator <= 0) {
        return std::nullopt;
    }
    return reference::Fraction{.numerator = numerator, .denominator = denominator};
}

// The typed plain decimal as digits over 10^places, where the rounded hint may look at it:
// three places or more, no exponent, at most 18 digits in all.
__extension__ using i128 = __int128;

// The size and the sign apart, so that rounding half up in size treats negative numbers like
// positive ones. Products with powers of ten go beyond 64 bits, hence the wider type.
struct TypedPlaces {
    bool negative = false;
    i128 digits = 0;
    long places = 0;
};

// Reads hintText and not the typed text, so a percentage is looked at as the decimal it stands
// for.
std::optional<TypedPlaces> TypedForTheHint(const Expected& expected) {
    const std::string separator = expected.context.separator;
    if (!expected.hintText) {
        return std::nullopt;
    }
    const std::string_view text = *expected.hintText;
    const auto number = reference::Parse(text, separator);
    if (!number || !number->period.empty() || text.find(separator) == std::string_view::npos ||
        number->exponent > -3) {
        return std::nullopt;
    }
    const auto places = -number->exponent;
    const std::string integer = WithoutLeadingZeros(
        number->digits.substr(0, number->digits.size() - static_cast<std::size_t>(places)));
    // The whole number counts without its leading zeros, but a single 0 still counts as one digit:
    // 0,333 has four. The bound leaves the products in Rounds room in 128 bits for fractions of
    // the result's size.
    if (integer.size() + static_cast<std::size_t>(places) > 18) {
        return std::nullopt;
    }
    const std::string digits = WithoutLeadingZeros(number->digits);
    TypedPlaces typed{.negative = number->negative, .digits = 0, .places = places};
    for (const char digit : digits) {
        typed.digits = typed.digits * 10 + (digit - '0');
    }
    return typed;
}

// The exponent must not be negative, or the loop does not run and gives 1.
i128 TenToThe(long exponent) {
    i128 power = 1;
    for (long i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// Whether p/q rounds to the typed digits, half up, a negative number away from zero: in
// size, typed − ½ ≤ |p/q| · 10^places < typed + ½.
bool Rounds(const TypedPlaces& typed, i128 p, i128 q) {
    // Zero has no sign of its own, so it may stand for a typed number of either sign.
    if ((p < 0) != typed.negative && p != 0) {
        return false;
    }
    // The condition times 2q, which clears the half and the division. For 0,667 and 2/3 it is 4000
    // − 4002 = −2, within −3 and 3. For 0,666 it is 4000 − 3996 = 4, too much.
    const i128 difference = 2 * (p < 0 ? -p : p) * TenToThe(typed.places) - 2 * typed.digits * q;
    return -q <= difference && difference < q;
}

// False where the typed number is no candidate for the hint, so a hint given there is reported.
bool RoundsToTheTyped(const Expected& expected, const reference::Fraction& fraction) {
    const std::optional<TypedPlaces> typed = TypedForTheHint(expected);
    return typed && Rounds(*typed, fraction.numerator, fraction.denominator);
}

// The square of the denominator may be at most a tenth of 10^places: three places allow 100, so
// denominators up to 10.
bool WithinTheHintsBound(const Expected& expected, const reference::Fraction& fraction) {
    const std::optional<TypedPlaces> typed = TypedForTheHint(expected);
    return typed &&
           i128{fraction.denominator} * fraction.denominator <= TenToThe(typed->places - 1);
}

// Whether the rounded hint belongs, by trying every denominator up to the bound; nothing
// where the bound is too large to try them all.
std::optional<bool> RoundedHintDue(const Expected& expected,
                                   const std::optional<reference::Fraction>& periodHint) {
    // Three answers: the hint must stand, must not stand, or is not decided. Typed numbers that
    // are no candidates settle it as false at once.
    const std::optional<TypedPlaces> typed = TypedForTheHint(expected);
    if (!typed) {
        return false;
    }
    const i128 scale = TenToThe(typed->places);
    const i128 bound = TenToThe(typed->places - 1);
    // Passed from ten places on. Up to there at most 10,000 denominators are tried.
    if (bound > 100'000'000) {
        return std::nullopt;
    }
    for (i128 q = 1; q * q <= bound; ++q) {
        // The whole number nearest to typed · q, the one numerator that can fit this q. For 0,667
        // and q = 3 it is (4002 + 1000) / 2000, cut off to 2.
        const i128 p = (2 * typed->digits * q + scale) / (2 * scale);
        // The search runs on sizes, so the sign is left out here and put back in found.
        if (!Rounds({.negative = false, .digits = typed->digits, .places = typed->places}, p, q)) {
            continue;
        }
        const reference::Fraction found{
            .numerator = static_cast<std::int64_t>(typed->negative ? -p : p),
            .denominator = static_cast<std::int64_t>(q)};
        // The first q that fits is the smallest, so found is in lowest terms and can be compared
        // part by part. No hint belongs where it would be zero, too large in the numerator, the
        // result itself, or what the hint at a period already names.
        return p != 0 && p <= 2147483647 &&
               !(found.numerator == expected.numerator &&
                 found.denominator == expected.denominator) &&
               !(periodHint && *periodHint == found);
    }
    return false;
}

// A line that begins with "=" or "≈" goes on with the chain of the line before.
std::vector<std::string> LogicalLines(const std::vector<std::string>& physicalLines) {
    std::vector<std::string> lines;
    for (const std::string& line : physicalLines) {
        if (!lines.empty() && (line.starts_with("= ") || line.starts_with("\u2248 "))) {
            // The blank put between them makes the sign at the start of the line a " = " or " ≈ "
            // that LinksOf finds.
            lines.back() += ' ' + line;
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> CheckRechenweg(const std::vector<std::string>& physicalLines,
                                        std::string_view typed, char separator,
                                        std::int64_t numerator, std::int64_t denominator) {
    // The size is judged on the lines as shown, before continued chains are joined; the rest works
    // on whole chains.
    std::vector<std::string> problems = CheckSize(physicalLines);
    const std::vector<std::string> lines = LogicalLines(physicalLines);
    // One for the whole text, so that an x introduced in one line is known in those after it.
    Expected expected(typed, separator, numerator, denominator);
    // These flags record which kinds of line came up. What is missing or out of place can only be
    // judged after the last line.
    bool sawResult = false;
    bool sawMixedNumber = false;
    bool sawHint = false;
    bool sawRoundedHint = false;
    bool sawDivision = false;
    bool sawPeriod = false;
    bool sawPreperiod = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto problem = [&problems, &line](const std::string& what) {
            problems.push_back(Joined({"\"", line, "\": ", what}));
        };
        if (IsDivisionStep(line)) {
            if (const std::string wrong = CheckDivisionStep(line); !wrong.empty()) {
                problem(wrong);
            }
            continue;
        }
        if (const std::optional<std::uint64_t> stated = StatedLength(line, "Die Periode hat ")) {
            sawPeriod = true;
            if (!IsStatedPeriod(expected, *stated)) {
                problem("not the period's length");
            }
        }
        if (const std::optional<std::uint64_t> stated = StatedLength(line, "Die Vorperiode hat ")) {
            sawPreperiod = true;
            if (*stated != reference::PreperiodOf(expected.denominator)) {
                problem("not the Vorperiode's length");
            }
        }
        sawDivision = sawDivision || line.starts_with("Schriftlich dividieren");
        const std::vector<Link> links = LinksOf(ChainOf(line));
        const std::vector<Value> values = ReadChain(links, expected.context, problem);
        // ReadChain has reported why the line cannot be read. Prose has no links and no values, so
        // it goes on to the checks by its first words.
        if (values.size() != links.size()) {
            continue;
        }
        // Where digits were lost, the reader must learn it at once: the first line has to start
        // from the typed number and join it by "≈".
        if (i == 0 && expected.rounded &&
            (values.size() < 2 || !links[1].rounded ||
             Compare(Of(values[0]), Of(expected.typed)) != 0)) {
            problem("the tool rounded the typed number, and the first line does not say so");
        }
        if (line.starts_with("Ergebnis: ")) {
            sawResult = true;
            // A typed fraction already in lowest terms is its own result.
            const bool alone = values.empty() && ChainOf(line) == expected.resultText &&
                               Compare(Of(expected.typed), expected.result) == 0;
            // Exactly two terms: the typed number by its value, so it may be written differently,
            // and the result letter by letter, so an unreduced 2/4 does not pass for 1/2.
            if (!alone &&
                (values.size() != 2 || Compare(Of(values[0]), Of(expected.typed)) != 0 ||
                 links[1].term != expected.resultText || links[1].rounded != expected.rounded)) {
                problem(Joined({"does not join the typed number to ", expected.resultText,
                                expected.rounded ? " by \"≈\"" : " by \"=\""}));
            }
        }
        if (line.starts_with("Als gemischte Zahl: ")) {
            sawMixedNumber = true;
            // For example "11/4 = 2 3/4". That the two are equal was checked by ReadChain; here it
            // is the form that counts.
            if (values.size() != 2 || links[0].term != expected.resultText ||
                !values[1].mixedNumber) {
                problem(Joined({"no mixed number of ", expected.resultText}));
            }
        }
        if (line.starts_with("Hinweis: Auf ")) {
            sawRoundedHint = true;
            // The fraction stands at the start of the next logical line, which must exist. It is
            // tested against the typed digits themselves; whether the hint belongs at all is
            // settled after the loop.
            const std::optional<reference::Fraction> named =
                i + 1 < lines.size() ? FractionAtStart(lines[i + 1]) : std::nullopt;
            if (!named || !RoundsToTheTyped(expected, *named) ||
                !WithinTheHintsBound(expected, *named)) {
                problem("names no fraction within the bound that rounds to the typed digits");
            }
        }
        if (line.starts_with("Hinweis: Am Ende")) {
            sawHint = true;
            // The next line names the period and its fraction; the typed digits begin it.
            const std::vector<Link> hint =
                i + 1 < lines.size() ? LinksOf(lines[i + 1]) : std::vector<Link>{};
            const std::string hintText = expected.hintText.value_or("");
            // The digits after the separator: 0,333 has 5 − 1 − 1 = 3. Begun then spans 0,333 to
            // 0,334, and the number named in the hint must lie there.
            const std::size_t places = hintText.size() - hintText.find(separator) - 1;
            if (hint.empty() || !Overlap(Begun(expected.typed, places),
                                         ReadTerm(hint.front().term, expected.context))) {
                problem("the typed digits do not begin the period of the hint");
            }
        }
    }
    if (!sawResult) {
        problems.emplace_back("no line begins with \"Ergebnis: \"");
    }
    if (expected.rounded) {
        // Only a number below the smallest single becomes 0; any other loses digits.
        const std::string_view reason = expected.resultText == "0/1"
                                            ? "kleiner als die kleinste Zahl"
                                            : "nur etwa 7 gültige Ziffern";
        // The reason belongs in the second logical line, after the "≈" it explains.
        if (lines.size() < 2 || lines[1].find(reason) == std::string::npos) {
            problems.push_back(
                Joined({"the second line does not give the reason \"", reason, "\""}));
        }
    }
    // Catches both a missing and a superfluous mixed number, as do the comparisons for the hints
    // below.
    if (sawMixedNumber != expected.mixedNumber) {
        problems.emplace_back(sawMixedNumber ? "a mixed number where none belongs"
                                             : "no mixed number");
    }
    const std::optional<reference::Fraction> periodHint =
        expected.hintText ? AsksForAHint(*expected.hintText, std::string(1, separator))
                          : std::nullopt;
    if (sawHint != periodHint.has_value()) {
        problems.emplace_back(sawHint ? "a hint where none belongs" : "no hint for a period");
    }
    // Where due is empty the hint is neither demanded nor refused. Its fraction was still tested
    // in the loop if it stood there.
    if (const std::optional<bool> due = RoundedHintDue(expected, periodHint);
        due && *due != sawRoundedHint) {
        problems.emplace_back(sawRoundedHint ? "a hint at a rounded fraction where none belongs"
                                             : "no hint at a rounded fraction");
    }
    if (sawDivision) {
        const std::uint64_t pre = reference::PreperiodOf(expected.denominator);
        // With the limit 0 nothing is searched for: the answer is 0 for a decimal that ends and
        // empty for any other, and an empty optional does not equal 0.
        const bool ends = reference::PeriodLengthOf(expected.denominator, 0) == 0;
        // 1/6 needs both lengths, 1/3 only that of the period, and 1/8 neither. Stating one that
        // does not belong is as wrong as leaving one out.
        if (sawPeriod == ends || sawPreperiod != (pre > 0 && !ends)) {
            problems.emplace_back("the lengths of the period and the Vorperiode are not stated");
        }
    } else if (expected.exactForm && expected.denominator > 1) {
        problems.emplace_back("no written division");
    }
    return problems;
}

std::vector<std::string> CheckSummary(std::string_view summary, std::string_view typed,
                                      char separator, std::int64_t numerator,
                                      std::int64_t denominator) {
    std::vector<std::string> problems;
    const auto problem = [&problems](const std::string& what) { problems.push_back(what); };
    // Built afresh, so the summary cannot lean on an x from the steps.
    Expected expected(typed, separator, numerator, denominator);
    if (CodePoints(summary) > 200) {
        problem("longer than 200 characters");
    }
    const std::vector<Link> links = LinksOf(summary);
    const std::vector<Value> values = ReadChain(links, expected.context, problem);
    // Returns here because the checks below index the second term and the last ones.
    if (values.size() < 2 || values.size() != links.size()) {
        problem("no chain from the typed number to the result");
        return problems;
    }
    if (Compare(Of(values.front()), Of(expected.typed)) != 0 ||
        links[1].rounded != expected.rounded) {
        problem(Joined({"does not begin with the typed number, joined by ",
                        expected.rounded ? "\"≈\"" : "\"=\""}));
    }
    // A fraction, mixed number or percentage ends in the result's decimal instead.
    if (expected.exactForm) {
        // For "37,5 % = 3/8 = 0,375" the result is the last term but one, and the decimal must be
        // equal to it.
        if (links[values.size() - 2].term != expected.resultText ||
            Compare(Of(values.back()), expected.result) != 0) {
            problem(Joined({"does not end in ", expected.resultText, " and its decimal"}));
        }
        return problems;
    }
    // A mixed number stands last where one belongs, with the result before it: in "2,75 = 11/4 = 2
    // 3/4" that is index 1 of 3.
    const std::size_t resultAt = values.size() - (expected.mixedNumber ? 2 : 1);
    if (links[resultAt].term != expected.resultText ||
        values.back().mixedNumber != expected.mixedNumber) {
        problem(Joined({"does not end in ", expected.resultText,
                        expected.mixedNumber ? " and its mixed number" : ""}));
    }
    return problems;
}

std::vector<std::string> CheckSize(const std::vector<std::string>& lines) {
    std::vector<std::string> problems;
    std::size_t bytes = 0;
    for (const std::string& line : lines) {
        // One byte more for the line break. The total is in bytes, while the limit for a line is
        // in characters, so umlauts and signs weigh more in the total.
        bytes += line.size() + 1;
        if (CodePoints(line) > 100) {
            problems.push_back(Joined({"\"", line, "\": longer than 100 characters"}));
        }
    }
    if (bytes > 4096) {
        problems.push_back(Joined({"the text has ", std::to_string(bytes), " bytes"}));
    }
    return problems;
}

std::vector<std::string> CheckCheckRechenweg(const std::vector<std::string>& taskLines,
                                             const std::vector<std::string>& physicalLines,
                                             std::string_view typedTask,
                                             std::string_view typedAnswer, char separator) {
    std::vector<std::string> problems = CheckSize(physicalLines);
    // Joined in the same way as the lines to check, so that whole chains can be compared as
    // strings.
    const std::vector<std::string> own = LogicalLines(taskLines);
    const std::vector<std::string> lines = LogicalLines(physicalLines);
    const std::string written(1, separator);
    Context context{.separator = written,
                    .runs = LongRunsOf(typedTask, written),
                    .x = std::nullopt,
                    .typedFixedDigits = 0,
                    .before = std::nullopt};
    const std::size_t taskFixedDigits = TypedFixedDigits(typedTask, written);
    const std::size_t answerFixedDigits = TypedFixedDigits(typedAnswer, written);
    const std::vector<std::string> answerRuns = LongRunsOf(typedAnswer, written);
    // A line may quote numbers of the task or of the answer, so the shortened ones are looked up
    // among both.
    context.runs.insert(context.runs.end(), answerRuns.begin(), answerRuns.end());
    Value task;
    Value answer;
    // Nothing can be judged without both values, so an unreadable one ends the check with that
    // single problem.
    try {
        task = ReadTerm(Normalised(Trimmed(typedTask)), context);
        answer = ReadTerm(Normalised(Trimmed(typedAnswer)), context);
    } catch (const std::exception& error) {
        return {Joined({"cannot read the task or the answer: ", error.what()})};
    }
    // By value, so 2/4 is a right answer where 1/2 is the result.
    const bool right = Compare(Of(task), Of(answer)) == 0;
    // Moves forward only when the line due next is met, so the task's lines may stand between
    // others but must keep their order.
    std::size_t next = 0;  // the task's next own line
    std::size_t answerLines = 0;
    bool sawRight = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (next < own.size() && line == own[next]) {
            ++next;
            continue;
        }
        const auto problem = [&problems, &line](const std::string& what) {
            problems.push_back(Joined({"\"", line, "\": ", what}));
        };
        if (i != 0 && line.starts_with("Deine Antwort: ")) {
            problem("the pupil's answer is not the first line");
        }
        // The task's result goes on to the form of the answer; the chain must still hold.
        if (next < own.size() && own[next].starts_with("Ergebnis: ") &&
            line.starts_with(own[next] + " = ")) {
            ++next;
        }
        // The check's own sentences end in a full stop, which is no part of their chains, and
        // quote the pupil's sides as typed.
        std::string_view chain = ChainOf(line);
        if (chain.ends_with('.')) {
            chain.remove_suffix(1);
        }
        // The links view this string, so it has to stay alive as long as they do.
        const std::string normalised = Normalised(chain);
        const std::vector<Link> links = LinksOf(normalised);
        // A shortened overlined run is the task's or the answer's, each with its own digits
        // before the period: the line holds if it holds with either.
        std::vector<std::string> unread;
        std::vector<Value> values;
        // The first reading without a problem is kept. If both fail, the problems of the first are
        // reported, so that one fault is not listed twice.
        for (const std::size_t fixed : {taskFixedDigits, answerFixedDigits}) {
            std::vector<std::string> attempt;
            context.typedFixedDigits = fixed;
            values = ReadChain(links, context,
                               [&attempt](const std::string& what) { attempt.push_back(what); });
            if (attempt.empty()) {
                unread.clear();
                break;
            }
            if (unread.empty()) {
                unread = std::move(attempt);
            }
        }
        for (const std::string& what : unread) {
            problem(what);
        }
        if (line.starts_with("Deine Antwort: ")) {
            ++answerLines;
            // The chain needs a second term to say what the answer is worth, and its first must
            // equal the answer read above.
            if (values.size() < 2 || values.size() != links.size() ||
                Compare(Of(values.front()), Of(answer)) != 0) {
                problem("does not join the typed answer to its value");
            }
        }
        if (line.starts_with("Richtig")) {
            sawRight = true;
        }
        // The verdict has to close the text; whether it is the right one is settled after the
        // loop.
        if (i + 1 == lines.size() && !line.starts_with("Richtig") &&
            !line.starts_with("Leider falsch")) {
            problem("the verdict is not the last line");
        }
    }
    // Some line of the task was not met in its turn. After the first one missing, none of the
    // later ones is counted either.
    if (next != own.size()) {
        problems.emplace_back("the task's own Rechenweg does not stand whole and in order");
    }
    if (answerLines != 1) {
        problems.emplace_back("not one line with the pupil's answer");
    }
    // Both ways of going wrong show here: praise for a wrong answer and a right answer left
    // without it.
    if (sawRight != right) {
        problems.emplace_back(right ? "the answer is right, and no line says so"
                                    : "the answer is wrong, and a line calls it right");
    }
    return problems;
}

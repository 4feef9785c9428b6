// Random inputs, read as the slow reference reads them, and the Rechenweg of those accepted,
// read back by the checker: every "=", every ggT,
// the result, the mixed number, the rounding and its reason, whether a hint belongs, the
// written division's steps and the lengths of the period. Each line also as a screen reader
// gets it.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "reference/conversion_check.h"
#include "reference/rechenweg_check.h"
#include "words/document.h"
#include "words/rechenweg.h"
#include "words/spoken_line.h"
#include "words/spoken_problems.h"

namespace {

class Typist {
  public:
    explicit Typist(std::uint32_t seed) : random_(seed) {}

    // Any form the box reads, blanks and a sign now and then, and what looks like one: digit
    // groups typed with a blank. Now and then pasted, with look-alikes of the blank, the
    // minus sign and the slash.
    std::string Number(char separator) {
        std::string text = Upto(4) == 0 ? " " : "";
        text += Upto(3) == 0 ? "-" : (Upto(12) == 0 ? "+" : "");
        switch (Upto(6)) {
            case 0:
                text += Fraction();
                break;
            case 1:
                text += MixedNumber();
                break;
            case 2:
                text += Decimal(separator) + (Upto(1) == 0 ? " " : "") + PercentSign();
                break;
            case 3:
                text += (Upto(1) == 0 ? Fraction() : MixedNumber()) + (Upto(1) == 0 ? " " : "") +
                        PercentSign();
                break;
            case 4:
                text += DigitGroups();
                break;
            default:
                text += Decimal(separator);
                break;
        }
        text += Upto(4) == 0 ? "  " : "";
        return Upto(3) == 0 ? Pasted(text) : text;
    }

  private:
    std::string PercentSign() { return Upto(4) == 0 ? "\u2030" : "%"; }

    std::string MixedNumber() {
        return Digits(1 + Upto(3)) + std::string(1 + Upto(1), ' ') + Fraction(true);
    }

    // "10 000/7", "1 024/2048", "1 000 %": one to three digits, then groups of three.
    std::string DigitGroups() {
        std::string text = std::to_string(1 + Upto(8)) + Digits(Upto(2));
        for (std::size_t groups = 1 + Upto(2); groups > 0; --groups) {
            text += ' ';
            text += Digits(3);
        }
        switch (Upto(3)) {
            case 0:
                return text + "/" + Digits(1 + Upto(4));
            case 1:
                return Digits(1) + "/" + text;
            case 2:
                return text + " %";
            default:
                return text;
        }
    }

    // Blanks as a no-break, narrow no-break or thin space, "-" as the minus sign or the en
    // dash, "/" as the fraction or the division slash.
    std::string Pasted(const std::string& text) {
        static const char* const kBlanks[] = {" ", "\u00A0", "\u202F", "\u2009"};
        static const char* const kMinusSigns[] = {"-", "\u2212", "\u2013"};
        static const char* const kSlashes[] = {"/", "\u2044", "\u2215"};
        std::string pasted;
        for (const char c : text) {
            if (c == ' ') {
                pasted += kBlanks[Upto(3)];
            } else if (c == '-') {
                pasted += kMinusSigns[Upto(2)];
            } else if (c == '/') {
                pasted += kSlashes[Upto(2)];
            } else {
                pasted += c;
            }
        }
        return pasted;
    }

    // Terms of up to 40 digits with a common factor of zeros now and then; a proper
    // fraction's denominator has more digits than its numerator.
    std::string Fraction(bool proper = false) {
        std::string numerator = Digits(1 + Upto(Upto(5) == 0 ? 39 : 5));
        if (proper && numerator.front() == '0' && Upto(4) != 0) {
            numerator.front() = static_cast<char>('1' + Upto(8));  // mostly a mixed number
        }
        std::string denominator = Digits(1 + Upto(5));
        if (proper) {
            // Built piece by piece: GCC 12 warns falsely (-Wrestrict) on "1" + a string.
            denominator.assign(1, '1');
            denominator += Digits(numerator.size());
        }
        const std::string zeros(Upto(3) == 0 ? Upto(35) : 0, '0');
        return numerator + zeros + (Upto(3) == 0 ? " / " : "/") + denominator + zeros;
    }

    // Plain decimals of every length and exponent, repeating decimals, and the hint's
    // shapes: runs and blocks of every digit, 0 included, typed once to four times.
    std::string Decimal(char separator) {
        std::string text;
        switch (Upto(3)) {
            case 0:
                text += Digits(Length());
                if (Upto(4) != 0) {
                    text += separator;
                    text += Digits(Length());
                }
                if (Upto(4) == 0) {
                    text += Upto(2) == 0 ? "e" : "E";
                    text += Upto(2) == 0 ? "-" : "";
                    text += std::to_string(Upto(45));
                }
                break;
            case 1: {
                text += Digits(Length()) + separator + Digits(Length());
                // A long period fits 32 bits only where it is mostly nines.
                const std::string period =
                    Upto(3) == 0 ? std::string(1 + Upto(35), '9') : Digits(1 + Upto(5));
                if (Upto(3) == 0) {
                    for (const char digit : period) {
                        text += digit;
                        text += "\u0305";
                    }
                } else {
                    text += "(" + period + ")";
                }
                break;
            }
            default: {
                text += Digits(Upto(3)) + separator + Digits(Upto(4));
                const std::string block = Digits(1 + Upto(3));
                for (std::size_t times = 1 + Upto(4); times > 0; --times) {
                    text += block;
                }
                if (Upto(4) == 0) {
                    text += Digits(1);
                }
                break;
            }
        }
        return text;
    }

    std::size_t Upto(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random_);
    }

    // Mostly a few digits, now and then up to 40: past the 30 that a line writes in full.
    std::size_t Length() { return Upto(5) == 0 ? Upto(40) : Upto(4); }

    // Digits, zeros more often than the rest, so that runs and blocks of zeros come up.
    std::string Digits(std::size_t count) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i) {
            digits += Upto(3) == 0 ? '0' : static_cast<char>('0' + Upto(9));
        }
        return digits;
    }

    std::mt19937 random_;
};

// Every line, as a screen reader gets it on the page, which writes the comma.
void ExpectSpokenClearly(const std::string& text) {
    const core::Conversion conversion = core::ConvertText(text, U',');
    std::vector<std::string> lines = words::WrittenLines(words::RechenwegOf(conversion));
    lines.push_back(words::SummaryOf(conversion));
    for (const std::string& line : lines) {
        const std::string spoken = words::SpokenLine(line);
        for (const std::string& problem : spoken::ProblemsOf(line, spoken)) {
            ADD_FAILURE() << '"' << text << "\": " << problem << ":\n  " << line << "\n  "
                          << spoken;
        }
    }
}

TEST(RechenwegPropertyTest, RandomInputsHoldWhenReadBack) {
    constexpr int kAccepted = 6000;
    Typist typist(20261216);
    int accepted = 0;
    for (int tried = 0; accepted < kAccepted && tried < 4 * kAccepted; ++tried) {
        const char separator = tried % 5 == 0 ? '.' : ',';
        const std::string text = typist.Number(separator);
        ASSERT_EQ(CheckConversion(text, static_cast<unsigned char>(separator)), "")
            << '"' << text << '"';
        const RechenwegCheck check = CheckRechenwegOfText(text, separator);
        ASSERT_EQ(check.problems, "") << '"' << text << '"';
        if (check.accepted && separator == ',') {
            ExpectSpokenClearly(text);
        }
        accepted += check.accepted ? 1 : 0;
    }
    EXPECT_EQ(accepted, kAccepted);
}

}  // namespace

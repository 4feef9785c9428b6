#include "words/spoken_line.h"

#include <vector>

#include "reading/characters.h"

namespace words {
namespace {

using reading::IsDigit;

constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kTimes = "\u00B7";
constexpr std::string_view kAbout = "\u2248";
constexpr std::string_view kPerMille = "\u2030";

// What an opening parenthesis began, so that its closing one is said to match.
enum class Bracket {
    kPeriod,       // "0,1(6)"
    kGgT,          // "ggT(15; 90)"
    kCalculation,  // "(16 − 1)/90"
    kText,         // "(einfache Genauigkeit)"
};

class Speaker {
  public:
    explicit Speaker(std::string_view line) : line_(line) { spoken_.reserve(2 * line.size()); }

    std::string Spoken() {
        while (at_ < line_.size()) {
            Next();
        }
        return Tidied();
    }

  private:
    bool At(std::string_view text) const { return line_.substr(at_).starts_with(text); }
    bool DigitAt(std::size_t at) const { return at < line_.size() && IsDigit(line_[at]); }
    bool OverlinedDigitAt(std::size_t at) const {
        return DigitAt(at) && line_.substr(at + 1).starts_with(reading::kOverline);
    }
    bool SpokeADigit() const { return !spoken_.empty() && IsDigit(spoken_.back()); }
    // A digit, or the count of a shortened run's digits.
    bool SpokeANumber() const { return SpokeADigit() || spoken_.size() == countEnd_; }
    bool InsideGgT() const { return !brackets_.empty() && brackets_.back() == Bracket::kGgT; }

    void Say(std::string_view words) {
        spoken_ += ' ';
        spoken_ += words;
        spoken_ += ' ';
    }

    // Takes text and says words in its place.
    void Replace(std::string_view text, std::string_view words) {
        Say(words);
        at_ += text.size();
    }

    void Next() {
        const char c = line_[at_];
        if (IsDigit(c)) {
            Digit();
        } else if (At(kEllipsis)) {
            // Between digits it stands for the digits left out of a long run.
            Replace(kEllipsis, SpokeADigit() && DigitAt(at_ + kEllipsis.size())
                                   ? "und so weiter bis"
                                   : "und so weiter");
        } else if (At(kMinusSign)) {
            Replace(kMinusSign, "minus");
        } else if (At(kTimes)) {
            Replace(kTimes, "mal");
        } else if (At(kAbout)) {
            Replace(kAbout, "ungefähr gleich");
        } else if (At(kPerMille)) {
            Replace(kPerMille, "Promille");
        } else {
            Mark(c);
        }
    }

    void Digit() {
        if (OverlinedDigitAt(at_)) {
            if (!overlined_) {
                Say("Periode");
                overlined_ = true;
            }
            spoken_ += line_[at_];
            at_ += 1 + reading::kOverline.size();
            return;
        }
        if (overlined_) {
            overlined_ = false;
            spoken_ += ' ';
        }
        spoken_ += line_[at_++];
        if (DigitAt(at_)) {
            return;
        }
        // "1,5e3", "1e-46"; "1e" without its digits stays as typed.
        if (At("e") || At("E")) {
            const std::size_t sign =
                line_.size() > at_ + 1 && (line_[at_ + 1] == '-' || line_[at_ + 1] == '+') ? 1 : 0;
            if (DigitAt(at_ + 1 + sign)) {
                Say(line_[at_ + 1] == '-' ? "mal 10 hoch minus" : "mal 10 hoch");
                at_ += 1 + sign;
            }
        } else if (At("x")) {
            spoken_ += ' ';  // "10x", ten times x: never one word
        }
    }

    void Mark(char c) {
        switch (c) {
            case '(':
                OpeningBracket();
                return;
            case ')':
                ClosingBracket();
                return;
            case ',':
                Comma();
                return;
            case '/':
                Replace("/", "durch");
                return;
            case '^':
                Replace("^", "hoch");
                return;
            case '=':
                Replace("=", "gleich");
                return;
            case '%':
                Replace("%", "Prozent");
                return;
            case ';':
                if (InsideGgT()) {
                    Replace(";", "und");
                    return;
                }
                break;
            case ':':
                // The written division's "7 : 6", not the colon that ends a sentence.
                if (at_ > 0 && line_[at_ - 1] == ' ' && DigitAt(at_ + 2) && At(": ")) {
                    Replace(":", "geteilt durch");
                    return;
                }
                break;
            case '-':
            case '+':
                if (IsSign()) {
                    Replace(std::string_view(&line_[at_], 1), c == '-' ? "minus" : "plus");
                    return;
                }
                break;
            case ' ':
                if (SpokeANumber() && FractionAt(at_ + 1)) {
                    Replace(" ", "und");  // a mixed number
                    return;
                }
                break;
            default:
                break;
        }
        spoken_ += line_[at_++];
    }

    // A sign before a number, or an operator between blanks.
    bool IsSign() const {
        const std::size_t next = at_ + 1;
        if (DigitAt(next) || (next < line_.size() && (line_[next] == ',' || line_[next] == '('))) {
            return true;
        }
        return at_ > 0 && line_[at_ - 1] == ' ' && next < line_.size() && line_[next] == ' ';
    }

    // Whether a fraction begins at: digits, perhaps shortened ("3333…3333 (40 Ziffern)"),
    // then "/".
    bool FractionAt(std::size_t at) const {
        if (!DigitAt(at)) {
            return false;
        }
        while (DigitAt(at)) {
            ++at;
        }
        if (line_.substr(at).starts_with(kEllipsis)) {
            at = line_.find(')', at);
            if (at == std::string_view::npos) {
                return false;
            }
            ++at;
        }
        return at < line_.size() && line_[at] == '/';
    }

    // The count of a shortened run's digits, " (96 Ziffern)", from its "(": its length, or 0.
    std::size_t CountAt(std::size_t at) const {
        std::size_t end = at + 1;
        if (!DigitAt(end)) {
            return 0;
        }
        while (DigitAt(end)) {
            ++end;
        }
        for (const std::string_view word : {" Ziffern)", " Ziffer)"}) {
            if (line_.substr(end).starts_with(word)) {
                return end + word.size() - at;
            }
        }
        return 0;
    }

    void OpeningBracket() {
        if (const std::size_t count = CountAt(at_)) {
            // The closing comma keeps the count apart from the number after it.
            spoken_ += ", insgesamt ";
            spoken_ += line_.substr(at_ + 1, count - 2);
            spoken_ += ", ";
            countEnd_ = spoken_.size();
            at_ += count;
            return;
        }
        if (spoken_.ends_with("ggT")) {
            brackets_.push_back(Bracket::kGgT);
            Replace("(", "von");
        } else if (SpokeANumber()) {
            brackets_.push_back(Bracket::kPeriod);
            Replace("(", "Periode");
        } else if (DigitAt(at_ + 1) || At("(-") || At("(+") ||
                   line_.substr(at_ + 1).starts_with(kMinusSign)) {
            brackets_.push_back(Bracket::kCalculation);
            Replace("(", "Klammer auf");
        } else {
            brackets_.push_back(Bracket::kText);
            spoken_ += line_[at_++];
        }
    }

    void ClosingBracket() {
        if (brackets_.empty()) {
            spoken_ += line_[at_++];
            return;
        }
        const Bracket bracket = brackets_.back();
        brackets_.pop_back();
        switch (bracket) {
            case Bracket::kPeriod:
            case Bracket::kGgT:
                Replace(")", "");
                return;
            case Bracket::kCalculation:
                Replace(")", "Klammer zu");
                return;
            case Bracket::kText:
                spoken_ += line_[at_++];
                return;
        }
    }

    // The decimal comma before digits stays as it is: a screen reader speaks "0,75" as a
    // number. Before a period, or with no digit before it, it is said.
    void Comma() {
        const bool period = line_.substr(at_ + 1).starts_with("(") || OverlinedDigitAt(at_ + 1);
        const bool separator =
            !SpokeADigit() && (at_ == 0 || line_[at_ - 1] == ' ' || DigitAt(at_ + 1) || period);
        if (period && line_[at_ + 1] == '(') {
            brackets_.push_back(Bracket::kPeriod);
            Replace(",(", "Komma Periode");
        } else if (period) {
            Say("Komma Periode");
            overlined_ = true;
            ++at_;
        } else if (separator) {
            Replace(",", "Komma");
        } else {
            spoken_ += line_[at_++];
        }
    }

    // One blank between words, none before a punctuation mark, no comma twice or before a
    // full stop, and none at the end.
    std::string Tidied() const {
        std::string tidied;
        tidied.reserve(spoken_.size());
        for (const char c : spoken_) {
            if (c == ' ' && (tidied.empty() || tidied.back() == ' ')) {
                continue;
            }
            if ((c == ',' || c == '.' || c == ':' || c == '?') && tidied.ends_with(' ')) {
                tidied.pop_back();
            }
            if ((c == ',' || c == '.') && tidied.ends_with(',')) {
                tidied.pop_back();
            }
            tidied += c;
        }
        while (tidied.ends_with(' ') || tidied.ends_with(',')) {
            tidied.pop_back();
        }
        return tidied;
    }

    std::string_view line_;
    std::size_t at_ = 0;
    std::string spoken_;
    std::vector<Bracket> brackets_;
    bool overlined_ = false;
    std::size_t countEnd_ = std::string::npos;  // where the last count ended in spoken_
};

}  // namespace

std::string SpokenLine(std::string_view line) {
    return Speaker(line).Spoken();
}

}  // namespace words

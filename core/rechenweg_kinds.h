#pragma once

// The Rechenweg of each kind of number, for core/rechenweg.cpp.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction_of_text.h"
#include "core/repeating_decimal.h"
#include "platform/text_to_extended.h"

namespace core {

// Lines joined into a chain of terms: the summary, and long lines of the steps.
class Chain {
  public:
    explicit Chain(std::string_view first) {
        text_.reserve(kRoom);
        text_ += first;
    }

    // " = term", or nothing when term is the last one again.
    Chain& Equals(std::string_view term);
    Chain& RoundsTo(std::string_view term);
    const std::string& Text() const { return text_; }

  private:
    static constexpr std::size_t kRoom = 96;  // the usual chain, allocated once
    std::string text_;
    std::size_t lastStart_ = 0;
};

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text);

std::vector<std::string> PlainRechenweg(const Conversion& conversion,
                                        const platform::PlainDecimal& number);
std::string PlainSummary(const Conversion& conversion, const platform::PlainDecimal& number);

std::vector<std::string> PeriodRechenweg(const Conversion& conversion,
                                         const RepeatingDecimal& number);
std::string PeriodSummary(const Conversion& conversion, const RepeatingDecimal& number);

// The repeating decimal a pupil probably meant by a plain number whose fraction digits end
// in one digit typed three times or more, or in a block of two or three typed twice or
// more: 0,1666 for 0,1(6). Never for zeros, never with an exponent.
std::optional<RepeatingDecimal> PeriodMeantBy(const platform::PlainDecimal& number);

// The repeating decimal as the tool reads it back: "-1,2(34)", runs shortened.
std::string WrittenPeriodNumber(const RepeatingDecimal& number, std::string_view separator);

// "Ergebnis: …" and, for an improper fraction, the mixed number.
void AppendResultLines(std::vector<std::string>& lines, const std::string& typed, bool rounded,
                       const FractionResult& fraction);

}  // namespace core

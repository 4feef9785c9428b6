#pragma once

#include <string>
#include <string_view>

namespace words {

// Terms joined into a chain, "0,75 = 75/100 = 3/4": the summary, and long lines of the
// Rechenweg.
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

}  // namespace words

// The Rechenweg of random accepted inputs, read back by the checker: every "=", every ggT,
// the result, the mixed number, the rounding and its reason, and whether a hint belongs.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "fuzz/rechenweg_check.h"

namespace {

class Typist {
  public:
    explicit Typist(std::uint32_t seed) : random_(seed) {}

    // Plain decimals of every length and exponent, repeating decimals, and the hint's
    // shapes: runs and blocks of every digit, 0 included, typed once to four times.
    std::string Number(char separator) {
        std::string text = Upto(4) == 0 ? " " : "";
        text += Upto(3) == 0 ? "-" : (Upto(12) == 0 ? "+" : "");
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
        text += Upto(4) == 0 ? "  " : "";
        return text;
    }

  private:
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

TEST(RechenwegPropertyTest, RandomInputsHoldWhenReadBack) {
    constexpr int kAccepted = 4000;
    Typist typist(20261216);
    int accepted = 0;
    for (int tried = 0; accepted < kAccepted && tried < 4 * kAccepted; ++tried) {
        const char separator = tried % 5 == 0 ? '.' : ',';
        const std::string text = typist.Number(separator);
        const RechenwegCheck check = CheckRechenwegOfText(text, separator);
        ASSERT_EQ(check.problems, "") << '"' << text << '"';
        accepted += check.accepted ? 1 : 0;
    }
    EXPECT_EQ(accepted, kAccepted);
}

}  // namespace

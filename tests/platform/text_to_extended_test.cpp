/*
 * Checks TextToExtended, which reads a number written with a given decimal separator into a long
 * double or throws an EConvertError quoting the input. Results are compared for equality with the
 * compiler's own literals, so they must be right to the last bit, and the ranges used are those of
 * the 80-bit extended format. Besides ordinary numbers the tests cover rounding ties, the ends of
 * the range, the exponent limit, very long input and the process's locale.
 */
#include "platform/text_to_extended.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/expect_error.h"

namespace {

using platform::TextToExtended;

constexpr char32_t kComma = U',';
constexpr char32_t kArabicDecimal = U'\u066B';

// Sets the process's locale to German for one test and restores it afterwards.
class ScopedGermanLocale {
  public:
    // With nullptr setlocale only reports the current locale. The name is copied into a string
    // because later calls may overwrite the buffer it points to.
    ScopedGermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        // Systems name the locale differently, so the first name accepted wins. If none is, the
        // locale is unchanged and active() stays false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                break;
            }
        }
    }
    ~ScopedGermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    // A copy would restore the locale a second time, at the end of its own life.
    ScopedGermanLocale(const ScopedGermanLocale&) = delete;
    ScopedGermanLocale& operator=(const ScopedGermanLocale&) = delete;
    ScopedGermanLocale(ScopedGermanLocale&&) = delete;
    ScopedGermanLocale& operator=(ScopedGermanLocale&&) = delete;

    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

struct AcceptedCase {
    const char* text;
    long double value;
};

// The table also pins down what is tolerated: digits missing on either side of the separator, a
// separator alone as zero, blanks around the number and an exponent mark without digits.
TEST(TextToExtendedTest, ReadsNumbersWithTheCommaSeparator) {
    const AcceptedCase cases[] = {
        {"0,75", 0.75L},
        {"  2,5  ", 2.5L},
        {"-0,5", -0.5L},
        {"+3", 3.0L},
        {"0,1", 0.1L},
        {"1,3427", 1.3427L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {",", 0.0L},
        {"-,", -0.0L},
        {"1e", 1.0L},
        {"1E+", 1.0L},
        {"1,5e3", 1500.0L},
        {"2,5E-1", 0.25L},
        {",e7", 0.0L},
        {"007", 7.0L},
        {"1e0000000000002", 100.0L},
        {"1e499", 1e499L},
        {"1e1000", 1e1000L},
        {"1e-4932", 1e-4932L},
        {"1e4932", 1e4932L},
        // 2^64 + 1 lies halfway between two extended values: ties go to even.
        {"18446744073709551617", 18446744073709551616.0L},
        {"18446744073709551617,000000000000000000000001", 18446744073709551618.0L},
    };
    for (const auto& c : cases) {
        // Negative and positive zero compare equal, so the row "-," does not check the sign.
        EXPECT_EQ(TextToExtended(c.text, kComma), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToExtendedTest, KeepsTheSignOfZero) {
    // signbit is needed because == cannot tell the two zeros apart.
    EXPECT_TRUE(std::signbit(TextToExtended("-0", kComma)));
    EXPECT_FALSE(std::signbit(TextToExtended("0", kComma)));
}

TEST(TextToExtendedTest, ValuesBelowTheExtendedRangeBecomeDenormalOrZero) {
    // Lies between the smallest denormal, about 3.6e-4951, and the smallest normal value, about
    // 3.4e-4932.
    const long double denormal = TextToExtended("1e-4940", kComma);
    EXPECT_EQ(std::fpclassify(denormal), FP_SUBNORMAL);
    EXPECT_EQ(denormal, 1e-4940L);
    // Less than half the smallest denormal, so the nearest value is zero. The exponent itself is
    // still readable, as 499 may take one more digit.
    EXPECT_EQ(TextToExtended("1e-4999", kComma), 0.0L);
    // Reaches the same end without an exponent: the 1 stands at 10^-6001.
    EXPECT_EQ(TextToExtended("0," + std::string(6000, '0') + "1", kComma), 0.0L);
}

TEST(TextToExtendedTest, UsesOnlyTheGivenSeparator) {
    EXPECT_EQ(TextToExtended("0.75", U'.'), 0.75L);
    EXPECT_EQ(TextToExtended("0\u066B75", kArabicDecimal), 0.75L);
    EXPECT_EQ(TextToExtended("\u066B", kArabicDecimal), 0.0L);
    EXPECT_EQ(TextToExtended("1\u20AC5", U'\u20AC'), 1.5L);
    EXPECT_EQ(TextToExtended("1\U0001F600"
                             "5",
                             U'\U0001F600'),
              1.5L);
    ExpectError<platform::EConvertError>([] { TextToExtended("0.75", kComma); },
                                         "'0.75' ist kein gültiger Gleitkommawert");
    ExpectError<platform::EConvertError>([] { TextToExtended("0,75", U'.'); },
                                         "'0,75' ist kein gültiger Gleitkommawert");
    // Only the whole character counts, not its first byte.
    ExpectError<platform::EConvertError>(
        [] {
            // The literal is split because a hex escape takes in all hex digits that follow;
            // "\xD975" would be a single escape too large for a char.
            TextToExtended(
                "0\xD9"
                "75",
                kArabicDecimal);
        },
        "'0\xD9"
        "75' ist kein gültiger Gleitkommawert");
}

TEST(TextToExtendedTest, ReadsOnlyTheCharactersOfTheViewItIsGiven) {
    const std::string_view text = "1,5e3x";
    // The three views end inside one longer text: "1", then "1,5e" with an exponent mark but no
    // digits, then "1,5e3". Each must be read as if nothing followed.
    EXPECT_EQ(TextToExtended(text.substr(0, 1), kComma), 1.0L);
    EXPECT_EQ(TextToExtended(text.substr(0, 4), kComma), 1.5L);
    EXPECT_EQ(TextToExtended(text.substr(0, 5), kComma), 1500.0L);
    ExpectError<platform::EConvertError>([&] { TextToExtended(text.substr(0, 0), kComma); },
                                         "'' ist kein gültiger Gleitkommawert");
    // Bytes right after the view that the scanner would take: an exponent, a sign, a blank.
    for (const std::string_view longer : {"1e5", "1-", "1 ", "1e-5", "1e+5"}) {
        SCOPED_TRACE(longer);
        // Cuts right after the 'e' where there is one, otherwise after the 1, so each view is
        // worth 1. Reading on would give 1e5 for the first text.
        const std::string_view view = longer.substr(0, longer[1] == 'e' ? 2 : 1);
        EXPECT_EQ(TextToExtended(view, kComma), 1.0L);
    }
}

// A GUI application takes the process's locale from the user's environment; the
// conversion must read the same values under it.
TEST(TextToExtendedTest, DoesNotDependOnTheProcessLocale) {
    ScopedGermanLocale german;
    if (!german.active()) {
        // Without the locale the checks would pass without testing anything, so the test is
        // reported as skipped.
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(TextToExtended("0,75", kComma), 0.75L);
    EXPECT_EQ(TextToExtended("-1,5e3", kComma), -1500.0L);
    EXPECT_EQ(TextToExtended("0.75", U'.'), 0.75L);
    // Long enough to need grouping in German notation, yet written without it.
    EXPECT_EQ(TextToExtended("1" + std::string(30, '0'), kComma), 1e30L);
    // The full stop groups thousands in the German locale, but is still refused.
    ExpectError<platform::EConvertError>([] { TextToExtended("1.000,5", kComma); },
                                         "'1.000,5' ist kein gültiger Gleitkommawert");
}

TEST(TextToExtendedTest, RejectsSeparatorsThatAreNoCharacters) {
    // The text "1" is valid and holds no separator, so the exception can come only from the
    // separator: first a surrogate, then a value just above the last code point.
    EXPECT_THROW(TextToExtended("1", char32_t{0xD800}), std::invalid_argument);
    EXPECT_THROW(TextToExtended("1", char32_t{0x110000}), std::invalid_argument);
}

TEST(TextToExtendedTest, RefusesTextThatIsNoNumberQuotingItUntrimmed) {
    // Strings with a length, not char pointers, so that the case with a NUL keeps it. Tabs do not
    // count as blanks, and hexadecimal, "inf" and "nan" are refused although strtold would read
    // them.
    const std::string refused[] = {
        "",        " ",      "abc",      "\t1",    "1\t",
        "1.000,5", "1 000",  "- 1",      "--1",    "+-1",
        "e5",      "+",      "1e5e",     "1,5,",   "1e+-5",
        "0x10",    "inf",    "nan",      "1e5000", std::string("1\0", 2),
        "1 ,5",    " 1,5x ", "\xC3\xA4",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE('"' + text + '"');
        ExpectError<platform::EConvertError>([&] { TextToExtended(text, kComma); },
                                             "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(TextToExtendedTest, MarksTheQuotedInputInItsMessage) {
    // Input with quote marks of its own shows why the part is given by offset and length:
    // searching the message for the marks would find the wrong ends.
    for (const std::string& text : {std::string(), std::string("'x'"), std::string(40'000, ' ')}) {
        try {
            TextToExtended(text + "x", kComma);
            // Reached only when nothing was thrown; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const platform::EConvertError& error) {
            const platform::QuotedPart quoted = error.quoted();
            // The quote starts right after the opening mark.
            EXPECT_EQ(quoted.offset, 1u);
            EXPECT_EQ(error.message().substr(quoted.offset, quoted.length), text + "x");
        }
    }
}

TEST(TextToExtendedTest, ReadsExponentDigitsWhileTheExponentStaysBelow500) {
    EXPECT_EQ(TextToExtended("1e-499", kComma), 1e-499L);
    EXPECT_EQ(TextToExtended("1e500", kComma), 1e500L);
    EXPECT_EQ(TextToExtended("1e0500", kComma), 1e500L);
    // A further digit is read while the exponent so far is below 500: 99 may grow to 999.
    EXPECT_EQ(TextToExtended("1e999", kComma), 1e999L);
    EXPECT_EQ(TextToExtended("1e-999", kComma), 1e-999L);
    // In "1e5000" the exponent is already 500 when the last 0 comes, so the text is refused
    // whatever its sign or value. "1e9999" stops the same way at 999.
    for (const char* text : {"1e5000", "1e-5000", "1e9999", "1e1000000"}) {
        SCOPED_TRACE(text);
        ExpectError<platform::EConvertError>(
            [&] { TextToExtended(text, kComma); },
            std::string("'") + text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(TextToExtendedTest, RefusesValuesBeyondTheExtendedRange) {
    for (const std::string& text :
         {std::string("1e4933"), "-1" + std::string(4933, '0'), std::string("1,2e4932")}) {
        // The trace is cut because one of the texts has thousands of digits.
        SCOPED_TRACE(text.substr(0, 12));
        ExpectError<platform::EConvertError>([&] { TextToExtended(text, kComma); },
                                             "'" + text + "' ist kein gültiger Gleitkommawert");
    }
    // The largest extended value is about 1.1897e4932, so 1.18 still fits where 1.2 does not.
    EXPECT_EQ(TextToExtended("1,18e4932", kComma), 1.18e4932L);
}

// 1 + 2^-64 lies halfway between 1 and the next extended value: ties go to even, 1. Any
// nonzero digit after it, however far out, tips it upwards.
TEST(TextToExtendedTest, ADigitFarBeyondAHalfwayValueStillCounts) {
    const std::string halfway =
        "1,0000000000000000000542101086242752217003726400434970855712890625";
    // The neighbour above 1 is 1 + 2^-63, twice as far away as the halfway value.
    const long double above = std::nextafter(1.0L, 2.0L);
    EXPECT_EQ(TextToExtended(halfway, kComma), 1.0L);
    // Trailing zeros leave it an exact tie, so length alone must not tip the result.
    EXPECT_EQ(TextToExtended(halfway + std::string(30'000, '0'), kComma), 1.0L);
    EXPECT_EQ(TextToExtended(halfway + "1", kComma), above);
    // The deciding digit comes after 30,000 zeros; a reader that dropped distant digits would
    // return 1 here.
    EXPECT_EQ(TextToExtended(halfway + std::string(30'000, '0') + "1", kComma), above);
}

TEST(TextToExtendedTest, ReadsAMegabyteOfDigits) {
    const std::string third = "0," + std::string(1'000'000, '3');
    // A million threes differ from one third by far less than the rounding can notice, so both
    // give the same nearest value.
    EXPECT_EQ(TextToExtended(third, kComma), 1.0L / 3);

    // Even an exponent of 999 leaves the value near 10^-999002, which is zero in this format.
    const std::string tiny = "0," + std::string(1'000'000, '0') + "1e999";
    EXPECT_EQ(TextToExtended(tiny, kComma), 0.0L);

    // The fault is the very last character, and the message must still quote the whole megabyte.
    const std::string refused = std::string(1'000'000, '7') + "x";
    ExpectError<platform::EConvertError>([&] { TextToExtended(refused, kComma); },
                                         "'" + refused + "' ist kein gültiger Gleitkommawert");
}

}  // namespace

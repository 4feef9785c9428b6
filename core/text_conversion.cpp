/*
 * Turns typed text into a number and its fraction, and can afterwards carry the result over to the
 * same text written with another separator. Text first has its pasted look-alikes replaced, is
 * then read into a number, and the number's alternative decides how the fraction is computed.
 * Numbers mostly hold views into the text instead of copies, so each step has to keep the viewed
 * string alive, through a shared pointer where the text is a new one.
 */
#include "core/text_conversion.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/exact_forms.h"
#include "core/repeating_fraction.h"
#include "reading/pasted_characters.h"
#include "reading/percentage.h"
#include "reading/utf8.h"

namespace core {

namespace {

// The fraction of what the readers read: a plain decimal through an extended value and a
// single, as ComputeFraction takes it, which tells the shortest decimal it reduced; every
// other form exactly.
FractionResult FractionOf(const reading::TypedNumber& number, Decimal& held) {
    // Only a plain decimal passes held on; for the other forms it keeps the value the caller gave
    // it.
    return std::visit(
        [&held]<typename Number>(const Number& typed) {
            if constexpr (std::is_same_v<Number, reading::PlainDecimal>) {
                return ComputeFraction(reading::ExtendedValue(typed), held);
            } else {
                return ComputeFraction(typed);
            }
        },
        number);
}

// The separator held as a character, from its UTF-8.
reading::Utf8Character SeparatorOf(std::string_view separator) {
    return reading::Utf8Character(reading::DecodeFirstUtf8(separator).codePoint);
}

// Every view a number holds, each moved as move moves it.
template <typename Move>
reading::PlainDecimal Moved(reading::PlainDecimal number, const Move& move) {
    number.text = move(number.text);
    number.integerDigits = move(number.integerDigits);
    number.fractionDigits = move(number.fractionDigits);
    return number;
}

// A repeating decimal owns its digits as strings, so a change of text leaves nothing to move.
template <typename Move>
reading::RepeatingDecimal Moved(reading::RepeatingDecimal number, const Move& /*its own digits*/) {
    return number;
}

// A view left out here would go on pointing into the old text, which may be freed once the
// conversion holds the new one.
template <typename Move>
reading::TypedFraction Moved(reading::TypedFraction number, const Move& move) {
    number.text = move(number.text);
    number.wholeDigits = move(number.wholeDigits);
    number.numeratorDigits = move(number.numeratorDigits);
    number.denominatorDigits = move(number.denominatorDigits);
    return number;
}

template <typename Move>
reading::Percentage Moved(reading::Percentage number, const Move& move) {
    number.text = move(number.text);
    // The number inside has views of its own. Each alternative is wrapped as a UnitlessNumber
    // again because std::visit needs one return type for all of them.
    number.number = std::visit(
        [&move](auto& unitless) {
            return reading::UnitlessNumber(Moved(std::move(unitless), move));
        },
        number.number);
    return number;
}

}  // namespace

ReadableText ReadableTextOf(std::string_view utf8Text, std::string_view separator) {
    ReadableText readable{.text = utf8Text, .replaced = nullptr};
    if (std::optional<std::string> replaced =
            reading::WithPastedCharactersReplaced(utf8Text, separator)) {
        // The string goes to its final place before the view is taken: a short string keeps its
        // characters inside the object, so a view of the local one would dangle.
        readable.replaced = std::make_shared<const std::string>(std::move(*replaced));
        readable.text = *readable.replaced;
    }
    return readable;
}

// The result does not own the text: replacedText stays null, so the caller keeps the text alive or
// puts its owner there.
Conversion ConversionOf(std::string_view text, std::string_view separator,
                        reading::TypedNumber number) {
    Conversion conversion{.text = text,
                          .separator = SeparatorOf(separator),
                          .number = std::move(number),
                          .held = {},
                          .fraction = {},
                          .replacedText = nullptr};
    conversion.fraction = FractionOf(conversion.number, conversion.held);
    return conversion;
}

Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator) {
    const reading::Utf8Character character(decimalSeparator);
    const std::string_view separator = character.View();
    ReadableText readable = ReadableTextOf(utf8Text, separator);
    // Built in its place, the number read into it: a click takes this road.
    Conversion conversion{.text = readable.text,
                          .separator = character,
                          .number = reading::ReadNumber(readable.text, separator),
                          .held = {},
                          .fraction = {},
                          .replacedText = std::move(readable.replaced)};
    // Needs the number in its final place, and fills held along the way. Moving readable.replaced
    // into the conversion left the string itself where it was, so the views in text and number
    // still hold.
    conversion.fraction = FractionOf(conversion.number, conversion.held);
    return conversion;
}

// The same road without keeping what the Rechenweg needs.
FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    const reading::Utf8Character character(decimalSeparator);
    const std::string_view separator = character.View();
    const ReadableText readable = ReadableTextOf(utf8Text, separator);
    Decimal held;
    // The number may view readable.text, so readable has to live until the fraction is computed.
    // held is only there because FractionOf asks for it.
    return FractionOf(reading::ReadNumber(readable.text, separator), held);
}

// Copies the text piece by piece with each separator exchanged and notes where the old ones stood.
// readSeparator must not be empty, or the search would find the same place again and again.
WrittenText::WrittenText(std::string_view text, std::string_view readSeparator,
                         std::string_view separator)
    : old_(text), readLength_(readSeparator.size()), writtenLength_(separator.size()) {
    std::string written;
    written.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(readSeparator); at != std::string_view::npos;
         at = text.find(readSeparator, from)) {
        // Found from left to right, the offsets are in ascending order, which the binary search in
        // MovedOffset relies on.
        separatorsAt_.push_back(at);
        written += text.substr(from, at - from);
        written += separator;
        from = at + readSeparator.size();
    }
    written += text.substr(from);
    written_ = std::make_shared<const std::string>(std::move(written));
}

// A separator that starts at offset itself is not counted. In "12,5" with a two-byte separator
// written for the comma, offset 2 stays 2, while offset 3 has one separator before it and becomes
// 3 - 1 + 2 = 4.
std::size_t WrittenText::MovedOffset(std::size_t offset) const {
    const auto before = static_cast<std::size_t>(
        std::lower_bound(separatorsAt_.begin(), separatorsAt_.end(), offset) -
        separatorsAt_.begin());
    return offset - before * readLength_ + before * writtenLength_;
}

std::string_view WrittenText::Moved(std::string_view view) const {
    // std::less orders pointers into different arrays too, where < would not.
    const std::less<> before;
    const char* begin = view.data();
    const char* oldBegin = old_.data();
    if (begin == nullptr || before(begin, oldBegin) ||
        before(oldBegin + old_.size(), begin + view.size())) {
        return view;
    }
    // Both ends move on their own, so a view that spans a separator changes its length: all of
    // "12,5", from 0 to 4, becomes 0 to 5 with a two-byte separator.
    const auto offset = static_cast<std::size_t>(begin - oldBegin);
    const std::size_t start = MovedOffset(offset);
    const std::size_t end = MovedOffset(offset + view.size());
    // The cut is made on a string_view, as substr of the string would return a temporary for the
    // result to dangle on.
    return std::string_view(*written_).substr(start, end - start);
}

reading::TypedNumber WrittenText::Moved(reading::TypedNumber number) const {
    const auto move = [this](std::string_view view) { return Moved(view); };
    // Inside the class, plain Moved would find only the member functions; core:: reaches the
    // overloads for each kind of number.
    return std::visit(
        [&move](auto& typed) { return reading::TypedNumber(core::Moved(std::move(typed), move)); },
        number);
}

Conversion WrittenWith(Conversion conversion, std::string_view separator) {
    if (conversion.separator.View() == separator) {
        return conversion;
    }
    const WrittenText written(conversion.text, conversion.separator.View(), separator);
    conversion.number = written.Moved(std::move(conversion.number));
    conversion.text = *written.Text();
    conversion.separator = SeparatorOf(separator);
    // Sharing ownership here keeps the new text alive after written is gone, as text and number
    // now view it. It also lets go of the earlier replaced text, so the number has to be moved off
    // that one first.
    conversion.replacedText = written.Text();
    return conversion;
}

}  // namespace core

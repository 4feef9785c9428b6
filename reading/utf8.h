#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, encoded and decoded in this one place for every layer.
namespace reading {

// One Unicode scalar value in UTF-8, held in place: kept beside a text, it costs no string
// of its own. std::invalid_argument for surrogates and values beyond U+10FFFF.
class Utf8Character {
  public:
    // No character: an empty view, for a holder made before its character is known.
    Utf8Character() = default;
    explicit Utf8Character(char32_t codePoint);

    std::string_view View() const { return {bytes_.data(), size_}; }

  private:
    std::array<char, 4> bytes_{};
    std::size_t size_ = 0;
};

// UTF-8 encoding of one Unicode scalar value, as a string.
std::string EncodeUtf8(char32_t codePoint);

// The code point that begins text, and its length in bytes; length 0 for empty text and
// for a byte that begins no well-formed character (overlong forms and surrogates included).
struct DecodedCharacter {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
DecodedCharacter DecodeFirstUtf8(std::string_view text);

// Whether the byte begins a character: any byte but a continuation byte (10xxxxxx).
constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// The characters of UTF-8 text, as its bytes that begin one: a combining overline counts
// as a character of its own.
inline std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

}  // namespace reading

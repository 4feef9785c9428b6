#pragma once

#include <string>

namespace reading {

// UTF-8 encoding of one Unicode scalar value; std::invalid_argument for surrogates and
// values beyond U+10FFFF.
std::string EncodeUtf8(char32_t codePoint);

}  // namespace reading

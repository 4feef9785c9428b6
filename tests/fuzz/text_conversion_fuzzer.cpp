// libFuzzer target: arbitrary bytes, with an arbitrary decimal separator, through the text
// conversion and on into the fraction core, each step compared with a slow reference; with
// a comma or a full stop, the Rechenweg of every result read back by its checker. A text
// with "=" is checked as a pupil's answer too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reading/typed_check.h"
#include "reference/check_check.h"
#include "reference/conversion_check.h"
#include "reference/rechenweg_check.h"

namespace {

// The first byte picks a separator: a usual one, or (high bit set) a code point spelled by
// the next three bytes.
char32_t TakeSeparator(const std::uint8_t*& data, std::size_t& size) {
    static constexpr char32_t kUsual[] = {U',', U'.', U'\u066B', U' ', U'e', U'5', U'-', U'\u00B7'};
    const std::uint8_t choice = *data++;
    --size;
    if ((choice & 0x80) == 0 || size < 3) {
        return kUsual[choice % std::size(kUsual)];
    }
    char32_t codePoint = (char32_t{data[0]} << 16 | char32_t{data[1]} << 8 | data[2]) % 0x110000;
    data += 3;
    size -= 3;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
        codePoint -= 0x800;  // surrogates are no characters
    }
    return codePoint;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char32_t separator = TakeSeparator(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem = CheckConversion(text, separator);
    // The Rechenweg's checker reads numbers written with the usual separators.
    if (problem.empty() && (separator == U',' || separator == U'.')) {
        problem = CheckRechenwegOfText(text, static_cast<char>(separator)).problems;
    }
    if (problem.empty() && reading::AsksForCheck(text)) {
        problem = CheckCheckedText(text, separator);
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "separator U+%04X: %s\n", static_cast<unsigned>(separator),
                     problem.c_str());
        std::abort();
    }
    return 0;
}

/*
 * Breaks chains that are too long for one line. A line within the limit is copied as it is; a
 * longer one is cut into pieces at its signs, and the pieces are packed again, as many to a line
 * as fit. Lengths are counted in characters, not bytes, because "≈" and "·" take several bytes in
 * UTF-8.
 */
#include "words/fitted_lines.h"

#include <algorithm>
#include <string_view>

#include "reading/utf8.h"
#include "words/shortened_digits.h"

namespace words {
namespace {

constexpr std::string_view kEquals = " = ";
constexpr std::string_view kAbout = " \u2248 ";

// The line cut before each "=" and "≈" of its chain, which begins after its last ": ".
std::vector<std::string_view> PiecesOf(std::string_view line) {
    std::vector<std::string_view> pieces;
    const std::size_t colon = line.rfind(": ");
    std::size_t from = colon == std::string_view::npos ? 0 : colon + 2;
    std::size_t start = 0;
    while (true) {
        // npos is the largest size_t, so std::min picks the nearer sign and gives npos only when
        // neither is left.
        const std::size_t next = std::min(line.find(kEquals, from), line.find(kAbout, from));
        if (next == std::string_view::npos) {
            break;
        }
        pieces.push_back(line.substr(start, next - start));
        start = next + 1;  // the next piece begins with its "=" or "≈"
        from = start + 1;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

std::string Fitted(std::string piece) {
    if (reading::CharacterCount(piece) <= kLongestLine) {
        return piece;
    }
    return WithLongRunsShortened(piece, kLongestRunInALongPiece);
}

}  // namespace

Document FittedLines(const Document& lines) {
    Document fitted;
    fitted.reserve(lines.size());
    for (const Line& line : lines) {
        if (reading::CharacterCount(line.text) <= kLongestLine) {
            fitted.push_back(line);
            continue;
        }
        const std::vector<std::string_view> pieces = PiecesOf(line.text);
        // PiecesOf gives at least one piece, the whole line where it finds no sign, so front() has
        // something to return.
        std::string current(pieces.front());
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            // The 1 is the blank put back between pieces: 60 + 1 + 39 characters still fit, 60 + 1
            // + 40 do not.
            if (reading::CharacterCount(current) + 1 + reading::CharacterCount(pieces[i]) <=
                kLongestLine) {
                current += ' ';
                current += pieces[i];
            } else {
                fitted.push_back({line.step, Fitted(std::move(current))});
                current = pieces[i];
            }
        }
        fitted.push_back({line.step, Fitted(std::move(current))});
    }
    return fitted;
}

}  // namespace words

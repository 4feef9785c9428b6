/*
 * Recognizes numbers typed in groups of three digits and rebuilds the text without the marks
 * between digits. The pattern tests drop blanks and sign, let GroupsOf measure the run of groups,
 * and judge by what follows it. DigitGroupsFault joins both halves: it reports a fault where a
 * pattern matches and the rebuilt text also reads as a decimal.
 */
#include "reading/digit_groups.h"

#include <algorithm>

#include "reading/characters.h"
#include "reading/exceptions.h"
#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"
#include "reading/without_blanks.h"

namespace reading {
namespace {

// The text without the blanks around it and its sign.
std::string_view Unsigned(std::string_view text) {
    text = WithoutBlanksAround(text);
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return text;
}

// Where the groups of three digits after a lead of one to three, each after mark, end; 0
// where there is no such lead.
struct Groups {
    std::size_t end = 0;
    std::size_t count = 0;
};

Groups GroupsOf(std::string_view text, char mark) {
    // For an all-digit text the search returns npos, which min turns into the text's length:
    // "1000" has a lead of 4 and is refused below.
    const std::size_t lead = std::min(text.find_first_not_of("0123456789"), text.size());
    if (lead == 0 || lead > 3) {
        return {};
    }
    Groups groups{.end = lead, .count = 0};
    // The length test comes first because the four reads after it rely on it. "1 000 000" moves
    // end from 1 to 5 to 9, with count 2; "1 0000" stops at 5 and leaves the extra digit for the
    // caller to judge.
    while (groups.end + 4 <= text.size() && text[groups.end] == mark &&
           IsDigit(text[groups.end + 1]) && IsDigit(text[groups.end + 2]) &&
           IsDigit(text[groups.end + 3])) {
        groups.end += 4;
        ++groups.count;
    }
    return groups;
}

// The text with each mark between digits before end taken out.
std::string WithoutMarksBetweenDigits(std::string_view text, char mark, std::size_t end) {
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == mark && i > 0 && i + 1 < std::min(text.size(), end) &&
            IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            continue;
        }
        joined += text[i];
    }
    return joined;
}

bool ReadsAsADecimal(std::string_view text, std::string_view separator) {
    if (ReadRepeatingDecimal(text, separator)) {
        return true;
    }
    // Only EConvertError means "no decimal" here; an exception of another type passes through to
    // the caller.
    try {
        ReadPlainDecimal(text, separator);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

bool IsDigitGroups(std::string_view text) {
    text = Unsigned(text);
    const Groups groups = GroupsOf(text, ' ');
    const std::size_t at = groups.end;
    // "1 000/3" passes, as its run ends at a slash; "1 0000" and "1 000 5" fail on the digit and
    // the blank after the run.
    return groups.count > 0 && (at == text.size() || (!IsDigit(text[at]) && text[at] != ' '));
}

bool IsPointGroups(std::string_view text, std::string_view separator) {
    if (separator != ",") {
        return false;
    }
    text = Unsigned(text);
    const Groups groups = GroupsOf(text, '.');
    const std::string_view rest = text.substr(groups.end);
    if (groups.count == 0) {
        return false;
    }
    return rest.starts_with(separator) ||
           (groups.count >= 2 && (rest.empty() || (!IsDigit(rest.front()) && rest.front() != '.')));
}

std::string WithoutDigitGroups(std::string_view text) {
    return WithoutMarksBetweenDigits(text, ' ', text.size());
}

std::string WithoutGroupPoints(std::string_view text) {
    // Without a comma, find gives npos and the whole text is searched. In "1.000,0.5" the limit is
    // 5, so the point at 7 stays.
    return WithoutMarksBetweenDigits(text, '.', std::min(text.find(','), text.size()));
}

std::optional<FormFault> DigitGroupsFault(std::string_view number, std::string_view separator) {
    if (IsDigitGroups(number) && ReadsAsADecimal(WithoutDigitGroups(number), separator)) {
        return FormFault::kDigitGroups;
    }
    if (IsPointGroups(number, separator) &&
        ReadsAsADecimal(WithoutGroupPoints(number), separator)) {
        return FormFault::kPointGroups;
    }
    return std::nullopt;
}

}  // namespace reading

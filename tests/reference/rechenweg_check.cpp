/*
 * Runs a text through the tool's conversion and holds its written steps and its summary against
 * checks that calculate on their own. The conversion comes first, as both texts and the expected
 * fraction are taken from its result. The findings of the two checkers are gathered in one string,
 * one a line, with the steps quoted below them where there are any.
 */
#include "reference/rechenweg_check.h"

#include <vector>

#include "reading/exceptions.h"
#include "reference/rechenweg_checker.h"
#include "reference/reference_decimal.h"
#include "support/joined.h"
#include "words/document.h"
#include "words/rechenweg.h"

RechenwegCheck CheckRechenwegOfText(std::string_view text, char separator) {
    core::Conversion conversion;
    try {
        conversion = core::ConvertText(text, static_cast<unsigned char>(separator));
    } catch (const reading::Exception&) {
        // A text the tool refuses has no steps to check, so accepted stays false and problems
        // empty.
        return {};
    }
    const core::FractionResult& fraction = conversion.fraction;
    // The steps quote the text with its pasted look-alikes replaced.
    const std::string replaced = reference::WithPastedCharactersReplaced(text, {&separator, 1});
    // From here on text views the local string, which lives until the return.
    text = replaced;
    std::string problems;
    const std::vector<std::string> lines = words::WrittenLines(words::RechenwegOf(conversion));
    for (const std::string& problem :
         CheckRechenweg(lines, text, separator, fraction.numerator, fraction.denominator)) {
        problems += Joined({problem, "\n"});
    }
    const std::string summary = words::SummaryOf(conversion);
    for (const std::string& problem :
         CheckSummary(summary, text, separator, fraction.numerator, fraction.denominator)) {
        problems += Joined({problem, " (summary: ", summary, ")\n"});
    }
    if (!problems.empty()) {
        for (const std::string& line : lines) {
            problems += Joined({"  ", line, "\n"});
        }
    }
    return {.accepted = true, .problems = problems};
}

#pragma once

#include <string>
#include <vector>

namespace words {

// The step of the working that a line belongs to. A line is found by its step, never by
// its words, so that rewording a sentence moves nothing else.
enum class Step : unsigned char {
    kAnswer,           // a check's pupil's answer with its value, before the task's steps
    kHeld,             // the typed number rewritten, or rounded to what the tool holds
    kSign,             // the minus sign set aside
    kMixedNumber,      // a mixed number made an improper fraction
    kPercent,          // hundredths or thousandths
    kDenominator,      // the power of ten the places give
    kX,                // x named as the repeating decimal
    kShiftToPeriod,    // times a power of ten: the period begins right after the comma
    kShiftPastPeriod,  // times a power of ten: the first period stands before the comma
    kSubtracting,      // the periods behind the comma cancel
    kDividing,         // x alone
    kReducing,         // the ggT and the reduced fraction
    kShortRule,        // nines over the period
    kNines,            // a period of nines ends
    kDivision,         // the written division, to where it ends or its remainder comes back,
                       // and the decimal it gives
    kDecimal,          // the kind of decimal it is, its Vorperiode and period
    kOutcome,          // "Ergebnis: …"
    kResult,           // the result's other forms: the mixed number, decimal and percentage
    kHint,             // a period or a simpler fraction the typed digits may mean
    kMistake,          // a check's named mistake
    kVerdict,          // a check's verdict
};

struct Line {
    Step step;
    std::string text;  // UTF-8, as both windows write it
};

using Document = std::vector<Line>;

// The lines' texts, as both windows show, copy and speak them.
std::vector<std::string> WrittenLines(const Document& document);

// The last line of the step, or the document's end where it has none.
Document::iterator EndOfStep(Document& document, Step step);

}  // namespace words

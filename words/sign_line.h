#pragma once

#include <string>
#include <vector>

#include "words/document.h"

#include "core/fraction.h"

namespace words {

// For a negative number whose result is not 0: the line that says the steps leave its
// minus sign aside until the end.
void AppendSignLine(Document& lines, bool negative, const core::FractionResult& fraction);

}  // namespace words

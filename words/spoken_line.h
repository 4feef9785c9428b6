#pragma once

#include <string>
#include <string_view>

namespace words {

// A line of the summary or the Rechenweg, as the tool writes it with the decimal comma, in
// the words a maths teacher would say it: a screen reader may skip "(", ")", "^", "/" and
// ",", and would then speak "2 3/4" as 23/4 and "0,1(6)" as 0,16. So "3/4" becomes "3 durch
// 4", "2 3/4" "2 und 3 durch 4", "0,1(6)" "0,1 Periode 6" and "0,(3)" "0 Komma Periode 3",
// "2^4" "2 hoch 4", "·" "mal", "=" "gleich", "≈" "ungefähr gleich", a minus sign "minus",
// "%" "Prozent" and "‰" "Promille", "1,5e3" "1,5 mal 10 hoch 3", "ggT(15; 90)" "ggT von 15
// und 90", "7 : 6" "7 geteilt durch 6", a shortened run "1428…2857 (96 Ziffern)" "1428 und
// so weiter bis 2857, insgesamt 96 Ziffern", and "0,1666…" "0,1666 und so weiter".
// Parentheses around a calculation are said as "Klammer auf" and "Klammer zu".
std::string SpokenLine(std::string_view line);

}  // namespace words

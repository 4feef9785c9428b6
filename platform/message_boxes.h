#pragma once

#include <QString>

#include "platform/box_text.h"

namespace platform {

enum class BoxIcon { kNone, kInformation, kError };

// A modal box with one OK button (default and escape), centred on the screen, with the
// error icon, the information icon or none. The caption is the application's title, which
// the caller passes in, so that the boxes need no application object of their own. The text's quote
// is shortened to half the screen's width, keeping at most quoteEndLength UTF-16 units at each end
// (ShownBoxText). Returns when the user closes it. Ctrl+C copies what a box says, as on Windows.
void ShowBox(const QString& caption, BoxIcon icon, const BoxText& text, qsizetype quoteEndLength);

}  // namespace platform

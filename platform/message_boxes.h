#pragma once

#include <QString>
#include <exception>

namespace platform {

// A plain modal box with one OK button (default and escape), no icon, centred on the
// screen, captioned with the application title. Returns when the user closes it; in the
// browser, which cannot wait for it, at once. Ctrl+C copies what a box says, as on Windows.
void ShowMessage(const QString& text);

// The default handler's error box: error icon, application title, the error's message with
// a closing full stop, one OK button.
void ShowErrorBox(const std::exception& error);

// Appends a full stop when the message's last character sorts after it.
QString WithClosingFullStop(const QString& message);

}  // namespace platform

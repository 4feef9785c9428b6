#pragma once

#include <QString>
#include <exception>

namespace platform {

// A plain modal box with one OK button (default and escape), no icon, centred on the
// screen. The caption is the application's title, which the caller passes in, so that the
// boxes need no application object of their own. Returns when the user closes it. Ctrl+C copies
// what a box says, as on Windows.
void ShowMessage(const QString& caption, const QString& text);

// The same with the information icon: the verdict on a checked answer.
void ShowInformation(const QString& caption, const QString& text);

// The default handler's error box: error icon, the caption, the error's message with a
// closing full stop, one OK button.
void ShowErrorBox(const QString& caption, const std::exception& error);

// Appends a full stop when the message's last character sorts after it.
QString WithClosingFullStop(const QString& message);

}  // namespace platform

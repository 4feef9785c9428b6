#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace platform {

// A plain modal box with one OK button (default and escape), no icon, centred on the
// screen. The caption is the application's title, which the caller passes in, so that the
// boxes need no application object of their own. Returns when the user closes it; in the
// browser, which cannot wait for it, at once. Ctrl+C copies what a box says, as on Windows.
void ShowMessage(const QString& caption, const QString& text);

// The default handler's error box: error icon, the caption, the error's message with a
// closing full stop, one OK button.
void ShowErrorBox(const QString& caption, const std::exception& error);

// Hears the text of every box as it opens, in place of the listener before. The browser's
// canvas gives a screen reader nothing of a box, so the page reads the text out instead.
void ListenToMessages(std::function<void(const QString&)> listener);

// Appends a full stop when the message's last character sorts after it.
QString WithClosingFullStop(const QString& message);

}  // namespace platform

/*
 * Makes Enter click the focused button by handling the key itself.
 */
#include "platform/tbutton.h"

#include <QKeyEvent>

namespace platform {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The keypad's Enter carries Qt::KeypadModifier, which the mask leaves out, so it clicks too;
    // a held key clicks only once.
    if (isEnter && held == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace platform

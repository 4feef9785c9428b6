#include "platform/tform.h"

namespace platform {

void TForm::SetOuterGeometry(const QRect& outer) {
    outerGeometry_ = outer;
    move(outer.topLeft());
    resize(outer.size());
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitClientToFrame();
}

// On X11 the window manager reports the frame only after it has framed the window, which
// moves the client area.
void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitClientToFrame();
}

// Once, as soon as a frame is known: later, after the window was minimised for instance,
// it keeps whatever size the user gave it.
void TForm::FitClientToFrame() {
    if (fittedToFrame_ || outerGeometry_.isNull() || !isWindow() || !isVisible()) {
        return;
    }
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) {
        return;
    }
    fittedToFrame_ = true;
    resize(outerGeometry_.size() - frame);
    move(outerGeometry_.topLeft());
}

}  // namespace platform

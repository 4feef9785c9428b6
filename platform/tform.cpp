#include "platform/tform.h"

#include <QScreen>
#include <algorithm>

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
    // A screen too small for the designed place, such as a phone's page, gets the window
    // whole, as near to that place as it fits.
    const QRect available = screen()->availableGeometry();
    const QPoint designed = outerGeometry_.topLeft();
    move(std::clamp(designed.x(), available.left(),
                    std::max(available.left(), available.right() + 1 - outerGeometry_.width())),
         std::clamp(designed.y(), available.top(),
                    std::max(available.top(), available.bottom() + 1 - outerGeometry_.height())));
}

}  // namespace platform

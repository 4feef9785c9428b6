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

// The frame is known only once the window is shown; later shows, after the window was
// minimised for instance, keep whatever size the user gave it.
void TForm::FitClientToFrame() {
    if (fittedToFrame_ || outerGeometry_.isNull() || !isWindow()) {
        return;
    }
    fittedToFrame_ = true;
    const QSize frame = frameGeometry().size() - size();
    if (!frame.isNull()) {
        resize(outerGeometry_.size() - frame);
        move(outerGeometry_.topLeft());
    }
}

}  // namespace platform

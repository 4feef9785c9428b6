#include "platform/message_boxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "platform/application.h"
#include "platform/error_text.h"

namespace platform {
namespace {

// Qt sizes a box to its text and gives its caption little room, so window managers cut a
// short message's caption down to its first letter. Title bars set the caption in bold with
// up to four buttons beside it, and those that centre it keep as much room on its other
// side; a button is about as wide as a line of the caption is high.
void LeaveRoomForTheCaption(QMessageBox& box) {
    auto* buttonRow = box.findChild<QDialogButtonBox*>();
    if (buttonRow == nullptr) {
        return;
    }
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics caption(font);
    constexpr int kButtonsOnBothSides = 8;
    const int width = std::min(
        caption.horizontalAdvance(box.windowTitle()) + kButtonsOnBothSides * caption.height(),
        box.screen()->availableGeometry().width());
    // The button row spans the box, so its minimum width sets the box's.
    const QMargins margins = box.layout()->contentsMargins();
    buttonRow->setMinimumWidth(width - margins.left() - margins.right());
}

// The boxes have no parent, so that they centre themselves on the screen.
void RunModal(QMessageBox& box) {
    // Messages quote what the user typed; never let Qt read that as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    LeaveRoomForTheCaption(box);
    box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Application().Title(), text, QMessageBox::Ok);
    RunModal(box);
}

void ShowErrorBox(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, Application().Title(), QString(), QMessageBox::Ok);
    // A quote no wider than half the screen leaves the box room for its icon and margins.
    const int maxQuoteWidth = box.screen()->availableGeometry().width() / 2;
    box.setText(WithClosingFullStop(ShownErrorText(error, box.fontMetrics(), maxQuoteWidth)));
    RunModal(box);
}

QString WithClosingFullStop(const QString& message) {
    const QList<uint> characters = message.right(2).toUcs4();
    if (!characters.isEmpty() && characters.back() > u'.') {
        return message + u'.';
    }
    return message;
}

}  // namespace platform

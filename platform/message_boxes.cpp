#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QScreen>

#include "platform/application.h"
#include "platform/error_text.h"

namespace platform {
namespace {

// The boxes have no parent, so that they centre themselves on the screen.
void RunModal(QMessageBox& box) {
    // Messages quote what the user typed; never let Qt read that as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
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

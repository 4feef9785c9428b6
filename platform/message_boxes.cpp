#include "platform/message_boxes.h"

#include <QMessageBox>

#include "platform/application.h"

namespace platform {
namespace {

void ShowModal(QMessageBox::Icon icon, const QString& text) {
    // No parent: the box centres itself on the screen.
    QMessageBox box(icon, Application().Title(), text, QMessageBox::Ok);
    // Messages quote what the user typed; never let Qt read that as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowMessage(const QString& text) {
    ShowModal(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString& message) {
    ShowModal(QMessageBox::Critical, WithClosingFullStop(message));
}

QString WithClosingFullStop(const QString& message) {
    const QList<uint> characters = message.right(2).toUcs4();
    if (!characters.isEmpty() && characters.back() > u'.') {
        return message + u'.';
    }
    return message;
}

}  // namespace platform

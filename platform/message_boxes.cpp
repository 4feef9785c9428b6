#include "platform/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <utility>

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

// A message box whose text Ctrl+C copies, caption, text and buttons, as Windows copies
// its own boxes (and Qt there).
class TMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event != QKeySequence::Copy) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString line = QStringLiteral("---------------------------\n");
        QString copy = line + windowTitle() + u'\n' + line + text() + u'\n' + line;
        for (const QAbstractButton* button : buttons()) {
            copy += button->text() + QStringLiteral("   ");
        }
        QGuiApplication::clipboard()->setText(copy + u'\n' + line);
    }
};

// The boxes have no parent, so that they centre themselves on the screen.
void RunModal(std::unique_ptr<TMessageBox> box) {
    // Messages quote what the user typed; never let Qt read that as markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    LeaveRoomForTheCaption(*box);
    box->exec();
}

QMessageBox::Icon MessageIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::kNone:
            break;
        case BoxIcon::kInformation:
            return QMessageBox::Information;
        case BoxIcon::kError:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void ShowBox(const QString& caption, BoxIcon icon, const BoxText& text, qsizetype quoteEndLength) {
    auto box =
        std::make_unique<TMessageBox>(MessageIcon(icon), caption, QString(), QMessageBox::Ok);
    // A quote no wider than half the screen leaves the box room for its icon and margins.
    const int maxQuoteWidth = box->screen()->availableGeometry().width() / 2;
    box->setText(ShownBoxText(text, box->fontMetrics(), maxQuoteWidth, quoteEndLength));
    RunModal(std::move(box));
}

}  // namespace platform

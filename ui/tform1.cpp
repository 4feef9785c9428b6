#include "ui/tform1.h"

#include <QClipboard>
#include <QMenu>
#include <memory>

#include "core/fraction_of_text.h"
#include "core/rechenweg.h"
#include "core/written_number.h"
#include "platform/application.h"
#include "platform/message_boxes.h"
#include "ui/trechenwegdialog.h"

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : platform::TForm(parent) {
    setupUi(this);
    // uic applies the designed size but drops the position.
    SetOuterGeometry(QRect(QPoint(192, 107), size()));
    // Labels take the size of their text, as the form's font yields it.
    Label1->adjustSize();
    Label2->adjustSize();
    inp_Dezimalzahl->setFocus();
    for (QLineEdit* box : {inp_zaehler, inp_nenner}) {
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { OpenResultMenu(box, at); });
        // A box edited by hand shows no result of the tool's any more.
        connect(box, &QLineEdit::textEdited, this, &TForm1::ForgetResult);
    }
}

void TForm1::cmd_berechnenClick() {
    platform::Application().Dispatch([this] {
        QByteArray text = inp_Dezimalzahl->text().toUtf8();
        const char32_t separator = platform::Application().DecimalSeparator();
        const core::Conversion conversion =
            core::ConvertText({text.data(), static_cast<std::size_t>(text.size())}, separator);
        const core::FractionResult& fraction = conversion.fraction;
        if (fraction.zeroInput) {
            platform::ShowMessage(QStringLiteral("0 ist nicht."));
        }
        inp_zaehler->setText(QString::number(fraction.numerator));
        inp_nenner->setText(QString::number(fraction.denominator));
        ShowResult(std::move(text), separator, fraction, FromUtf8(core::SummaryOf(conversion)));
    });
}

void TForm1::ShowResult(QByteArray text, char32_t decimalSeparator,
                        const core::FractionResult& fraction, const QString& summary) {
    shown_ = ShownResult{
        .text = std::move(text), .decimalSeparator = decimalSeparator, .fraction = fraction};
    // Where a screen reader finds it when a box gets the focus.
    for (QLineEdit* box : {inp_zaehler, inp_nenner}) {
        box->setToolTip(summary);
        box->setAccessibleDescription(summary);
    }
    act_rechenwegAnzeigen->setEnabled(true);
    act_bruchKopieren->setEnabled(true);
    if (rechenwegDialog_ != nullptr && rechenwegDialog_->isVisible()) {
        rechenwegDialog_->SetRechenweg(RechenwegText());
    }
}

void TForm1::ForgetResult() {
    shown_.reset();
    for (QLineEdit* box : {inp_zaehler, inp_nenner}) {
        box->setToolTip(QString());
        box->setAccessibleDescription(QString());
    }
    act_rechenwegAnzeigen->setEnabled(false);
    act_bruchKopieren->setEnabled(false);
    if (rechenwegDialog_ != nullptr) {
        rechenwegDialog_->close();
    }
}

// Built when asked for, from the text the click read: the click pays nothing for it.
QString TForm1::RechenwegText() const {
    const QByteArray& text = shown_->text;
    const core::Conversion conversion = core::ConvertText(
        {text.data(), static_cast<std::size_t>(text.size())}, shown_->decimalSeparator);
    QString joined;
    for (const std::string& line : core::RechenwegOf(conversion)) {
        joined += FromUtf8(line) + u'\n';
    }
    joined.chop(1);
    return joined;
}

void TForm1::act_rechenwegAnzeigenTriggered() {
    if (!shown_) {
        return;
    }
    if (rechenwegDialog_ == nullptr) {
        rechenwegDialog_ = new TRechenwegDialog(this);
    }
    rechenwegDialog_->SetRechenweg(RechenwegText());
    rechenwegDialog_->show();
    rechenwegDialog_->raise();
    rechenwegDialog_->activateWindow();
}

void TForm1::act_bruchKopierenTriggered() {
    if (shown_) {
        QGuiApplication::clipboard()->setText(FromUtf8(core::WrittenFraction(shown_->fraction)));
    }
}

// Qt's own entries, then the tool's. The menu is shown without waiting, as the edit boxes'
// own menus are, and deletes itself when closed.
void TForm1::OpenResultMenu(QLineEdit* box, const QPoint& at) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(act_bruchKopieren);
    menu->addAction(act_rechenwegAnzeigen);
    menu->popup(box->mapToGlobal(at));
}

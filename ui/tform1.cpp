#include "ui/tform1.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include "platform/application.h"
#include "platform/message_boxes.h"
#include "ui/trechenwegdialog.h"

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

platform::BoxIcon IconOf(answer::Box box) {
    switch (box) {
        case answer::Box::kNone:
        case answer::Box::kMessage:
            break;
        case answer::Box::kVerdict:
            return platform::BoxIcon::kInformation;
        case answer::Box::kError:
            return platform::BoxIcon::kError;
    }
    return platform::BoxIcon::kNone;
}

// The zero message, a verdict and a refusal alike: the box shortens the quote to its own width.
void Show(const answer::BoxContent& content) {
    platform::ShowBox(platform::Application().Title(), IconOf(content.box),
                      {FromUtf8(content.before), FromUtf8(content.quote), FromUtf8(content.after)},
                      qsizetype{answer::kQuoteEndLength});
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
        box->installEventFilter(this);
    }
    QAccessible::installActivationObserver(this);
    // An error that escapes a click is worded as the tool's own messages are.
    platform::Application().SetErrorWording(answer::WithClosingFullStop);
    ExplainInput();
    connect(&platform::Application(), &platform::TApplication::DecimalSeparatorChanged, this,
            &TForm1::ExplainInput);
}

// The examples in the input box's tooltip are written with the separator it reads.
void TForm1::ExplainInput() {
    const QString hint = FromUtf8(answer::InputHint(platform::Application().DecimalSeparator()));
    inp_Dezimalzahl->setToolTip(hint);
    inp_Dezimalzahl->setAccessibleDescription(hint);
}

TForm1::~TForm1() {
    QAccessible::removeActivationObserver(this);
}

void TForm1::cmd_berechnenClick() {
    platform::Application().Dispatch([this] {
        answer::ClickAnswer answer = answer::ClickAnswer::To(
            inp_Dezimalzahl->text().toStdString(), platform::Application().DecimalSeparator());
        if (answer.OpensBox() != answer::Box::kNone) {
            Show(answer.ShownBox());
        }
        if (!answer.HasFraction()) {
            return;  // the window stays as it was
        }
        inp_zaehler->setText(QString::number(answer.Fraction().numerator));
        inp_nenner->setText(QString::number(answer.Fraction().denominator));
        ShowResult(std::move(answer));
    });
}

void TForm1::ShowResult(answer::ClickAnswer answer) {
    shown_ = std::move(answer);
    if (QAccessible::isActive()) {
        DescribeResult();
    }
    act_rechenwegAnzeigen->setEnabled(true);
    act_bruchKopieren->setEnabled(true);
    OfferDecimal();
    if (rechenwegDialog_ != nullptr && rechenwegDialog_->isVisible()) {
        rechenwegDialog_->SetRechenweg(RechenwegText(), MistakeLine());
    }
    emit ResultChanged();
}

void TForm1::ForgetResult() {
    shown_.reset();
    DescribeResult();
    act_rechenwegAnzeigen->setEnabled(false);
    act_bruchKopieren->setEnabled(false);
    act_dezimalzahlKopieren->setEnabled(false);
    act_dezimalzahlKopieren->setToolTip(QString());
    if (rechenwegDialog_ != nullptr) {
        rechenwegDialog_->close();
    }
    emit ResultChanged();
}

QString TForm1::RechenwegText() const {
    return shown_ ? FromUtf8(shown_->RechenwegText()) : QString();
}

std::optional<int> TForm1::MistakeLine() const {
    const std::optional<std::size_t> line = shown_ ? shown_->MistakeLine() : std::nullopt;
    return line ? std::optional(static_cast<int>(*line)) : std::nullopt;
}

QString TForm1::Summary() const {
    return shown_ ? FromUtf8(shown_->Summary()) : QString();
}

void TForm1::DescribeResult() {
    const QString summary = Summary();
    for (QLineEdit* box : {inp_zaehler, inp_nenner}) {
        if (box->accessibleDescription() != summary) {
            box->setAccessibleDescription(summary);
        }
    }
}

// A screen reader started after the click finds the summary too.
void TForm1::accessibilityActiveChanged(bool active) {
    if (active) {
        DescribeResult();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* hover = dynamic_cast<QHelpEvent*>(event);
    if (hover != nullptr && event->type() == QEvent::ToolTip && shown_ &&
        (watched == inp_zaehler || watched == inp_nenner)) {
        QToolTip::showText(hover->globalPos(), Summary(),
                           watched == inp_zaehler ? inp_zaehler : inp_nenner);
        return true;
    }
    return platform::TForm::eventFilter(watched, event);
}

void TForm1::act_rechenwegAnzeigenTriggered() {
    if (!shown_) {
        return;
    }
    if (rechenwegDialog_ == nullptr) {
        rechenwegDialog_ = new TRechenwegDialog(this);
    }
    rechenwegDialog_->SetRechenweg(RechenwegText(), MistakeLine());
    rechenwegDialog_->show();
    rechenwegDialog_->raise();
    rechenwegDialog_->activateWindow();
}

QString TForm1::FractionToCopy() const {
    return shown_ ? FromUtf8(shown_->FractionToCopy()) : QString();
}

void TForm1::act_bruchKopierenTriggered() const {
    const QString fraction = FractionToCopy();
    if (!fraction.isEmpty()) {
        QGuiApplication::clipboard()->setText(fraction);
    }
}

// A period too long for the clipboard is not offered; the entry says why.
void TForm1::OfferDecimal() {
    act_dezimalzahlKopieren->setEnabled(shown_->OffersDecimal());
    act_dezimalzahlKopieren->setToolTip(FromUtf8(shown_->WhyNoDecimal()));
}

// Empty, too, where the period is too long for the clipboard.
QString TForm1::DecimalToCopy() const {
    return shown_ ? FromUtf8(shown_->DecimalToCopy()) : QString();
}

void TForm1::act_dezimalzahlKopierenTriggered() const {
    const QString decimal = DecimalToCopy();
    if (!decimal.isEmpty()) {
        QGuiApplication::clipboard()->setText(decimal);
    }
}

// Qt's own entries, then the tool's. The menu is shown without waiting, as the edit boxes'
// own menus are, and deletes itself when closed.
void TForm1::OpenResultMenu(QLineEdit* box, const QPoint& at) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(act_bruchKopieren);
    menu->addAction(act_dezimalzahlKopieren);
    menu->setToolTipsVisible(true);
    menu->addAction(act_rechenwegAnzeigen);
    menu->popup(box->mapToGlobal(at));
}

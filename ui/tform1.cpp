#include "ui/tform1.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include "core/decimal_expansion.h"
#include "platform/application.h"
#include "platform/message_boxes.h"
#include "reading/utf8.h"
#include "ui/trechenwegdialog.h"
#include "words/rechenweg.h"
#include "words/written_number.h"

TForm1* Form1 = nullptr;

namespace {

// The longest period "Dezimalzahl kopieren" puts on the clipboard, in digits.
constexpr std::uint64_t kLongestCopiedPeriod = 10'000;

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
        box->installEventFilter(this);
    }
    QAccessible::installActivationObserver(this);
    ExplainInput();
    connect(&platform::Application(), &platform::TApplication::DecimalSeparatorChanged, this,
            &TForm1::ExplainInput);
}

// The examples in the input box's tooltip are written with the separator it reads.
void TForm1::ExplainInput() {
    const char32_t separator = platform::Application().DecimalSeparator();
    const QString hint =
        QStringLiteral(
            "Dezimalzahl, z. B. 0{,}75 – eine Periode in Klammern: 0{,}1(6). Auch ein "
            "Bruch (3/8), eine gemischte Zahl (2 3/4) oder Prozent (12{,}5 %, 2 1/2 %).")
            .replace(QStringLiteral("{,}"), QString::fromUcs4(&separator, 1));
    inp_Dezimalzahl->setToolTip(hint);
    inp_Dezimalzahl->setAccessibleDescription(hint);
}

TForm1::~TForm1() {
    QAccessible::removeActivationObserver(this);
}

void TForm1::cmd_berechnenClick() {
    platform::Application().Dispatch([this] {
        QByteArray text = inp_Dezimalzahl->text().toUtf8();
        const char32_t separator = platform::Application().DecimalSeparator();
        const core::FractionResult fraction =
            core::FractionOfText({text.data(), static_cast<std::size_t>(text.size())}, separator);
        if (fraction.zeroInput) {
            platform::ShowMessage(platform::Application().Title(), QStringLiteral("0 ist nicht."));
        }
        inp_zaehler->setText(QString::number(fraction.numerator));
        inp_nenner->setText(QString::number(fraction.denominator));
        ShowResult(std::move(text), separator, fraction);
    });
}

void TForm1::ShowResult(QByteArray text, char32_t decimalSeparator,
                        const core::FractionResult& fraction) {
    shown_ = ShownResult{.text = std::move(text),
                         .decimalSeparator = decimalSeparator,
                         .fraction = fraction,
                         .summary = QString()};
    if (QAccessible::isActive()) {
        DescribeResult();
    }
    act_rechenwegAnzeigen->setEnabled(true);
    act_bruchKopieren->setEnabled(true);
    OfferDecimal();
    if (rechenwegDialog_ != nullptr && rechenwegDialog_->isVisible()) {
        rechenwegDialog_->SetRechenweg(RechenwegText());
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

// The click's conversion again, from the text it read, which the result keeps.
core::Conversion TForm1::ShownConversion() const {
    const QByteArray& text = shown_->text;
    return core::ConvertText({text.data(), static_cast<std::size_t>(text.size())},
                             shown_->decimalSeparator);
}

QString TForm1::RechenwegText() const {
    if (!shown_) {
        return {};
    }
    QString joined;
    for (const std::string& line : words::RechenwegOf(ShownConversion())) {
        joined += FromUtf8(line) + u'\n';
    }
    joined.chop(1);
    return joined;
}

QString TForm1::Summary() {
    if (!shown_) {
        return {};
    }
    if (shown_->summary.isNull()) {
        shown_->summary = FromUtf8(words::SummaryOf(ShownConversion()));
    }
    return shown_->summary;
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
    rechenwegDialog_->SetRechenweg(RechenwegText());
    rechenwegDialog_->show();
    rechenwegDialog_->raise();
    rechenwegDialog_->activateWindow();
}

QString TForm1::FractionToCopy() const {
    return shown_ ? FromUtf8(words::WrittenFraction(shown_->fraction)) : QString();
}

void TForm1::act_bruchKopierenTriggered() const {
    const QString fraction = FractionToCopy();
    if (!fraction.isEmpty()) {
        QGuiApplication::clipboard()->setText(fraction);
    }
}

// A period too long for the clipboard is not offered; the entry says why.
void TForm1::OfferDecimal() {
    const std::uint64_t period =
        core::PeriodLengthsOf(static_cast<std::uint64_t>(shown_->fraction.denominator)).period;
    const bool fits = period <= kLongestCopiedPeriod;
    act_dezimalzahlKopieren->setEnabled(fits);
    act_dezimalzahlKopieren->setToolTip(
        fits ? QString()
             : QStringLiteral("Die Periode hat %1 Ziffern, zu viele für die Zwischenablage.")
                   .arg(period));
}

// Empty, too, where the period is too long for the clipboard.
QString TForm1::DecimalToCopy() const {
    if (!shown_) {
        return {};
    }
    return FromUtf8(words::CompleteDecimal(
        shown_->fraction, reading::EncodeUtf8(shown_->decimalSeparator), kLongestCopiedPeriod));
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

#include "ui/tform1.h"

#include "core/fraction_of_text.h"
#include "platform/application.h"
#include "platform/message_boxes.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : platform::TForm(parent) {
    setupUi(this);
    // uic applies the designed size but drops the position.
    SetOuterGeometry(QRect(QPoint(192, 107), size()));
    // Labels take the size of their text, as the form's font yields it.
    Label1->adjustSize();
    Label2->adjustSize();
    inp_Dezimalzahl->setFocus();
}

void TForm1::cmd_berechnenClick() {
    platform::Application().Dispatch([this] {
        const QByteArray text = inp_Dezimalzahl->text().toUtf8();
        const core::FractionResult fraction =
            core::FractionOfText({text.data(), static_cast<std::size_t>(text.size())},
                                 platform::Application().DecimalSeparator());
        if (fraction.zeroInput) {
            platform::ShowMessage(QStringLiteral("0 ist nicht."));
        }
        inp_zaehler->setText(QString::number(fraction.numerator));
        inp_nenner->setText(QString::number(fraction.denominator));
    });
}

#pragma once

#include <QString>
#include <QTest>

#include "ui/tform1.h"

// Types text into the input box, replacing what it held, and presses the button with the
// mouse.
inline void Convert(TForm1& form, const QString& text) {
    form.inp_Dezimalzahl->clear();
    QTest::keyClicks(form.inp_Dezimalzahl, text);
    QTest::mouseClick(form.cmd_berechnen, Qt::LeftButton);
}

// What the result boxes show, as "numerator/denominator".
inline QString Output(const TForm1& form) {
    return form.inp_zaehler->text() + u'/' + form.inp_nenner->text();
}

#pragma once

#include "platform/tform.h"
#include "ui_tform1.h"

// The main window: a decimal number on the left, its fraction on the right.
class TForm1 : public platform::TForm, private Ui::TForm1 {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls stay reachable for the window's tests, as fields of the form.
    using Ui::TForm1::cmd_berechnen;
    using Ui::TForm1::inp_Dezimalzahl;
    using Ui::TForm1::inp_nenner;
    using Ui::TForm1::inp_zaehler;
    using Ui::TForm1::Label1;
    using Ui::TForm1::Label2;

  public slots:
    // Bound to the button's click by name in tform1.ui.
    void cmd_berechnenClick();
};

// The main form, created at start-up.
extern TForm1* Form1;

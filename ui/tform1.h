#pragma once

#include <QByteArray>
#include <optional>

#include "core/fraction.h"
#include "platform/tform.h"
#include "ui_tform1.h"

class QLineEdit;
class TRechenwegDialog;

// The main window: a decimal number on the left, its fraction on the right.
class TForm1 : public platform::TForm, private Ui::TForm1 {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls stay reachable for the window's tests, as fields of the form.
    using Ui::TForm1::act_bruchKopieren;
    using Ui::TForm1::act_rechenwegAnzeigen;
    using Ui::TForm1::cmd_berechnen;
    using Ui::TForm1::inp_Dezimalzahl;
    using Ui::TForm1::inp_nenner;
    using Ui::TForm1::inp_zaehler;
    using Ui::TForm1::Label1;
    using Ui::TForm1::Label2;

    // The Rechenweg's window, once it was asked for.
    TRechenwegDialog* RechenwegDialog() const { return rechenwegDialog_; }

  public slots:
    // Bound by name in tform1.ui: the button's click, and the two actions that the result
    // boxes' context menus offer (the Rechenweg also on Ctrl+R).
    void cmd_berechnenClick();
    void act_rechenwegAnzeigenTriggered();
    void act_bruchKopierenTriggered();

  private:
    // The result the boxes show, and what its Rechenweg is built from when asked for.
    struct ShownResult {
        QByteArray text;  // UTF-8, as read from the input box
        char32_t decimalSeparator = U'.';
        core::FractionResult fraction;
    };

    void ShowResult(QByteArray text, char32_t decimalSeparator,
                    const core::FractionResult& fraction, const QString& summary);
    void ForgetResult();
    QString RechenwegText() const;
    void OpenResultMenu(QLineEdit* box, const QPoint& at);

    std::optional<ShownResult> shown_;
    TRechenwegDialog* rechenwegDialog_ = nullptr;  // a child of the form, made when first asked for
};

// The main form, created at start-up.
extern TForm1* Form1;

#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

#include "answer/click_answer.h"
#include "platform/tform.h"
#include "ui_tform1.h"

class QLineEdit;
class TRechenwegDialog;

// The main window: a decimal number on the left, its fraction on the right.
class TForm1 : public platform::TForm, private Ui::TForm1, private QAccessible::ActivationObserver {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    TForm1(TForm1&&) = delete;
    TForm1& operator=(TForm1&&) = delete;

    // Controls stay reachable for the window's tests, as fields of the form.
    using Ui::TForm1::act_bruchKopieren;
    using Ui::TForm1::act_dezimalzahlKopieren;
    using Ui::TForm1::act_rechenwegAnzeigen;
    using Ui::TForm1::cmd_berechnen;
    using Ui::TForm1::inp_Dezimalzahl;
    using Ui::TForm1::inp_nenner;
    using Ui::TForm1::inp_zaehler;
    using Ui::TForm1::Label1;
    using Ui::TForm1::Label2;

    // The Rechenweg's window, once it was asked for.
    TRechenwegDialog* RechenwegDialog() const { return rechenwegDialog_; }

    // The result the boxes show, for those who cannot see them: its summary
    // ("0,75 = 75/100 = 3/4"), its Rechenweg line by line, and what the copy actions put on
    // the clipboard. All empty while the boxes show no result of the tool's.
    QString Summary() const;
    QString RechenwegText() const;
    // The Rechenweg's line that names a checked answer's mistake, where one does.
    std::optional<int> MistakeLine() const;
    QString FractionToCopy() const;
    QString DecimalToCopy() const;

  signals:
    // The boxes show a new result, or no result of the tool's any more.
    void ResultChanged();

  public slots:
    // Bound by name in tform1.ui: the button's click, and the two actions that the result
    // boxes' context menus offer (the Rechenweg also on Ctrl+R).
    void cmd_berechnenClick();
    void act_rechenwegAnzeigenTriggered();
    void act_bruchKopierenTriggered() const;
    void act_dezimalzahlKopierenTriggered() const;

  protected:
    // The result boxes' tooltip: the summary, made when it is first shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowResult(answer::ClickAnswer answer);
    void ForgetResult();
    void ExplainInput();
    void OfferDecimal();
    // The summary as the result boxes' description, where a screen reader may read it.
    void DescribeResult();
    void accessibilityActiveChanged(bool active) override;
    void OpenResultMenu(QLineEdit* box, const QPoint& at);

    // The answer whose result the boxes show. Its Rechenweg and its summary are made when
    // they are asked for: the click pays for neither.
    std::optional<answer::ClickAnswer> shown_;
    TRechenwegDialog* rechenwegDialog_ = nullptr;  // a child of the form, made when first asked for
};

// The main form, created at start-up.
extern TForm1* Form1;

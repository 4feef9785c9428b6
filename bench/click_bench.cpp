// Time of one click's handler on the real form, and of opening its Rechenweg, offscreen
// unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QMessageBox>
#include <chrono>
#include <optional>

#include "platform/application.h"
#include "support/test_session.h"
#include "ui/tform1.h"
#include "ui/trechenwegdialog.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ClickHandler(benchmark::State& state, const QString& text, const QString& denominator) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(text);
    for (auto _ : state) {
        form.cmd_berechnenClick();
    }
    if (form.inp_nenner->text() != denominator) {
        state.SkipWithError("the handler did not convert the text");
    }
}
BENCHMARK_CAPTURE(BM_ClickHandler, plain, QStringLiteral("0,75"), QStringLiteral("4"))
    ->Unit(benchmark::kMicrosecond);
// The fraction with the longest period: the click names its decimal's period length, which
// number theory gives without writing the 2147483628 digits out.
BENCHMARK_CAPTURE(BM_ClickHandler, the_longest_period, QStringLiteral("1/2147483629"),
                  QStringLiteral("2147483629"))
    ->Unit(benchmark::kMicrosecond);

// Notes when a dialog of the given class first paints itself, then closes it.
class FirstPaintOf : public QObject {
  public:
    explicit FirstPaintOf(const char* dialogClass) : dialogClass_(dialogClass) {}

    const std::optional<Clock::time_point>& PaintedAt() const { return paintedAt_; }
    void Forget() { paintedAt_.reset(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->inherits(dialogClass_) && event->type() == QEvent::Paint &&
            dialog->isVisible() && !paintedAt_) {
            paintedAt_ = Clock::now();
            // By name: the analyser takes the functor form's queued call for a leak.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
        return false;
    }

  private:
    const char* dialogClass_;
    std::optional<Clock::time_point> paintedAt_;
};

// Gives the focus back to the form after a box, as closing the box does for the user, and
// to the button, as pressing it with the mouse does.
void ActivateUntimed(TForm1& window) {
    window.activateWindow();
    window.cmd_berechnen->setFocus();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (!window.isActiveWindow() && Clock::now() < deadline);
}

// A megabyte of the period of 1/7, with one digit changed at its end when the fraction is
// to be too large for 32 bits.
QString MegabytePeriod(bool tooLarge) {
    QString text = QStringLiteral("0,(") + QStringLiteral("142857").repeated(166'667);
    if (tooLarge) {
        text.back() = u'8';
    }
    return text + u')';
}

// A click on a megabyte of input that fails, until its error box has painted itself.
void BM_ClickToErrorBoxOnAMegabyte(benchmark::State& state, const QString& text) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(text);
    FirstPaintOf box("QMessageBox");
    qApp->installEventFilter(&box);
    for (auto _ : state) {
        ActivateUntimed(form);
        box.Forget();
        const Clock::time_point start = Clock::now();
        form.cmd_berechnenClick();
        state.SetIterationTime(std::chrono::duration<double>(*box.PaintedAt() - start).count());
    }
    qApp->removeEventFilter(&box);
}
BENCHMARK_CAPTURE(BM_ClickToErrorBoxOnAMegabyte, refused, QString(1'000'000, u'7') + u'x')
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickToErrorBoxOnAMegabyte, period_too_large, MegabytePeriod(true))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A click on a megabyte-long period, until its fraction stands in the boxes.
void BM_ClickOnAMegabytePeriod(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(MegabytePeriod(false));
    for (auto _ : state) {
        form.cmd_berechnenClick();
    }
    if (form.inp_nenner->text() != QStringLiteral("7")) {
        state.SkipWithError("the handler did not find 1/7");
    }
}
BENCHMARK(BM_ClickOnAMegabytePeriod)->Unit(benchmark::kMillisecond);

// Ctrl+R on a result: its Rechenweg built from the text, and its dialog shown until it has
// painted itself.
void BM_RechenwegOf(benchmark::State& state, const QString& text, const QString& result) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(text);
    form.cmd_berechnenClick();
    FirstPaintOf dialog("TRechenwegDialog");
    qApp->installEventFilter(&dialog);
    for (auto _ : state) {
        ActivateUntimed(form);
        dialog.Forget();
        const Clock::time_point start = Clock::now();
        form.act_rechenwegAnzeigen->trigger();
        while (!dialog.PaintedAt()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.SetIterationTime(std::chrono::duration<double>(*dialog.PaintedAt() - start).count());
    }
    qApp->removeEventFilter(&dialog);
    const QString steps = form.RechenwegDialog()->Rechenweg();
    if (!steps.contains(QStringLiteral("Ergebnis: ")) || !steps.contains(result)) {
        state.SkipWithError("the Rechenweg does not give the result");
    }
}
BENCHMARK_CAPTURE(BM_RechenwegOf, a_megabyte_period, MegabytePeriod(false), QStringLiteral("1/7"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RechenwegOf, the_longest_period, QStringLiteral("1/2147483629"),
                  QStringLiteral("1/2147483629"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    PrepareTestSession();
    platform::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

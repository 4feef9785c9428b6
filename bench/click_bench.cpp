// Time of one click's handler on the real form, offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QMessageBox>
#include <chrono>

#include "platform/application.h"
#include "ui/tform1.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ClickHandler(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(QStringLiteral("0,75"));
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        form.cmd_berechnenClick();
    }
    if (form.inp_nenner->text() != QStringLiteral("4")) {
        state.SkipWithError("the handler did not convert 0,75");
    }
}
BENCHMARK(BM_ClickHandler)->Unit(benchmark::kMicrosecond);

// Notes when a message box first paints itself, then closes it.
class FirstPaintOfABox : public QObject {
  public:
    Clock::time_point paintedAt;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Paint && box->isVisible()) {
            paintedAt = Clock::now();
            // By name: the analyser takes the functor form's queued call for a leak.
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        }
        return false;
    }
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

// A click on a megabyte of refused input, until its error box has painted itself.
void BM_ClickToErrorBoxOnAMegabyte(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(QString(1'000'000, u'7') + u'x');
    FirstPaintOfABox box;
    qApp->installEventFilter(&box);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        ActivateUntimed(form);
        const Clock::time_point start = Clock::now();
        form.cmd_berechnenClick();
        state.SetIterationTime(std::chrono::duration<double>(box.paintedAt - start).count());
    }
    qApp->removeEventFilter(&box);
}
BENCHMARK(BM_ClickToErrorBoxOnAMegabyte)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

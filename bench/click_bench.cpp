// Time of one click's handler on the real form, offscreen.

#include <benchmark/benchmark.h>

#include "platform/application.h"
#include "ui/tform1.h"

namespace {

void BM_ClickHandler(benchmark::State& state) {
    TForm1 form;
    form.show();
    form.inp_Dezimalzahl->setText(QStringLiteral("0,75"));
    for (auto _ : state) {
        form.cmd_berechnenClick();
    }
    if (form.inp_nenner->text() != QStringLiteral("4")) {
        state.SkipWithError("the handler did not convert 0,75");
    }
}
BENCHMARK(BM_ClickHandler)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "de_DE.UTF-8");
    platform::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One Setting and a whole run of the animation, as the program draws them but without the waits
// for the timer: what a step costs against the 20 ms period of the fastest pace.

#include "benchcounters.h"
#include "scene.h"

#include <benchmark/benchmark.h>

namespace {

// The control panel's initial fields: world window -7..7, view angles 30 and 35, segment
// (3,-3,-5)-(3,3,5).
void Setting(TViewState& view) {
    double alfa = 0, beta = 0;
    scene::Setting(view, alfa, beta, scene::TFieldTexts{});
}

void Run(TViewState& view) {
    const TMatrix4 step = scene::StepMatrix(scene::TAxis::Z);
    for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
}

void SettingAndRun(benchmark::State& state) {
    TViewState view;
    view.SetImageSize(500, 500);
    for (auto _ : state) {
        Setting(view);
        Run(view);
        benchmark::ClobberMemory();
    }
    // Setting's work is spread over the 80 steps: the figure is what a step costs at most.
    SetTimePer(state, "per_step", RotationStepCount);
}

// The steps alone, from the scene Setting left, without its fill of the surface.
void RunOnly(benchmark::State& state) {
    TViewState view;
    view.SetImageSize(500, 500);
    Setting(view);
    const TVector4 a = view.A, b = view.B;
    for (auto _ : state) {
        view.A = a;
        view.B = b;
        Run(view);
        benchmark::ClobberMemory();
    }
    SetTimePer(state, "per_step", RotationStepCount);
}

BENCHMARK(SettingAndRun)->Name("Trace/setting_and_run")->Apply(Timed);
BENCHMARK(RunOnly)->Name("Trace/run_only")->Apply(Timed);

} // namespace

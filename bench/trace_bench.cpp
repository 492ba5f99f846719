// One Setting and a whole run of the animation, as the program draws them but without the waits
// for the timer: what a step costs against the 20 ms period of the fastest pace.

#include "benchcounters.h"
#include "viewstate.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint8_t kOn = 255, kOff = 0;

// The default scene: world window -7..7, view angles 30 and 35, segment (3,-3,-5)-(3,3,5).
void Setting(TViewState& view) {
    view.X1 = -7, view.X2 = 7, view.Y1 = -7, view.Y2 = 7;
    view.A = {3, -3, -5, 0};
    view.B = {3, 3, 5, 0};
    view.SetWorld(view.X1, view.X2, view.Y1, view.Y2);
    view.FillImage(kOn, kOn, kOn);
    view.SetView(30, 35);
    view.Work1 = {0.8 * view.X2, 0, 0, 0};
    view.Work2 = {0, 0.8 * view.Y2, 0, 0};
    view.Work3 = {0, 0, 0.8 * view.X2, 0};
    view.Origin = {0, 0, 0, 0};
    view.DrawSegment(view.Origin, view.Work1, kOff, kOff, kOn);
    view.DrawSegment(view.Origin, view.Work2, kOff, kOff, kOn);
    view.DrawSegment(view.Origin, view.Work3, kOff, kOff, kOn);
    view.DrawSegment(view.A, view.B, kOn, kOff, kOff);
}

void Run(TViewState& view) {
    const TMatrix4 step = TViewState::RotationZ(RotationStep);
    for (int k = 0; k < RotationStepCount; ++k) {
        TViewState::TransformPoint(view.A, step, view.Work1);
        TViewState::TransformPoint(view.B, step, view.Work2);
        view.DrawSegment(view.Work1, view.Work2, kOn, kOff, kOff);
        view.A = view.Work1;
        view.B = view.Work2;
    }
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

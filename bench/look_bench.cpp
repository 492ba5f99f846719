// Looking around: the remembered picture drawn again in another view (TLookAround::Show: a
// fresh picture, the axes, every remembered segment, then the swap), after one run and after
// 32 nested runs (32 x 80 segments), against a frame of 16 ms. Peer: the same picture drawn
// afresh the only way there was before, Setting and the same runs (without their waits).

#include "benchcounters.h"
#include "lookaround.h"
#include "scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Setting with the initial fields, then `runs` whole runs, the axes taking turns.
void SettingAndRuns(TViewState& view, const scene::TFieldTexts& texts, int runs) {
    double alfa = 0, beta = 0;
    scene::Setting(view, alfa, beta, texts);
    for (int r = 0; r < runs; ++r) {
        const TMatrix4 step = scene::StepMatrix(scene::TAxis(r % 3));
        for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
    }
}

void Redraw(benchmark::State& state) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    scene::TFieldTexts texts;
    SettingAndRuns(view, texts, static_cast<int>(state.range(0)));
    scene::TLookAround look;
    double alfa = 0, beta = 0;
    // Two views in turn, each a real change.
    scene::TFieldTexts views[2] = {texts, texts};
    views[1].Alfa = "40.00";
    int next = 0;
    for (auto _ : state) {
        if (!look.Show(view, alfa, beta, texts, views[next])) std::abort();
        next ^= 1;
        benchmark::ClobberMemory();
    }
    SetTimePer(state, "per_redraw", 1);
}

void SettingAndRunsAfresh(benchmark::State& state) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    const scene::TFieldTexts texts;
    for (auto _ : state) {
        SettingAndRuns(view, texts, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
    SetTimePer(state, "per_redraw", 1);
}

BENCHMARK(Redraw)->Name("Look/redraw")->Arg(1)->Arg(32)->Apply(Timed);
BENCHMARK(SettingAndRunsAfresh)->Name("Look/setting_and_runs")->Arg(1)->Arg(32)->Apply(Timed);

} // namespace

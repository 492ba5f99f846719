// Timing of the core's drawing as the web edition uses it, built natively and for WebAssembly,
// so that both run the same loops: DrawLine over a fan of 500-pixel lines, a whole Setting with
// the 80 steps of a run (no waits), a Setting that faults, caught, and the picture drawn again
// in another view after one run and after 32. Each figure is the fastest
// of several repetitions, since other work on the machine only ever adds time. Prints one
// "name value unit" line a figure.
#include "floatfault.h"
#include "linerasteriser.h"
#include "lookaround.h"
#include "scene.h"
#include "viewstate.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per call of `work`, the fastest of `repetitions` batches of at least 0.2 s each.
template <class TWork> double FastestSeconds(TWork work, int repetitions) {
    int calls = 1;
    double best = 1e300;
    for (int r = 0; r < repetitions;) {
        const auto start = Clock::now();
        for (int k = 0; k < calls; ++k) work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (seconds < 0.2) {
            calls *= 2;
            continue;
        }
        best = std::min(best, seconds / calls);
        ++r;
    }
    return best;
}

std::uint32_t checksum = 0; // keeps the work observable

} // namespace

int main() {
    TPixelSurface surface;
    surface.Reset(500, 500);
    // 500 lines of 500 pixels each, every slope from one diagonal to the other.
    const double fan = FastestSeconds(
        [&] {
            for (std::int32_t k = 0; k < 500; ++k) {
                DrawLine(surface, TPixel{0, k}, TPixel{499, 499 - k}, 255, 0, 0);
            }
            checksum += surface.Row(250)[752];
        },
        5);
    std::printf("drawline_fan_per_pixel %.4f ns\n", fan / (500.0 * 500.0) * 1e9);

    TViewState view;
    view.SetImageSize(500, 500);
    const scene::TFieldTexts texts;
    const TMatrix4 step = scene::StepMatrix(scene::TAxis::Z);
    double alfa = 0, beta = 0;
    const double run = FastestSeconds(
        [&] {
            scene::Setting(view, alfa, beta, texts);
            for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
            checksum += view.Surface.Row(419)[3 * 104];
        },
        5);
    std::printf("setting_and_80_steps %.2f us\n", run * 1e6);

    // A fault and its handling: a Setting with a vertical angle of 0 divides by zero in SetView,
    // after the fields are read and the surface is cleared.
    scene::TFieldTexts level = texts;
    level.Beta = std::string(1, '0');
    const double fault = FastestSeconds(
        [&] {
            try {
                scene::Setting(view, alfa, beta, level);
            } catch (const EFloatFault& caught) {
                checksum += static_cast<std::uint32_t>(caught.Kind());
            }
        },
        5);
    std::printf("setting_with_fault %.2f us\n", fault * 1e6);
    // Looking around: the remembered picture drawn again in another view, after one run and
    // after 32 runs (32 x 80 segments), two views in turn so that each call really draws.
    for (const int runs : {1, 32}) {
        scene::Setting(view, alfa, beta, texts);
        for (int r = 0; r < runs; ++r) {
            const TMatrix4 turn = scene::StepMatrix(scene::TAxis(r % 3));
            for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, turn);
        }
        scene::TLookAround look;
        scene::TFieldTexts shown = texts;
        scene::TFieldTexts views[2] = {texts, texts};
        views[1].Alfa = "40.00";
        int next = 0;
        const double redraw = FastestSeconds(
            [&] {
                checksum += look.Show(view, alfa, beta, shown, views[next]) ? 1 : 0;
                next ^= 1;
                checksum += view.Surface.Row(250)[750];
            },
            5);
        std::printf("redraw_%d_runs %.2f us\n", runs, redraw * 1e6);
    }
    std::printf("checksum %u\n", checksum);
    return 0;
}

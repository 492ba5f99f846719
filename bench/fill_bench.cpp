// FillImage against memset of the same 750,000 bytes: white, where the fill is a plain byte
// fill, and red, whose three different bytes per pixel memset cannot write at all.

#include "benchcounters.h"
#include "pixelsurface.h"
#include "scene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

using scene::kPictureSize;

namespace {

constexpr double kPixels = double{kPictureSize} * kPictureSize;
constexpr std::size_t kBytes =
    std::size_t{kPictureSize} * kPictureSize * TPixelSurface::kBytesPerPixel;

void Figures(benchmark::State& state) {
    SetTimePer(state, "per_px", kPixels);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kBytes));
}

void CoreFill(benchmark::State& state, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    TPixelSurface surface;
    surface.Reset(kPictureSize, kPictureSize);
    for (auto _ : state) {
        surface.Fill(red, green, blue);
        benchmark::ClobberMemory();
    }
    Figures(state);
}

void Memset(benchmark::State& state, int value) {
    std::vector<std::uint8_t> bytes(kBytes);
    for (auto _ : state) {
        std::memset(bytes.data(), value, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    Figures(state);
}

BENCHMARK_CAPTURE(CoreFill, white, 255, 255, 255)->Name("FillImage/white/core")->Apply(Timed);
BENCHMARK_CAPTURE(Memset, white, 255)->Name("FillImage/white/memset")->Apply(Timed);
BENCHMARK_CAPTURE(CoreFill, red, 255, 0, 0)->Name("FillImage/red/core")->Apply(Timed);
BENCHMARK_CAPTURE(Memset, red, 0)->Name("FillImage/red/memset")->Apply(Timed);

} // namespace

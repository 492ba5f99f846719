// DrawLine against its peers: QPainter drawing the same aliased one-pixel lines on a 32-bit and
// on a 24-bit image, and the limit, writing the very same pixels from a precomputed address list.

#include "benchcounters.h"
#include "linerasteriser.h"
#include "pixelsurface.h"
#include "referenceline.h"
#include "scene.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using scene::kPictureSize;

namespace {

constexpr std::uint8_t kRed = 255, kGreen = 0, kBlue = 0;

using TLine = std::pair<TPixel, TPixel>;

struct TLineCase {
    std::string name;
    std::vector<TLine> lines; // drawn in this order, ends in this order
};

// Each long line is drawn from both ends, so the swap of the ends is part of the figure.
TLineCase BothWays(std::string name, TPixel P, TPixel Q) {
    return {std::move(name), {{P, Q}, {Q, P}}};
}

// 500 lines of 500 pixels each from the two left corners to every fourth pixel of the far edges:
// all slopes, rows going both ways; the lines of the lower corner are drawn towards it.
TLineCase Fan() {
    TLineCase fan{"fan500", {}};
    const std::int32_t last = kPictureSize - 1;
    for (std::int32_t k = 0; k < kPictureSize; k += 4) {
        const TLine fromTop[] = {{{0, 0}, {last, k}}, {{0, 0}, {k, last}}};
        const TLine fromBottom[] = {{{0, last}, {last, last - k}}, {{0, last}, {k, 0}}};
        for (const TLine& line : fromTop) fan.lines.push_back(line);
        for (const TLine& line : fromBottom) fan.lines.push_back({line.second, line.first});
    }
    return fan;
}

std::vector<TLineCase> LineCases() {
    const std::int32_t last = kPictureSize - 1;
    return {
        BothWays("horizontal", {0, 250}, {last, 250}),
        BothWays("vertical", {250, 0}, {250, last}),
        BothWays("diagonal_down", {0, 0}, {last, last}),
        BothWays("diagonal_up", {0, last}, {last, 0}),
        BothWays("steep_down", {125, 0}, {374, last}),
        BothWays("steep_up", {125, last}, {374, 0}),
        BothWays("shallow_down", {0, 125}, {last, 374}),
        BothWays("shallow_up", {0, 374}, {last, 125}),
        Fan(),
    };
}

std::int64_t PixelCount(const std::vector<TLine>& lines) {
    std::int64_t count = 0;
    for (const auto& [P, Q] : lines)
        count += std::max(std::abs(Q.x - P.x), std::abs(Q.y - P.y)) + 1;
    return count;
}

void CoreDrawLine(benchmark::State& state, const TLineCase& lineCase) {
    TPixelSurface surface;
    surface.Reset(kPictureSize, kPictureSize);
    for (auto _ : state) {
        for (const auto& [P, Q] : lineCase.lines) DrawLine(surface, P, Q, kRed, kGreen, kBlue);
        benchmark::ClobberMemory();
    }
    SetTimePer(state, "per_px", static_cast<double>(PixelCount(lineCase.lines)));
}

void AddressList(benchmark::State& state, const TLineCase& lineCase) {
    TPixelSurface surface;
    surface.Reset(kPictureSize, kPictureSize);
    std::vector<std::uint8_t*> addresses;
    for (const auto& [P, Q] : lineCase.lines) {
        for (TPixel pixel : ReferenceLinePixels(P, Q)) {
            addresses.push_back(surface.Row(pixel.y) + pixel.x * TPixelSurface::kBytesPerPixel);
        }
    }
    // The limit is only a limit if it writes exactly what DrawLine writes.
    TPixelSurface drawn;
    drawn.Reset(kPictureSize, kPictureSize);
    for (const auto& [P, Q] : lineCase.lines) DrawLine(drawn, P, Q, kRed, kGreen, kBlue);
    for (std::uint8_t* pixel : addresses) pixel[0] = kBlue, pixel[1] = kGreen, pixel[2] = kRed;
    for (std::int32_t r = 0; r < kPictureSize; ++r) {
        if (!std::equal(drawn.Row(r), drawn.Row(r) + drawn.Stride(), surface.Row(r))) {
            state.SkipWithError("the address list differs from what DrawLine writes");
            return;
        }
    }

    // Colour bytes the compiler cannot see, so that it keeps three byte stores per pixel as
    // DrawLine must, instead of merging known constants into wider stores.
    std::uint8_t blue = kBlue, green = kGreen, red = kRed;
    benchmark::DoNotOptimize(blue);
    benchmark::DoNotOptimize(green);
    benchmark::DoNotOptimize(red);
    for (auto _ : state) {
        for (std::uint8_t* pixel : addresses) pixel[0] = blue, pixel[1] = green, pixel[2] = red;
        benchmark::ClobberMemory();
    }
    SetTimePer(state, "per_px", static_cast<double>(addresses.size()));
}

// QPainter may settle ties and ends differently; its figure is per pixel it really writes.
std::int64_t PixelsPaintedBy(QImage::Format format, const std::vector<TLine>& lines) {
    std::int64_t count = 0;
    const QColor red(kRed, kGreen, kBlue);
    for (const auto& [P, Q] : lines) {
        QImage image(kPictureSize, kPictureSize, format);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(red, 1));
            painter.drawLine(P.x, P.y, Q.x, Q.y);
        }
        // Only the rectangle of the ends, one pixel wider, can hold the line.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const int top = std::max(std::min(P.y, Q.y) - 1, 0);
        const int bottom = std::min(std::max(P.y, Q.y) + 1, kPictureSize - 1);
        const int left = std::max(std::min(P.x, Q.x) - 1, 0);
        const int right = std::min(std::max(P.x, Q.x) + 1, kPictureSize - 1);
        for (int y = top; y <= bottom; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = left; x <= right; ++x) count += row[x] == red.rgb() ? 1 : 0;
        }
    }
    return count;
}

void QPainterDrawLine(benchmark::State& state, const TLineCase& lineCase, QImage::Format format,
                      std::shared_ptr<std::int64_t> paintedPixels) {
    if (*paintedPixels == 0) *paintedPixels = PixelsPaintedBy(format, lineCase.lines);
    QImage image(kPictureSize, kPictureSize, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(kRed, kGreen, kBlue), 1));
    for (auto _ : state) {
        for (const auto& [P, Q] : lineCase.lines) painter.drawLine(P.x, P.y, Q.x, Q.y);
        benchmark::ClobberMemory();
    }
    painter.end();
    SetTimePer(state, "per_px", static_cast<double>(*paintedPixels));
    state.counters["px_vs_core"] =
        static_cast<double>(*paintedPixels) / static_cast<double>(PixelCount(lineCase.lines));
}

// Registered by hand so that each kind of line has its peers next to it in the output.
const bool registered = [] {
    for (const TLineCase& lineCase : LineCases()) {
        const std::string prefix = "DrawLine/" + lineCase.name + "/";
        benchmark::RegisterBenchmark((prefix + "core").c_str(), CoreDrawLine, lineCase)
            ->Apply(Timed);
        benchmark::RegisterBenchmark((prefix + "addresses").c_str(), AddressList, lineCase)
            ->Apply(Timed);
        benchmark::RegisterBenchmark((prefix + "qpainter_rgb32").c_str(), QPainterDrawLine,
                                     lineCase, QImage::Format_RGB32,
                                     std::make_shared<std::int64_t>(0))
            ->Apply(Timed);
        benchmark::RegisterBenchmark((prefix + "qpainter_bgr888").c_str(), QPainterDrawLine,
                                     lineCase, QImage::Format_BGR888,
                                     std::make_shared<std::int64_t>(0))
            ->Apply(Timed);
    }
    return true;
}();

} // namespace

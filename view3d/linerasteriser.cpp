#include "linerasteriser.h"

#include <algorithm>
#include <cstddef>
#include <utility>

void DrawLine(TPixelSurface& surface, TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
              std::uint8_t blue) {
    if (!surface.Contains(P.x, P.y) || !surface.Contains(Q.x, Q.y)) return;
    if (Q.x < P.x) std::swap(P, Q);

    const std::int32_t dx = Q.x - P.x;
    const std::int32_t dy = Q.y - P.y;
    const std::int32_t ady = dy < 0 ? -dy : dy;
    const std::ptrdiff_t rowStep = dy < 0 ? -surface.Stride() : surface.Stride();
    const std::ptrdiff_t columnStep = TPixelSurface::kBytesPerPixel;

    // Columns are the major axis when dx >= |dy|; the major coordinate moves at every step.
    const bool shallow = dx >= ady;
    const std::int32_t major = shallow ? dx : ady;
    const std::int32_t minor = shallow ? ady : dx;
    const std::ptrdiff_t majorStep = shallow ? columnStep : rowStep;
    const std::ptrdiff_t minorStep = shallow ? rowStep : columnStep;

    surface.MarkChanged({P.x, dy < 0 ? Q.y : P.y, Q.x, dy < 0 ? P.y : Q.y});
    std::uint8_t* pixel = surface.Row(P.y) + std::ptrdiff_t{P.x} * columnStep;
    pixel[0] = blue, pixel[1] = green, pixel[2] = red;
    std::int32_t d = 2 * minor - major;
    for (std::int32_t k = 0; k < major; ++k) {
        pixel += majorStep;
        if (d > 0) {
            pixel += minorStep;
            d += 2 * (minor - major);
        } else {
            d += 2 * minor;
        }
        pixel[0] = blue, pixel[1] = green, pixel[2] = red;
    }
}

namespace {

// Differences of two 32-bit coordinates reach 2^32, and the products of the closed forms 2^67.
using TWide = __int128;

// The steps t >= 0 for which start + sign * t lies in [0, size): [first, last], empty when
// first > last.
struct TStepRange {
    std::int64_t first, last;
};

TStepRange OnSurface(std::int64_t start, int sign, std::int64_t size) {
    if (sign > 0) return {std::max<std::int64_t>(0, -start), size - 1 - start};
    return {std::max<std::int64_t>(0, start - (size - 1)), start};
}

// The largest integer not above a / b, b > 0.
TWide FloorDiv(TWide a, TWide b) {
    const TWide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

bool DrawLineToEdge(TPixelSurface& surface, TPixel P, TPixel Q, std::uint8_t red,
                    std::uint8_t green, std::uint8_t blue) {
    if (surface.Width() <= 0 || surface.Height() <= 0) return false;
    if (Q.x < P.x) std::swap(P, Q);

    const std::int64_t dx = std::int64_t{Q.x} - P.x;
    const std::int64_t dy = std::int64_t{Q.y} - P.y;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int rowSign = dy < 0 ? -1 : 1;

    // The same rule as DrawLine: after k of the M major steps the minor coordinate has moved
    // n(k) = ceil((2mk - M) / 2M) times, the exact position km/M rounded with ties towards the
    // start; so d before step k + 1 is 2m(k + 1) - M - 2M n(k).
    const bool shallow = dx >= ady;
    const std::int64_t M = shallow ? dx : ady;
    const std::int64_t m = shallow ? ady : dx;
    const std::int64_t majorStart = shallow ? P.x : P.y;
    const std::int64_t minorStart = shallow ? P.y : P.x;
    const int majorSign = shallow ? 1 : rowSign;
    const int minorSign = shallow ? rowSign : 1;
    const std::int64_t majorSize = shallow ? surface.Width() : surface.Height();
    const std::int64_t minorSize = shallow ? surface.Height() : surface.Width();

    // Steps whose major coordinate is on the surface.
    const TStepRange major = OnSurface(majorStart, majorSign, majorSize);
    TWide first = major.first;
    TWide last = std::min(major.last, M);
    // Minor moves that keep it on the surface; n(k) never falls, so they are a range of steps.
    const TStepRange moves = OnSurface(minorStart, minorSign, minorSize);
    if (moves.first > moves.last) return false;
    if (m == 0) {
        if (moves.first > 0) return false;
    } else {
        // n(k) >= a  <=>  2mk > 2Ma - M;  n(k) <= b  <=>  2mk <= 2Mb + M.
        if (moves.first > 0) {
            first = std::max(first, FloorDiv(2 * TWide{M} * moves.first - M, 2 * TWide{m}) + 1);
        }
        last = std::min(last, FloorDiv(2 * TWide{M} * moves.last + M, 2 * TWide{m}));
    }
    if (first > last) return false;

    // The first on-surface step and its decision value; from there on, DrawLine's own loop, whose
    // major coordinate stays within the surface, so at most its width or height of steps.
    const std::int64_t moved =
        M == 0 ? 0
               : static_cast<std::int64_t>(
                     FloorDiv(2 * TWide{m} * first - M + 2 * TWide{M} - 1, 2 * TWide{M}));
    std::int64_t d =
        static_cast<std::int64_t>(2 * TWide{m} * (first + 1) - M - 2 * TWide{M} * moved);
    const std::int64_t steps = static_cast<std::int64_t>(last - first);
    std::int64_t majorAt = majorStart + majorSign * static_cast<std::int64_t>(first);
    std::int64_t minorAt = minorStart + minorSign * moved;

    const std::ptrdiff_t rowStep = dy < 0 ? -surface.Stride() : surface.Stride();
    const std::ptrdiff_t columnStep = TPixelSurface::kBytesPerPixel;
    const std::ptrdiff_t majorStep = shallow ? columnStep : rowStep;
    const std::ptrdiff_t minorStep = shallow ? rowStep : columnStep;
    const auto column = [&](std::int64_t majorC, std::int64_t minorC) {
        return static_cast<std::int32_t>(shallow ? majorC : minorC);
    };
    const auto row = [&](std::int64_t majorC, std::int64_t minorC) {
        return static_cast<std::int32_t>(shallow ? minorC : majorC);
    };
    const TPixel start{column(majorAt, minorAt), row(majorAt, minorAt)};

    std::uint8_t* pixel = surface.Row(start.y) + std::ptrdiff_t{start.x} * columnStep;
    pixel[0] = blue, pixel[1] = green, pixel[2] = red;
    for (std::int64_t k = 0; k < steps; ++k) {
        pixel += majorStep;
        if (d > 0) {
            pixel += minorStep;
            minorAt += minorSign;
            d += 2 * (m - M);
        } else {
            d += 2 * m;
        }
        pixel[0] = blue, pixel[1] = green, pixel[2] = red;
    }
    majorAt += majorSign * steps;
    const TPixel end{column(majorAt, minorAt), row(majorAt, minorAt)};
    surface.MarkChanged({std::min(start.x, end.x), std::min(start.y, end.y),
                         std::max(start.x, end.x), std::max(start.y, end.y)});
    return true;
}

// Arbitrary end points and colours into DrawLine on a small and on the full-size surface. A line
// with an end off the surface changes nothing; any other changes exactly the pixels of the
// nine-case rule, max(|dx|, |dy|) + 1 of them, in both orders of its ends. And DrawLineToEdge
// against a walk of the whole line. Writes outside the
// surface's buffer are caught by AddressSanitizer.
#include "fuzzinput.h"
#include "geometry.h"
#include "linerasteriser.h"
#include "pixelsurface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct TColour {
    std::uint8_t red, green, blue;
};

// The table of cases as written: ends ordered by column, then one loop per case.
std::vector<TPixel> ReferenceLine(TPixel P, TPixel Q) {
    if (Q.x < P.x) std::swap(P, Q);
    const std::int32_t x0 = P.x, y0 = P.y;
    const std::int32_t dx = Q.x - P.x, dy = Q.y - P.y;
    std::vector<TPixel> pixels{P};
    // Cases 6 to 9: the major coordinate moves at every step, the minor one when d > 0.
    auto decide = [&](std::int32_t M, std::int32_t m, int columnPerMajor, int rowPerMajor,
                      int columnPerMinor, int rowPerMinor) {
        std::int32_t x = x0, y = y0, d = 2 * m - M;
        for (std::int32_t k = 0; k < M; ++k) {
            x += columnPerMajor, y += rowPerMajor;
            if (d > 0) {
                x += columnPerMinor, y += rowPerMinor;
                d += 2 * (m - M);
            } else {
                d += 2 * m;
            }
            pixels.push_back({x, y});
        }
    };
    if (dx == 0 && dy > 0) {
        for (std::int32_t k = 1; k <= dy; ++k) pixels.push_back({x0, y0 + k});
    } else if (dx == 0) {
        for (std::int32_t k = 1; k <= -dy; ++k) pixels.push_back({x0, y0 - k});
    } else if (dy == 0) {
        for (std::int32_t k = 1; k <= dx; ++k) pixels.push_back({x0 + k, y0});
    } else if (dy == dx) {
        for (std::int32_t k = 1; k <= dx; ++k) pixels.push_back({x0 + k, y0 + k});
    } else if (dy == -dx) {
        for (std::int32_t k = 1; k <= dx; ++k) pixels.push_back({x0 + k, y0 - k});
    } else if (dy > dx) {
        decide(dy, dx, 0, 1, 1, 0);
    } else if (dy > 0) {
        decide(dx, dy, 1, 0, 0, 1);
    } else if (-dy > dx) {
        decide(-dy, dx, 0, -1, 1, 0);
    } else {
        decide(dx, -dy, 1, 0, 0, -1);
    }
    return pixels;
}

// Draws P to Q on a surface of background colour and compares it, row by row, with `picture`:
// the same background with the expected pixels painted.
void CheckOneOrder(TPixelSurface& surface, const TPixelSurface& picture, TPixel P, TPixel Q,
                   TColour line, TColour background) {
    surface.Fill(background.red, background.green, background.blue);
    DrawLine(surface, P, Q, line.red, line.green, line.blue);
    for (std::int32_t row = 0; row < surface.Height(); ++row) {
        FUZZ_CHECK(std::memcmp(surface.Row(row), picture.Row(row),
                               static_cast<std::size_t>(surface.Stride())) == 0);
    }
}

// Up to the edge: the whole line walked step by step in 64-bit arithmetic, its pixels on the
// surface painted into `picture`, then DrawLineToEdge in both orders compared with it.
void CheckToEdge(TPixelSurface& surface, TPixelSurface& picture, TPixel P, TPixel Q, TColour line,
                 TColour background) {
    picture.Fill(background.red, background.green, background.blue);
    TPixel from = P, to = Q;
    if (to.x < from.x) std::swap(from, to);
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t ady = std::abs(dy), rowStep = dy < 0 ? -1 : 1;
    const bool shallow = dx >= ady;
    const std::int64_t M = shallow ? dx : ady, m = shallow ? ady : dx;
    std::int64_t x = from.x, y = from.y, d = 2 * m - M;
    for (std::int64_t k = 0;; ++k) {
        if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
            std::uint8_t* bytes = picture.Row(static_cast<std::int32_t>(y)) + 3 * x;
            bytes[0] = line.blue, bytes[1] = line.green, bytes[2] = line.red;
        }
        if (k == M) break;
        const bool minor = d > 0;
        d += minor ? 2 * (m - M) : 2 * m;
        if (shallow || minor) ++x;
        if (!shallow || minor) y += rowStep;
    }
    for (const bool reversed : {false, true}) {
        surface.Fill(background.red, background.green, background.blue);
        DrawLineToEdge(surface, reversed ? Q : P, reversed ? P : Q, line.red, line.green,
                       line.blue);
        for (std::int32_t row = 0; row < surface.Height(); ++row) {
            FUZZ_CHECK(std::memcmp(surface.Row(row), picture.Row(row),
                                   static_cast<std::size_t>(surface.Stride())) == 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each size has a surface to draw on and one holding the expected picture.
    static TPixelSurface small, smallPicture, large, largePicture;
    if (large.Width() == 0) {
        small.Reset(37, 23), smallPicture.Reset(37, 23);
        large.Reset(500, 500), largePicture.Reset(500, 500);
    }

    TFuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    TPixelSurface& surface = mode & 1 ? large : small;
    TPixelSurface& picture = mode & 1 ? largePicture : smallPicture;
    TPixel P{input.Int32(), input.Int32()};
    TPixel Q{input.Int32(), input.Int32()};
    if (mode & 4) {
        // Up to the edge, ends within a band of four surfaces around it, so that the walk that
        // checks it stays short.
        auto band = [](std::int32_t v, std::int32_t extent) {
            const std::int64_t span = 9 * std::int64_t{extent};
            return static_cast<std::int32_t>(((std::int64_t{v} % span) + span) % span -
                                             4 * std::int64_t{extent});
        };
        P = {band(P.x, surface.Width()), band(P.y, surface.Height())};
        Q = {band(Q.x, surface.Width()), band(Q.y, surface.Height())};
        const TColour line{input.Byte(), input.Byte(), input.Byte()};
        const TColour background{static_cast<std::uint8_t>(~line.red), line.green, line.blue};
        CheckToEdge(surface, picture, P, Q, line, background);
        return 0;
    }
    if (mode & 2) {
        // Folded to one pixel beyond each edge, so that most lines land on the surface.
        auto fold = [](std::int32_t v, std::int32_t extent) {
            const std::int64_t span = std::int64_t{extent} + 3;
            return static_cast<std::int32_t>(((std::int64_t{v} % span) + span) % span - 1);
        };
        P = {fold(P.x, surface.Width()), fold(P.y, surface.Height())};
        Q = {fold(Q.x, surface.Width()), fold(Q.y, surface.Height())};
    }
    const TColour line{input.Byte(), input.Byte(), input.Byte()};
    const TColour background{static_cast<std::uint8_t>(~line.red), line.green, line.blue};

    picture.Fill(background.red, background.green, background.blue);
    if (surface.Contains(P.x, P.y) && surface.Contains(Q.x, Q.y)) {
        const std::vector<TPixel> expected = ReferenceLine(P, Q);
        const std::int64_t dx = std::abs(std::int64_t{Q.x} - P.x);
        const std::int64_t dy = std::abs(std::int64_t{Q.y} - P.y);
        FUZZ_CHECK(expected.size() == static_cast<std::size_t>(std::max(dx, dy) + 1));
        FUZZ_CHECK(expected.back() == (Q.x < P.x ? P : Q)); // the rule itself ends at the far end
        for (const TPixel& p : expected) {
            FUZZ_CHECK(picture.Contains(p.x, p.y));
            std::uint8_t* bytes = picture.Row(p.y) + 3 * std::ptrdiff_t{p.x};
            FUZZ_CHECK(bytes[2] != line.red); // each pixel once: M + 1 distinct pixels
            bytes[0] = line.blue, bytes[1] = line.green, bytes[2] = line.red;
        }
    }
    CheckOneOrder(surface, picture, P, Q, line, background);
    CheckOneOrder(surface, picture, Q, P, line, background);
    return 0;
}

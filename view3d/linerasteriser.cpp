#include "linerasteriser.h"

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

// Arbitrary doubles into SetView, SetWorld and DrawSegment on a 500 by 500 view. Each call either
// completes or raises one of the three floating-point faults; the projection and the mapping
// never hold a NaN or an infinity; a fault keeps the value it was about to write last; in the
// angles' main ranges the images match their closed forms; and the surface ends up untouched or
// with one line of max(|dx|, |dy|) + 1 pixels.
#include "floatfault.h"
#include "fuzzinput.h"
#include "viewstate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

void CheckFault(const EFloatFault& fault) {
    const char* text = fault.what();
    FUZZ_CHECK(std::strcmp(text, "Floating point division by zero") == 0 ||
               std::strcmp(text, "Invalid floating point operation") == 0 ||
               std::strcmp(text, "Floating point overflow") == 0);
}

void CheckFinite(const TViewState& view) {
    const double values[] = {view.ProjX.h, view.ProjX.v, view.ProjY.h, view.ProjY.v, view.ProjZ.h,
                             view.ProjZ.v, view.ScaleX,  view.ScaleY,  view.OffsetX, view.OffsetY};
    for (double v : values) FUZZ_CHECK(std::isfinite(v));
}

TVector4 ReadPoint(TFuzzInput& input) {
    TVector4 p;
    p.x = input.Double(), p.y = input.Double(), p.z = input.Double(), p.w = input.Double();
    return p;
}

// Inside 0 < alfa <= 360, 0 < beta <= 180 the construction yields, within rounding, the images
// (-sin a, -cos a sin b), (cos a, -sin a sin b) and (0, cos b).
void CheckClosedForms(const TViewState& view, double alfa, double beta) {
    if (!(alfa > 0 && alfa <= 360 && beta > 0 && beta <= 180)) return;
    const long double pi = 3.14159265358979323846264338327950288L;
    const long double a = alfa * pi / 180, b = beta * pi / 180;
    const long double expected[] = {
        -std::sin(a), -std::cos(a) * std::sin(b), std::cos(a), -std::sin(a) * std::sin(b), 0,
        std::cos(b)};
    const double actual[] = {view.ProjX.h, view.ProjX.v, view.ProjY.h,
                             view.ProjY.v, view.ProjZ.h, view.ProjZ.v};
    for (int k = 0; k < 6; ++k) FUZZ_CHECK(std::fabs(actual[k] - expected[k]) <= 1e-6L);
}

void SetView(TViewState& view, double alfa, double beta) {
    const TScreenPoint oldZ = view.ProjZ;
    try {
        view.SetView(alfa, beta);
        FUZZ_CHECK(view.ProjZ.h == 0);
        CheckClosedForms(view, alfa, beta);
    } catch (const EFloatFault& fault) {
        CheckFault(fault);
        FUZZ_CHECK(view.ProjZ == oldZ); // ProjZ is written last and cannot fault itself
    }
    CheckFinite(view);
}

void SetWorld(TViewState& view, double left, double right, double bottom, double top) {
    const double oldOffsetY = view.OffsetY;
    try {
        view.SetWorld(left, right, bottom, top);
    } catch (const EFloatFault& fault) {
        CheckFault(fault);
        // A fault at any of the four keeps the last one, OffsetY, as it was (a NaN would not
        // compare equal, but CheckFinite has already ruled it out for the old value).
        FUZZ_CHECK(view.OffsetY == oldOffsetY);
    }
    CheckFinite(view);
}

// Pixels drawn in red (255, 0, 0) on the white surface: each has two zero bytes, blue and green,
// and white has none, so counting zeros with memchr avoids a walk over every pixel.
std::size_t CountRedPixels(const TPixelSurface& surface) {
    std::size_t zeros = 0;
    for (std::int32_t row = 0; row < surface.Height(); ++row) {
        const std::uint8_t* bytes = surface.Row(row);
        const std::uint8_t* const end = bytes + surface.Stride();
        while ((bytes = static_cast<const std::uint8_t*>(std::memchr(bytes, 0, end - bytes)))) {
            ++zeros, ++bytes;
        }
    }
    FUZZ_CHECK(zeros % 2 == 0);
    return zeros / 2;
}

void DrawSegment(TViewState& view, TVector4 P, TVector4 Q) {
    bool drawn = true;
    try {
        view.DrawSegment(P, Q, 255, 0, 0);
    } catch (const EFloatFault& fault) {
        CheckFault(fault);
        drawn = false;
    }
    CheckFinite(view);

    const std::size_t changed = CountRedPixels(view.Surface);
    if (!drawn) {
        FUZZ_CHECK(changed == 0);
        return;
    }
    // The call completed, so recomputing the pixel ends cannot fault.
    TScreenPoint p, q;
    view.ProjectPoint(P, p);
    view.ProjectPoint(Q, q);
    const TPixel first{view.WorldToColumn(p.h), view.WorldToRow(p.v)};
    const TPixel second{view.WorldToColumn(q.h), view.WorldToRow(q.v)};
    if (!view.Surface.Contains(first.x, first.y) || !view.Surface.Contains(second.x, second.y)) {
        FUZZ_CHECK(changed == 0);
        return;
    }
    const std::int32_t dx = std::abs(second.x - first.x), dy = std::abs(second.y - first.y);
    FUZZ_CHECK(changed == static_cast<std::size_t>((dx > dy ? dx : dy) + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    // A fresh state every run, but the surface's buffer is reused: allocating it costs more
    // than the calls under test.
    static TPixelSurface spare;
    if (spare.Width() == 0) spare.Reset(500, 500);
    TViewState view;
    view.Surface = std::move(spare);
    view.FillImage(255, 255, 255);

    // The low bits choose which of the set-up calls run, so the zeroed start state is reached too.
    const std::uint8_t mode = input.Byte();
    const double alfa = input.Double(), beta = input.Double();
    const double left = input.Double(), right = input.Double();
    const double bottom = input.Double(), top = input.Double();
    const TVector4 P = ReadPoint(input), Q = ReadPoint(input);

    if (mode & 1) SetWorld(view, left, right, bottom, top);
    if (mode & 2) SetView(view, alfa, beta);
    DrawSegment(view, P, Q);
    spare = std::move(view.Surface);
    return 0;
}

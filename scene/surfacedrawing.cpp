#include "surfacedrawing.h"

#include "extconstants.h"
#include "floatfault.h"

#include <array>
#include <cstdint>

namespace scene {

namespace {

constexpr std::array<std::pair<std::string_view, bool TFigureSwitches::*>, 4> kWords = {{
    {"gorge", &TFigureSwitches::gorge},
    {"meridian", &TFigureSwitches::meridian},
    {"second", &TFigureSwitches::second},
    {"letters", &TFigureSwitches::letters},
}};

// A segment in a colour; where its pixels leave the picture's arithmetic, nothing.
void Segment(TViewState& view, const TVector4& p, const TVector4& q, const TColour& colour) {
    try {
        view.DrawSegment(p, q, colour.red, colour.green, colour.blue);
    } catch (const EFloatFault&) {
        // A figure is drawn where it can be, or not at all.
    }
}

void Polyline(TViewState& view, const std::vector<TVector4>& points, const TColour& colour) {
    for (std::size_t k = 1; k < points.size(); ++k) {
        Segment(view, points[k - 1], points[k], colour);
    }
}

// The strokes of each letter in a box 6 pixels wide and 8 high, from its top left.
struct TStroke {
    int c0, r0, c1, r1;
};
constexpr TStroke kX[] = {{0, 0, 6, 8}, {0, 8, 6, 0}};
constexpr TStroke kY[] = {{0, 0, 3, 4}, {6, 0, 3, 4}, {3, 4, 3, 8}};
constexpr TStroke kZ[] = {{0, 0, 6, 0}, {6, 0, 0, 8}, {0, 8, 6, 8}};

template <std::size_t N>
void Letter(TViewState& view, const TVector4& end, const TStroke (&strokes)[N]) {
    try {
        TScreenPoint p;
        view.ProjectPoint(end, p);
        // Above and to the right of the axis's end, clear of the axis itself.
        const std::int64_t left = std::int64_t{view.WorldToColumn(p.h)} + 4;
        const std::int64_t top = std::int64_t{view.WorldToRow(p.v)} - 12;
        // A letter that would not fit the pixels' range is off the picture anyway.
        if (left + 6 > INT32_MAX || top < INT32_MIN || top + 8 > INT32_MAX) return;
        for (const TStroke& s : strokes) {
            view.DrawLine(
                {static_cast<std::int32_t>(left + s.c0), static_cast<std::int32_t>(top + s.r0)},
                {static_cast<std::int32_t>(left + s.c1), static_cast<std::int32_t>(top + s.r1)},
                kLetterColour.red, kLetterColour.green, kLetterColour.blue);
        }
    } catch (const EFloatFault&) {
        // An axis's end beyond the picture's arithmetic has no letter.
    }
}

} // namespace

std::string SwitchesText(const TFigureSwitches& switches) {
    std::string text;
    for (const auto& [word, member] : kWords) {
        if (!(switches.*member)) continue;
        if (!text.empty()) text += ',';
        text += word;
    }
    return text;
}

TFigureSwitches SwitchesOfText(std::string_view text) {
    TFigureSwitches switches;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        for (const auto& [known, member] : kWords) {
            if (word == known) switches.*member = true;
        }
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return switches;
}

void DrawSurfaceFigures(TViewState& view, const TSurfaceMeasures& surface,
                        const TFigureSwitches& switches) {
    if (switches.gorge) Polyline(view, GorgeCircle(surface, 80), kGorgeColour);
    if (switches.meridian) {
        for (const auto& branch : Meridian(surface, FaceOnAxis(surface.axis, view), 80)) {
            Polyline(view, branch, kMeridianColour);
        }
    }
    if (switches.letters) DrawAxisLetters(view);
}

void DrawAxisLetters(TViewState& view) {
    // Where DrawAxes ends the axes: x and z 0.8 times X2 long, y 0.8 times Y2.
    const fp::Ext fraction = fp::kFourFifths;
    try {
        const double xEnd = fp::Store(fraction * view.X2);
        const double yEnd = fp::Store(fraction * view.Y2);
        Letter(view, TVector4{xEnd, 0, 0, 0}, kX);
        Letter(view, TVector4{0, yEnd, 0, 0}, kY);
        Letter(view, TVector4{0, 0, xEnd, 0}, kZ);
    } catch (const EFloatFault&) {
        // Bounds beyond the double range have drawn no axes either.
    }
}

namespace {

TAxis AxisOf(const TViewState& view) {
    return static_cast<TAxis>(view.Figures.axis);
}

void PlaceSecond(TViewState& view) {
    const TSecondFamily second = TSecondFamily::Of(view.A, view.B, AxisOf(view));
    view.Figures.secondA = second.a;
    view.Figures.secondB = second.b;
}

// Draws the second family's segment where it is now and remembers it, unless it cannot be
// placed on the picture.
void DrawSecond(TViewState& view) {
    try {
        view.DrawSegment(view.Figures.secondA, view.Figures.secondB, kSecondColour.red,
                         kSecondColour.green, kSecondColour.blue);
    } catch (const EFloatFault&) {
        return;
    }
    view.Drawn.AddSecond(view.Figures.secondA, view.Figures.secondB);
}

} // namespace

void SetFigures(TViewState& view, const TFigureSwitches& switches, TAxis axis) {
    TFigureMemory& figures = view.Figures;
    const bool place = switches.second && (!figures.shown.second || figures.axis != int(axis));
    figures.shown = switches;
    figures.axis = static_cast<int>(axis);
    if (!place) return;
    PlaceSecond(view);
    // Shown at once on a picture that was drawn, and remembered with it.
    if (view.Drawn.Begun()) DrawSecond(view);
}

void FiguresAfterSetting(TViewState& view) {
    TFigureMemory& figures = view.Figures;
    figures.typedA = view.A;
    figures.typedB = view.B;
    figures.set = true;
    if (!figures.shown.Any()) return;
    if (figures.shown.second) {
        PlaceSecond(view);
        DrawSecond(view);
    }
    DrawFiguresOnTop(view);
}

void FiguresAfterStep(TViewState& view, const TMatrix4& step) {
    TFigureMemory& figures = view.Figures;
    if (!figures.shown.Any()) return;
    if (figures.shown.second) {
        try {
            TVector4 a, b;
            THomogeneous::TransformPoint(figures.secondA, step, a);
            THomogeneous::TransformPoint(figures.secondB, step, b);
            figures.secondA = a;
            figures.secondB = b;
            DrawSecond(view);
        } catch (const EFloatFault&) {
            // It stays where it was, as AB does where its step faults.
        }
    }
    DrawFiguresOnTop(view);
}

void DrawFiguresOnTop(TViewState& view) {
    const TFigureMemory& figures = view.Figures;
    if (!figures.set || !(figures.shown.gorge || figures.shown.meridian || figures.shown.letters)) {
        return;
    }
    if (figures.shown.gorge || figures.shown.meridian) {
        const TSurfaceDescription surface =
            DescribeSurface(figures.typedA, figures.typedB, AxisOf(view));
        TFigureSwitches some = figures.shown;
        some.letters = false;
        if (surface.measures) DrawSurfaceFigures(view, *surface.measures, some);
    }
    if (figures.shown.letters) DrawAxisLetters(view);
}

TSecondFamily TSecondFamily::Of(const TVector4& from, const TVector4& to, TAxis axis) {
    const auto mirror = SecondFamilySegment(from, to, axis);
    return {mirror.first, mirror.second};
}

void TSecondFamily::Draw(TViewState& view) const {
    Segment(view, a, b, kSecondColour);
}

void TSecondFamily::TurnStep(TViewState& view, const TMatrix4& step) {
    try {
        TVector4 turnedA, turnedB;
        THomogeneous::TransformPoint(a, step, turnedA);
        THomogeneous::TransformPoint(b, step, turnedB);
        a = turnedA;
        b = turnedB;
    } catch (const EFloatFault&) {
        return; // it stays where it was, as AB does when its step faults
    }
    Draw(view);
}

} // namespace scene

/*
 * Turns the panel's texts into numbers in the view state, draws the picture from them and turns
 * the segment AB step by step. Setting reads the fields, clears the picture and draws axes,
 * segment and figures; TurnStep then adds one turned segment at a time on top without clearing.
 * Each step starts from the A and B the previous one stored, so steps accumulate. Work1 and Work2
 * are scratch points shared by the axes and the steps, and hold nothing between calls.
 */
#include "scene.h"

#include "extconstants.h"
#include "floatfault.h"
#include "numbertext.h"
#include "surfacedrawing.h"

#include <utility>

namespace scene {

// Returns a pointer into `texts` itself, so writing through it changes the field, and it is valid
// only as long as `texts` is.
std::string* FieldText(TFieldTexts& texts, std::string_view name) {
    struct TEntry {
        std::string_view name;
        std::string TFieldTexts::*text;
    };
    static constexpr TEntry kFields[] = {
        {"EditA1", &TFieldTexts::A1},     {"EditA2", &TFieldTexts::A2},
        {"EditA3", &TFieldTexts::A3},     {"EditB1", &TFieldTexts::B1},
        {"EditB2", &TFieldTexts::B2},     {"EditB3", &TFieldTexts::B3},
        {"EditAlfa", &TFieldTexts::Alfa}, {"EditBeta", &TFieldTexts::Beta},
        {"EditX1", &TFieldTexts::X1},     {"EditX2", &TFieldTexts::X2},
        {"EditY1", &TFieldTexts::Y1},     {"EditY2", &TFieldTexts::Y2},
    };
    for (const TEntry& entry : kFields) {
        if (entry.name == name) return &(texts.*entry.text);
    }
    return nullptr;
}

std::string SetY2(TViewState& view, const TFieldTexts& texts) {
    view.X1 = FieldToNumber(texts.X1);
    view.X2 = FieldToNumber(texts.X2);
    view.Y1 = FieldToNumber(texts.Y1);
    // The window's height follows its width in the picture's aspect ratio.
    const fp::Ext width = view.Surface.Width();
    const fp::Ext height = view.Surface.Height();
    // Multiplies before dividing, in extended precision, and rounds to double once at the end.
    // With X1 = -10, X2 = 10, Y1 = -10 on a surface 500 wide and 250 high: 20 * 250 / 500 - 10 =
    // 0.
    view.Y2 = fp::Store(fp::Div((fp::Ext{view.X2} - view.X1) * height, width) + view.Y1);
    return FormatTwoDecimals(view.Y2);
}

namespace {

// The world window mapped onto the surface, the surface white and its memory cleared, which
// remembers the view (the two angles, degrees, and the window) the picture is drawn in.
void ClearPicture(TViewState& view, double alfa, double beta) {
    view.SetWorld(view.X1, view.X2, view.Y1, view.Y2);
    view.FillImage(255, 255, 255);
    view.Drawn.Restart({alfa, beta, view.X1, view.X2, view.Y1, view.Y2});
}

// The projection of the two angles, and the axes.
void DrawAxesInView(TViewState& view, double alfa, double beta) {
    view.SetView(alfa, beta);
    DrawAxes(view);
}

} // namespace

void Setting(TViewState& view, double& alfa, double& beta, const TFieldTexts& texts,
             TSettingView* settingView) {
    alfa = FieldToNumber(texts.Alfa);
    beta = FieldToNumber(texts.Beta);
    view.X1 = FieldToNumber(texts.X1);
    view.X2 = FieldToNumber(texts.X2);
    view.Y1 = FieldToNumber(texts.Y1);
    view.Y2 = FieldToNumber(texts.Y2); // the text shown, two decimals
    view.A.x = FieldToNumber(texts.A1);
    view.A.y = FieldToNumber(texts.A2);
    view.A.z = FieldToNumber(texts.A3);
    view.B.x = FieldToNumber(texts.B1);
    view.B.y = FieldToNumber(texts.B2);
    view.B.z = FieldToNumber(texts.B3);
    ClearPicture(view, alfa, beta);
    // Taken between clearing and projecting, so the texts match the view just given to Drawn even
    // if a later line faults.
    if (settingView != nullptr) {
        TFieldTexts seen;
        for (const TFieldOfView& field : kViewFields) seen.*field.text = texts.*field.text;
        *settingView = std::move(seen);
    }
    DrawAxesInView(view, alfa, beta);
    view.DrawSegment(view.A, view.B, 255, 0, 0);
    view.Drawn.Add(view.A, view.B);
    // Comes last because it copies A and B as the typed points and draws over the segment.
    FiguresAfterSetting(view);
}

void DrawBackground(TViewState& view, double alfa, double beta) {
    ClearPicture(view, alfa, beta);
    DrawAxesInView(view, alfa, beta);
}

void DrawAxes(TViewState& view) {
    // The z axis takes its length from the x bound too.
    const fp::Ext fraction = fp::kFourFifths;
    view.Work1.x = fp::Store(fraction * view.X2);
    view.Work1.y = 0;
    view.Work1.z = 0;
    view.Work2.x = 0;
    view.Work2.y = fp::Store(fraction * view.Y2);
    view.Work2.z = 0;
    view.Work3.x = 0;
    view.Work3.y = 0;
    view.Work3.z = fp::Store(fraction * view.X2);
    view.Origin.x = 0;
    view.Origin.y = 0;
    view.Origin.z = 0;
    view.DrawSegment(view.Origin, view.Work1, 0, 0, 255);
    view.DrawSegment(view.Origin, view.Work2, 0, 0, 255);
    view.DrawSegment(view.Origin, view.Work3, 0, 0, 255);
}

TMatrix4 StepMatrix(TAxis axis) {
    switch (axis) {
    case TAxis::X:
        return THomogeneous::RotationX(RotationStep);
    case TAxis::Y:
        return THomogeneous::RotationY(RotationStep);
    case TAxis::Z:
        // Z leaves the switch for the return below it, so every path returns a matrix.
        break;
    }
    return THomogeneous::RotationZ(RotationStep);
}

void TurnStep(TViewState& view, const TMatrix4& step) {
    view.TransformPoint(view.A, step, view.Work1);
    view.TransformPoint(view.B, step, view.Work2);
    view.DrawSegment(view.Work1, view.Work2, 255, 0, 0);
    view.Drawn.Add(view.Work1, view.Work2);
    // A and B change only after both points are turned and drawn, so a fault above leaves the pair
    // at the last completed step.
    view.A = view.Work1;
    view.B = view.Work2;
    FiguresAfterStep(view, step);
}

void TurnSegment(TViewState& view, const TMatrix4& step, const std::function<void()>& wait,
                 const std::function<void()>& repaint) {
    for (int k = 0; k < RotationStepCount; ++k) {
        TurnStep(view, step);
        // A nested run or a Setting in here may change A and B; this run then continues from the
        // new points, with its own count k.
        wait();
        repaint();
    }
}

char AxisLetter(TAxis axis) {
    // Relies on TAxis counting X, Y, Z from 0: Y gives index 1, 'y'.
    return "xyz"[static_cast<int>(axis)];
}

std::optional<TAxis> AxisOfLetter(std::string_view letter) {
    for (TAxis axis : {TAxis::X, TAxis::Y, TAxis::Z}) {
        // The size is tested first, so an empty text is never indexed; "X" and "xy" match nothing.
        if (letter.size() == 1 && letter[0] == AxisLetter(axis)) return axis;
    }
    return std::nullopt;
}

} // namespace scene

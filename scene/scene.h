// The scene as the control panel describes it, and what its handlers do to the view state:
// Setting, the upper y bound, the axes and the turning of the segment. No windowing toolkit:
// the desktop program and the web edition call these same functions with their fields' texts.
// Every function stores each value as soon as it is computed, so a fault (EFloatFault) leaves
// done what came before it.
#pragma once

#include "paneltable.h"
#include "viewstate.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scene {

// The picture's width and height in pixels, on the desktop and on the page.
inline constexpr int kPictureSize = 500;

// The texts of the panel's edit fields, as the user typed them; at first the panel table's.
struct TFieldTexts {
    std::string A1 = InitialText("EditA1"), A2 = InitialText("EditA2"), A3 = InitialText("EditA3");
    std::string B1 = InitialText("EditB1"), B2 = InitialText("EditB2"), B3 = InitialText("EditB3");
    std::string Alfa = InitialText("EditAlfa"), Beta = InitialText("EditBeta");
    std::string X1 = InitialText("EditX1"), X2 = InitialText("EditX2"), Y1 = InitialText("EditY1"),
                Y2 = InitialText("EditY2");
};

// The text of the field with that name in the program ("EditA1" ... "EditY2"); nullptr for any
// other name.
std::string* FieldText(TFieldTexts& texts, std::string_view name);

// A field by its name in the panel and its text in TFieldTexts.
struct TFieldOfView {
    const char* name;
    std::string TFieldTexts::*text;
};

// The six fields a view is made of, in this order: the two angles, then the world window's
// bounds. Turning and zooming change them, a view action writes them, both editions show them.
inline constexpr std::array<TFieldOfView, 6> kViewFields = {{
    {"EditAlfa", &TFieldTexts::Alfa},
    {"EditBeta", &TFieldTexts::Beta},
    {"EditX1", &TFieldTexts::X1},
    {"EditX2", &TFieldTexts::X2},
    {"EditY1", &TFieldTexts::Y1},
    {"EditY2", &TFieldTexts::Y2},
}};

// Reads X1, X2 and Y1 and stores the upper y bound that keeps the picture undistorted; returns
// the text the upper bound's field shows (two decimals).
std::string SetY2(TViewState& view, const TFieldTexts& texts);

// The angle and window texts (kViewFields; the others unused) of the Setting that last cleared
// the picture: the view its memory began in, to which a reset of the view returns. Empty until a
// Setting clears the picture.
using TSettingView = std::optional<TFieldTexts>;

// Reads every field into the two viewing angles (degrees) and the view state, the upper y bound
// from the text shown; clears the surface and draws the axes and the segment AB. The caller
// repaints. Where given, `settingView` takes the view's texts once the picture is cleared, even
// if the projection or the drawing then faults.
void Setting(TViewState& view, double& alfa, double& beta, const TFieldTexts& texts,
             TSettingView* settingView = nullptr);

// The three coordinate axes in blue from the origin: x and z 0.8 times X2 long, y 0.8 times Y2.
void DrawAxes(TViewState& view);

// A picture's background, as Setting and every turned or zoomed view draw it: the world window
// (X1 ... Y2, stored) mapped onto the surface, the surface white and the memory of what it showed
// cleared, the projection of the two angles (degrees), and the axes.
void DrawBackground(TViewState& view, double alfa, double beta);

// The pacing timer (Timer1) on both editions: its first tick a second after the panel is made,
// then one every speed bar position times 20 ms.
inline constexpr int kFirstTickMs = 1000;
constexpr int TickPeriodMs(int speedPosition) {
    return speedPosition * 20;
}

enum class TAxis { X, Y, Z };

// The axis's letter, 'x', 'y' or 'z': how a link, an action script and the page's radio buttons
// name it.
char AxisLetter(TAxis axis);
// The axis of a letter; nullopt for any other text.
std::optional<TAxis> AxisOfLetter(std::string_view letter);

// How deeply Start may nest inside the runs already going; a Start beyond it beeps and starts
// nothing.
inline constexpr int kMaxNestedRuns = 32;

// One run's step matrix, a turn of RotationStep about the axis.
TMatrix4 StepMatrix(TAxis axis);

// One step of a run: turns A and B into Work1 and Work2, draws the new segment in red and keeps
// the turned points as A and B.
void TurnStep(TViewState& view, const TMatrix4& step);

// A whole run as the desktop program makes it: RotationStepCount steps, each drawn, then `wait`
// (which may handle other events: a Setting, or a nested run), then `repaint`.
void TurnSegment(TViewState& view, const TMatrix4& step, const std::function<void()>& wait,
                 const std::function<void()>& repaint);

} // namespace scene

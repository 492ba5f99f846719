// The figures over the traced lines, drawn on the picture with the program's own line
// rasteriser from the same world-to-pixel mapping as the segments: the gorge circle, the
// meridian, the second family's segment and the axes' letters, each in a colour of its own that
// stays apart from the axes' blue and the segments' red for colour-blind viewers too (the
// Okabe-Ito palette's bluish green, orange and reddish purple, and black).
#pragma once

#include "surfacefigures.h"
#include "viewstate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scene {

struct TColour {
    std::uint8_t red, green, blue;
};

inline constexpr TColour kGorgeColour{0, 158, 115};
inline constexpr TColour kMeridianColour{230, 159, 0};
inline constexpr TColour kSecondColour{204, 121, 167};
inline constexpr TColour kLetterColour{0, 0, 0};

// "gorge,meridian,second,letters", those switched on in that order; "" for none.
std::string SwitchesText(const TFigureSwitches& switches);
// The switches a text names, words separated by commas; a word it does not know is passed over.
TFigureSwitches SwitchesOfText(std::string_view text);

// The gorge circle (kGorgeColour) and the meridian in the plane seen most nearly face-on
// (kMeridianColour) of `surface`, as switched on, in the view as it is. A piece that the picture's
// arithmetic cannot place (pixels beyond 32 bits) is left out: a figure never faults.
void DrawSurfaceFigures(TViewState& view, const TSurfaceMeasures& surface,
                        const TFigureSwitches& switches);

// x, y and z in strokes beside the ends of the three axes, as DrawAxes draws them.
void DrawAxisLetters(TViewState& view);

// The figures of the picture's memory (TViewState::Figures) at each drawing, so that a picture
// drawn again in another view is the one the same Setting and runs would give there. Each does
// nothing at all with every switch off.
//
// Chooses what the picture shows from now on, for the segment turning about `axis`: a new choice
// of the second family, or of the axis, places its segment afresh as the mirror of A and B where
// they are now, and draws it on a picture that a Setting drew.
void SetFigures(TViewState& view, const TFigureSwitches& switches, TAxis axis);
// After Setting has drawn AB: remembers the segment whose surface the figures show, places the
// second family's segment and draws it, then the figures on top.
void FiguresAfterSetting(TViewState& view);
// After a step of a run has drawn the turned AB: turns the second family's segment by the same
// step and draws it, then the figures on top.
void FiguresAfterStep(TViewState& view, const TMatrix4& step);
// The gorge circle, the meridian and the letters as switched on, over everything else.
void DrawFiguresOnTop(TViewState& view);

// The second family's generating segment, which turns with AB in every step of a run.
struct TSecondFamily {
    TVector4 a, b;

    // The mirror of the segment from `from` to `to` (SecondFamilySegment).
    static TSecondFamily Of(const TVector4& from, const TVector4& to, TAxis axis);
    // Draws it in kSecondColour, unless the picture cannot place it.
    void Draw(TViewState& view) const;
    // Turns it by one step of a run and draws it, as TurnStep does AB.
    void TurnStep(TViewState& view, const TMatrix4& step);
};

} // namespace scene

// Looking around the traced picture: turning the view and zooming the world window, with the
// picture drawn again from its memory (TViewState::Drawn) as Setting draws it: cleared, the axes
// from the window, then every remembered segment in the order it was drawn. So after a Setting
// and whole runs, the picture in a new view is exactly the one that typing its angles and
// window, Setting and the same Starts would give.
//
// A gesture never opens the fault box: each new view is drawn on a picture of its own first,
// and only a whole success replaces the shown one, so a view that faults is never shown and the
// last one that drew stays.
#pragma once

#include "scene.h"
#include "viewstate.h"

#include <optional>
#include <vector>

namespace scene {

// A drag turns the view half a degree for each picture pixel the pointer moves.
inline constexpr double kDegreesPerPixel = 0.5;
// An arrow key turns by 5 degrees, by 1 with Shift.
inline constexpr double kKeyTurn = 5;
inline constexpr double kFineKeyTurn = 1;
// One wheel notch or key press in makes the window's sides 0.8 times as long; out, 1.25 times.
inline constexpr double kZoomIn = 0.8;
inline constexpr double kZoomOut = 1.25;

// The factor of `notches` wheel notches (or key presses) in; negative ones zoom out.
double ZoomFactor(double notches);

// Draws the picture `view` remembers (the background, every remembered segment in order, the
// figures over them) on `target` in the view of these numbers, as Setting and the runs drew it,
// by the view's rule for lines beyond the picture. False when it faults or the memory does not
// hold the whole picture (or none yet); `target` is then left half drawn.
bool DrawRemembered(TViewState& target, const TViewState& view, const TPictureView& numbers);

class TLookAround {
  public:
    TLookAround();

    // Draws the remembered picture in the view that `wanted`'s angle and window texts read as
    // (EditAlfa, EditBeta, EditX1 ... EditY2; the upper y bound as its text reads, as Setting
    // does). On success the view, the angles and those six texts take the new view and the
    // caller repaints. False, with nothing changed, when that view faults, when a text is
    // longer than a field holds, before the first Setting, and when the picture's memory is
    // not complete.
    bool Show(TViewState& view, double& alfa, double& beta, TFieldTexts& texts,
              const TFieldTexts& wanted);

    // Draws the remembered picture again in the view it was drawn in (TDrawnSegments::View),
    // by the view's rule for lines beyond the picture (EdgeLines) as it is now: a change of that
    // rule shows on the whole picture. The angles, the fields and A and B stay. False, with
    // nothing changed, where Show would refuse or the view faults.
    bool Redraw(TViewState& view);

    // The views to try for an arrow key that turns the scene `right` and `down` degrees (as a
    // drag that way would), in order: the step, then one a hundredth of a degree further, so
    // that a key steps over an angle that cannot be drawn (a horizontal angle of 90, a vertical
    // one of 0). Empty when the angle texts fault.
    static std::vector<TFieldTexts> KeyTurns(const TFieldTexts& texts, double right, double down);

    // The window's sides `factor` times as long about the picture's point (column, row), which
    // keeps its place; the upper y bound follows as when a bound is left. nullopt when the
    // window's texts fault, when a new bound's text is longer than its field holds, when a zoom
    // out (factor > 1) gives a text wider than a field shows whole (FitsFieldWidth), and when two
    // decimals make it the same window.
    std::optional<TFieldTexts> Zoomed(const TFieldTexts& texts, double factor, double column,
                                      double row);

    // A drag: pressed at (x, y) in picture pixels, the scene turns with the pointer from the
    // angles the texts read as then. A press on texts that fault starts no drag.
    void Press(const TFieldTexts& texts, double x, double y);
    // The view for the pointer at (x, y); nullopt without a drag.
    std::optional<TFieldTexts> DragTo(const TFieldTexts& texts, double x, double y) const;
    void Release() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

  private:
    // Draws the remembered picture in the view of these numbers on the trial picture, as
    // Setting would; false when it faults or there is nothing to draw from.
    bool DrawTrial(const TViewState& view, const TPictureView& numbers);
    // The trial picture takes the view's place; what a run carries on stays the view's.
    void TakeTrial(TViewState& view);

    TViewState trial_; // where each new view is drawn first
    bool dragging_ = false;
    double pressX_ = 0, pressY_ = 0, pressAlfa_ = 0, pressBeta_ = 0;
};

} // namespace scene

// The small "Surface" window: what the segment in the panel's fields sweeps about the checked
// axis, named and measured (scene/surfacekind.h), as selectable text that follows the fields and
// the axis as they change, and the switches of the figures the picture draws over the traced
// lines (scene/surfacedrawing.h), off at first. Opened from the picture's menu; closing it only
// hides it.
#pragma once

#include "figurememory.h"
#include "lookaround.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class TControl_Panel;

class TSurfaceWindow : public QWidget {
  public:
    TSurfaceWindow(QWidget* view, TControl_Panel* panel);

    // The description for the fields and the axis as they are now, in the program's language.
    void Refresh();
    QString Text() const;
    // The switches show what the picture draws (after a link opened, say).
    void ShowSwitches(const TFigureSwitches& switches);

  private:
    // The picture draws what the switches say, for the checked axis, at once where it can.
    void ApplySwitches();

    TControl_Panel* panel_;
    QPlainTextEdit* text_;
    QCheckBox* letters_;
    QCheckBox* gorge_;
    QCheckBox* meridian_;
    QCheckBox* second_;
    scene::TLookAround look_; // draws the picture again with the figures
};

// Shows the view's surface window, made at the first request, in front and active.
void ShowSurfaceWindow(QWidget* view, TControl_Panel* panel);

// The window once it was made; nullptr before.
TSurfaceWindow* SurfaceWindow(QWidget* view);

// The figures follow the panel's axis (scene::SetFigures): made with the windows.
void FollowAxisWithFigures(TControl_Panel* panel);

// Lines up to the edge on the desktop: the switch (TViewState::EdgeLines) with the picture drawn
// again by its new rule, and the notice over the picture that says how many lines the picture
// leaves out while it is off. The notice is a widget of its own over the picture: the surface's
// pixels and the window's size stay as they are.
#pragma once

#include <QLabel>

class TDraw3D;

// Switches Lines up to the edge on or off and draws the picture again by the new rule where its
// memory allows. Refused, with nothing changed, while a message box is open (as turning the
// picture is); false then, and when the switch already stood so.
bool SetEdgeLines(TDraw3D& view, bool on);

// The notice's text for `leftOut` of `lines` lines left out; empty when none is.
QString EdgeLinesNotice(unsigned long long leftOut, unsigned long long lines);

// Along the picture's bottom edge, shown while the picture leaves lines out, hidden otherwise;
// it follows each repaint of the picture. Clicks and the wheel pass through it to the picture.
class TLineNotice : public QLabel {
  public:
    explicit TLineNotice(TDraw3D* view);
    // Shows what the view's count says now.
    void Follow();

  private:
    TDraw3D* view_;
};

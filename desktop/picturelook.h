// Looking around the picture on the desktop: dragging it with the left button (or one finger)
// turns the view, the wheel and a pinch zoom about the point under the pointer, and on the
// focused picture the arrow keys turn (5 degrees, 1 with Shift) and + and - zoom about the
// centre, as Ctrl+plus and Ctrl+minus do anywhere in the view window; Reset view (the picture
// menu's entry, Home) goes back to the view of the last Setting. The angle and window fields
// show each new view; scene::TLookAround draws it, and a view that faults is not shown. Points
// are the picture's: at a full screen's scale, a pointer's place is divided by it.
#pragma once

#include "lookaround.h"

#include <QObject>
#include <QPointF>

#include <vector>

class QAction;
class TControl_Panel;
class TDraw3D;
class TSurfaceImage;

class TPictureLook : public QObject {
  public:
    TPictureLook(TDraw3D* view, TControl_Panel* panel);

    // Shows the first of the views that draws, in the fields and the picture; whether one did.
    // Nothing turns while a message box is open.
    bool Show(const std::vector<scene::TFieldTexts>& views);
    // The window's sides `factor` times as long about (column, row) of the picture.
    bool ZoomAt(double factor, QPointF at);
    // The angle and window fields back to the texts the last Setting read, and the picture
    // drawn again in that view; false before any Setting and where that view is not shown.
    bool ResetView();
    // The picture menu's entry, with its key Home in the whole view window; enabled once a
    // Setting has cleared the picture.
    QAction* ResetAction() const { return reset_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);

    // Where the pointer is on the picture.
    QPointF PicturePoint(QPointF at) const;

    TDraw3D* view_;
    TSurfaceImage* image_;
    QAction* reset_;
    TControl_Panel* panel_;
    scene::TLookAround look_;
};

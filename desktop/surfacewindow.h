// The small "Surface" window: what the segment in the panel's fields sweeps about the checked
// axis, named and measured (scene/surfacekind.h), as selectable text that follows the fields and
// the axis as they change. Opened from the picture's menu; closing it only hides it.
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class TControl_Panel;

class TSurfaceWindow : public QWidget {
  public:
    TSurfaceWindow(QWidget* view, TControl_Panel* panel);

    // The description for the fields and the axis as they are now, in the program's language.
    void Refresh();
    QString Text() const;

  private:
    TControl_Panel* panel_;
    QPlainTextEdit* text_;
};

// Shows the view's surface window, made at the first request, in front and active.
void ShowSurfaceWindow(QWidget* view, TControl_Panel* panel);

// The window once it was made; nullptr before.
TSurfaceWindow* SurfaceWindow(QWidget* view);

// The picture alone on the whole screen: the view window full screen, the surface centred in it at
// the largest whole scale the screen holds (each surface pixel a sharp square block; the surface
// stays as large as it is) on a black background. F11 or the picture menu's entry go there and
// back, Escape back; back, the window has its place, size and bevel again.
#pragma once

#include <QObject>
#include <QRect>

class QAction;
class QShortcut;
class TDraw3D;

class TPictureFullScreen : public QObject {
  public:
    explicit TPictureFullScreen(TDraw3D* view);

    void Enter();
    void Leave();
    void Toggle();
    bool On() const { return on_; }
    // The picture menu's entry, checked while on; its key, F11, acts in the whole view window.
    QAction* Action() const { return action_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The picture centred in the window as large as a whole scale makes it.
    void Lay();

    TDraw3D* view_;
    QAction* action_;
    QShortcut* escape_;
    bool on_ = false;
    QRect window_, panel_, image_; // as they were before
};

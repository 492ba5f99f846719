// Keeps a window the program places inside its screen's available area: where a desktop scales
// Qt's windows (QT_SCALE_FACTOR), the described places can put a window, or its close button, off
// the screen. A window that fits where it was placed stays there; one that does not is moved no
// further than needed. Once a shown window has settled, the user's own moves are left alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <optional>

// Where a window whose outer rectangle is `outer` goes so that it lies inside `area`: where it
// is if it fits, otherwise moved no further than needed. A window larger than the area keeps its
// top-left corner, and with it the title bar, inside.
QPoint PlaceInside(const QRect& outer, const QRect& area);

class TOnScreenRule : public QObject {
  public:
    explicit TOnScreenRule(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchNativeWindow();
    void Fit();

    QWidget* window_;
    // A shown window is placed while it settles: a window manager reports the place it mapped
    // the window at before the place the program asked for, and tells the frame later still.
    // It has settled once no move has come for a while.
    QTimer settling_;
    // After that, only a new frame places it again.
    std::optional<QSize> fittedFrame_;
};

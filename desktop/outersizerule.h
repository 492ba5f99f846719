// Keeps a window's outer size, frame and title bar included, at a given size: the frame is known
// only once the window manager has framed the shown window, so the client area follows it then.
#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>

#include <optional>

class TOuterSizeRule : public QObject {
  public:
    // The client area never shrinks below `clientFloor`, so that every control stays inside it
    // under a frame larger than usual.
    TOuterSizeRule(QWidget* window, QSize outerSize, QSize clientFloor);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Fit();

    QWidget* window_;
    QSize outerSize_;
    QSize clientFloor_;
    // The frame the client area was last fitted to: a size the user gives the window later stays
    // until the frame itself changes.
    std::optional<QSize> fittedFrame_;
};

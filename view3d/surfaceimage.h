// A widget that shows a pixel surface unscaled, its pixel (0, 0) at the widget's top-left corner.
#pragma once

#include <QWidget>

class TPixelSurface;

class TSurfaceImage : public QWidget {
  public:
    explicit TSurfaceImage(QWidget* parent = nullptr);

    // The surface to show; nullptr shows nothing. The surface must outlive the widget.
    void SetPicture(const TPixelSurface* surface) { surface_ = surface; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TPixelSurface* surface_ = nullptr;
};

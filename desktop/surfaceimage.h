// A widget that shows a pixel surface, one pixel per unit of the widget (or a square block of
// them, at a whole scale), its pixel (0, 0) at the widget's top-left corner.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class TPixelSurface;

// The surface's own bytes as an image, not a copy: it holds while the surface lives and keeps its
// size. An empty surface gives a null image.
QImage SurfaceAsImage(const TPixelSurface& surface);

class TSurfaceImage : public QWidget {
  public:
    explicit TSurfaceImage(QWidget* parent = nullptr);

    // The surface to show; nullptr shows nothing. The surface must outlive the widget.
    void SetPicture(TPixelSurface* surface) { surface_ = surface; }

    // Repaints at once; only the part of the surface that changed since the last call needs it.
    void RepaintNow();
    // Called at each RepaintNow, so that what is shown about the picture follows it.
    void SetRepainted(std::function<void()> repainted) { repainted_ = std::move(repainted); }

    // Each surface pixel as a square block of `factor` units a side, without smoothing (1: one
    // unit). The caller sizes the widget.
    void SetScale(int factor);
    int Scale() const { return scale_; }
    // The surface point under a point of the widget.
    QPointF ToPicture(QPointF at) const { return at / scale_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Nothing on the picture shows the focus, so gaining or losing it repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    TPixelSurface* surface_ = nullptr;
    std::function<void()> repainted_;
    int scale_ = 1;
};

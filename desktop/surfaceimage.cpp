#include "surfaceimage.h"

#include "pixelsurface.h"

#include <QPaintEvent>
#include <QPainter>

QImage SurfaceAsImage(const TPixelSurface& surface) {
    if (surface.Width() == 0 || surface.Height() == 0) return {};
    return QImage(surface.Row(0), surface.Width(), surface.Height(), surface.Stride(),
                  QImage::Format_BGR888);
}

TSurfaceImage::TSurfaceImage(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSurfaceImage::RepaintNow() {
    if (surface_ == nullptr) return;
    if (repainted_) repainted_();
    // Qt converts the 24-bit pixels for the screen at every paint, so the unchanged part, most
    // of the picture during an animation, is left out.
    const TPixelRect changed = surface_->TakeChanged();
    if (changed.Empty()) return;
    repaint(changed.left, changed.top, changed.right - changed.left + 1,
            changed.bottom - changed.top + 1);
}

void TSurfaceImage::paintEvent(QPaintEvent* event) {
    if (surface_ == nullptr) return;
    // The surface's own bytes: no copy per frame.
    const QImage picture = SurfaceAsImage(*surface_);
    if (picture.isNull()) return;
    // One surface pixel per unit of the widget. Where the desktop scales Qt's windows, each
    // surface pixel becomes a block of screen pixels, copied without smoothing, so that the
    // picture fills its place and stays sharp.
    const QRect part = event->rect() & picture.rect();
    QPainter painter(this);
    painter.drawImage(part, picture, part);
}

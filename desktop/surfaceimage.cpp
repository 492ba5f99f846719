#include "surfaceimage.h"

#include "pixelsurface.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    repaint(changed.left * scale_, changed.top * scale_,
            (changed.right - changed.left + 1) * scale_,
            (changed.bottom - changed.top + 1) * scale_);
}

void TSurfaceImage::SetScale(int factor) {
    scale_ = std::max(1, factor);
    update();
}

void TSurfaceImage::paintEvent(QPaintEvent* event) {
    if (surface_ == nullptr) return;
    // The surface's own bytes: no copy per frame.
    const QImage picture = SurfaceAsImage(*surface_);
    if (picture.isNull()) return;
    // One surface pixel per unit of the widget. Where the desktop scales Qt's windows, each
    // surface pixel becomes a block of screen pixels, copied without smoothing, so that the
    // picture fills its place and stays sharp.
    QPainter painter(this);
    if (scale_ == 1) {
        const QRect part = event->rect() & picture.rect();
        painter.drawImage(part, picture, part);
        return;
    }
    // The surface pixels under the part to paint, each drawn as its block: without smoothing a
    // whole scale copies every pixel into every screen pixel of its block.
    const QRect area = event->rect();
    const QRect part = QRect(QPoint(area.left() / scale_, area.top() / scale_),
                             QPoint(area.right() / scale_, area.bottom() / scale_)) &
                       picture.rect();
    if (part.isEmpty()) return;
    painter.drawImage(QRect(part.topLeft() * scale_, part.size() * scale_), picture, part);
}

#include "surfaceimage.h"

#include "pixelsurface.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

TSurfaceImage::TSurfaceImage(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSurfaceImage::RepaintNow() {
    if (surface_ == nullptr) return;
    // Qt converts the 24-bit pixels for the screen at every paint, so the unchanged part, most
    // of the picture during an animation, is left out.
    const TPixelRect changed = surface_->TakeChanged();
    if (changed.Empty()) return;
    const qreal ratio = devicePixelRatioF();
    repaint(QRectF(changed.left / ratio, changed.top / ratio,
                   (changed.right - changed.left + 1) / ratio,
                   (changed.bottom - changed.top + 1) / ratio)
                .toAlignedRect());
}

void TSurfaceImage::paintEvent(QPaintEvent* event) {
    if (surface_ == nullptr || surface_->Width() == 0 || surface_->Height() == 0) return;
    // Wraps the surface's own bytes: no copy per frame.
    const QImage picture(surface_->Row(0), surface_->Width(), surface_->Height(),
                         surface_->Stride(), QImage::Format_BGR888);
    // One surface pixel per device pixel, whatever the screen's scale factor.
    const qreal ratio = devicePixelRatioF();
    const QRectF target =
        QRectF(event->rect()) & QRectF(0, 0, picture.width() / ratio, picture.height() / ratio);
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                        target.height() * ratio);
    QPainter painter(this);
    painter.drawImage(target, picture, source);
}

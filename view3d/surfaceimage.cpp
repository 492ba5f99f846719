#include "surfaceimage.h"

#include "pixelsurface.h"

#include <QImage>
#include <QPainter>

TSurfaceImage::TSurfaceImage(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSurfaceImage::paintEvent(QPaintEvent*) {
    if (surface_ == nullptr || surface_->Width() == 0 || surface_->Height() == 0) return;
    // Wraps the surface's own bytes: no copy per frame.
    QImage picture(surface_->Row(0), surface_->Width(), surface_->Height(), surface_->Stride(),
                   QImage::Format_BGR888);
    // One surface pixel per device pixel, whatever the screen's scale factor.
    picture.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

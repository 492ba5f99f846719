#include "surfaceimage.h"

#include "pixelsurface.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdint>
#include <cstring>

TSurfaceImage::TSurfaceImage(QWidget* parent) : QWidget(parent) {
    // The surface covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSurfaceImage::paintEvent(QPaintEvent* event) {
    if (surface_ == nullptr || surface_->Width() == 0 || surface_->Height() == 0) return;
    const int width = surface_->Width();
    const int height = surface_->Height();
    // Qt draws a 24-bit image through a slow per-byte conversion, which made each step of an
    // animation cost about a millisecond; the surface's blue, green, red bytes plus an opaque
    // fourth byte are already an RGB32 pixel, so one 4-byte load does it.
    if (frame_.width() != width || frame_.height() != height) {
        frame_ = QImage(width, height, QImage::Format_RGB32);
    }
    const QRect rows = event->rect() & QRect(0, 0, width, height);
    for (int r = rows.top(); r <= rows.bottom(); ++r) {
        const std::uint8_t* from = surface_->Row(r);
        auto* to = reinterpret_cast<std::uint32_t*>(frame_.scanLine(r));
        int c = 0;
        for (; c + 1 < width; ++c, from += 3) {
            std::uint32_t pixel; // the next pixel's blue byte lands in the top byte
            std::memcpy(&pixel, from, sizeof pixel);
            to[c] = 0xFF000000u | pixel;
        }
        // The row's last pixel may end the surface: no byte is read past it.
        to[c] = 0xFF000000u | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
    }
    // One surface pixel per device pixel, whatever the screen's scale factor.
    frame_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
}

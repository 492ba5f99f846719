/*
 * Pixels are written straight into one byte buffer while a single rectangle gathers where. Reset
 * and Fill report the whole surface through MarkChanged, and Include merges each report into what
 * is pending. TakeChanged hands over the union and starts afresh.
 */
#include "pixelsurface.h"

#include <algorithm>
#include <cstring>
#include <utility>

void TPixelSurface::Reset(std::int32_t width, std::int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bytes_.assign(static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(height_), 0xFF);
    changed_ = {};
    MarkChanged({0, 0, width_ - 1, height_ - 1});
}

void TPixelRect::Include(const TPixelRect& other) {
    if (other.Empty()) return;
    // Merging into the empty default, whose left and top are 0, would stretch the result to the
    // corner (0, 0).
    if (Empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

void TPixelSurface::MarkChanged(const TPixelRect& rect) {
    changed_.Include(rect);
}

TPixelRect TPixelSurface::TakeChanged() {
    return std::exchange(changed_, TPixelRect{});
}

void TPixelSurface::Fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (width_ == 0 || height_ == 0) return;
    MarkChanged({0, 0, width_ - 1, height_ - 1});
    const std::size_t rowBytes = static_cast<std::size_t>(Stride());
    if (red == green && green == blue) {
        for (std::int32_t r = 0; r < height_; ++r) std::memset(Row(r), red, rowBytes);
        return;
    }
    // A three-byte store per pixel is slow; build the first row by doubling, then copy it.
    std::uint8_t* first = Row(0);
    first[0] = blue;
    first[1] = green;
    first[2] = red;
    // Each copy takes at most the bytes already done, so source and target never overlap; a row of
    // 5 pixels grows through 3, 6, 12 and 15 bytes.
    for (std::size_t done = kBytesPerPixel; done < rowBytes;) {
        const std::size_t chunk = std::min(done, rowBytes - done);
        std::memcpy(first + done, first, chunk);
        done += chunk;
    }
    for (std::int32_t r = 1; r < height_; ++r) std::memcpy(Row(r), first, rowBytes);
}

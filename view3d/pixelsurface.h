// The 24-bit pixel surface: three bytes per pixel in the order blue, green, red, rows addressed
// by index from the top. It knows nothing of geometry; the window paints this very buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of pixels, corners included; empty when right < left.
struct TPixelRect {
    std::int32_t left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    // Grows to the smallest rectangle that also holds `other`; an empty one adds nothing.
    void Include(const TPixelRect& other);
};

class TPixelSurface {
  public:
    static constexpr int kBytesPerPixel = 3;

    // Discards the old content and makes a white surface of the given size.
    void Reset(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::ptrdiff_t Stride() const { return std::ptrdiff_t{width_} * kBytesPerPixel; }

    bool Contains(std::int32_t column, std::int32_t row) const {
        return column >= 0 && column < width_ && row >= 0 && row < height_;
    }

    std::uint8_t* Row(std::int32_t row) { return bytes_.data() + row * Stride(); }
    const std::uint8_t* Row(std::int32_t row) const { return bytes_.data() + row * Stride(); }

    // Every pixel gets the colour, given as red, green, blue.
    void Fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Writers report the rectangle they wrote in, so that a window repaints only what changed.
    void MarkChanged(const TPixelRect& rect);
    // The smallest rectangle holding every change since the last call; it starts empty again.
    TPixelRect TakeChanged();

  private:
    std::vector<std::uint8_t> bytes_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    TPixelRect changed_;
};

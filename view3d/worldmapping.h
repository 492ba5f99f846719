// The mapping from the world window (a rectangle of the screen plane) to surface pixels.
#pragma once

#include <cstdint>

struct TWorldMapping {
    double ScaleX = 0;  // pixels per world unit, horizontally
    double ScaleY = 0;  // pixels per world unit, vertically
    double OffsetX = 0; // column, before rounding, of world x = 0
    double OffsetY = 0; // row, before rounding, of world y = 0

    // Maps left..right onto columns 0..width and top..bottom onto rows 0..height. The four
    // values are stored in order, so a fault leaves the earlier ones stored and the rest as they
    // were.
    void MapWindow(double width, double height, double left, double right, double bottom,
                   double top);

    // Nearest 32-bit integer, halves to even; no comparison with the surface size.
    std::int32_t WorldToColumn(double x) const;
    std::int32_t WorldToRow(double y) const;
};

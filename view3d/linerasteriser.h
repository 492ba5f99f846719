// Integer line rasteriser: a one-pixel line between two pixels, drawn whole or not at all, or, on
// request, as the part of the whole line that falls on the surface.
#pragma once

#include "geometry.h"
#include "pixelsurface.h"

#include <cstdint>

// Writes max(|dx|, |dy|) + 1 pixels from the end with the smaller column; a tie of the decision
// value keeps the minor coordinate. Nothing is written when either end lies off the surface.
void DrawLine(TPixelSurface& surface, TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
              std::uint8_t blue);

// Writes exactly those pixels of the line DrawLine would draw from P to Q on a surface large
// enough to hold both ends that fall on this surface, and no others; ends anywhere in the 32-bit
// range. The steps off the surface are not walked: the first and last step on it are found in
// closed form. Returns whether any pixel was written.
bool DrawLineToEdge(TPixelSurface& surface, TPixel P, TPixel Q, std::uint8_t red,
                    std::uint8_t green, std::uint8_t blue);

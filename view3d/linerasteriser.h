// Integer line rasteriser: a one-pixel line between two pixels, drawn whole or not at all.
#pragma once

#include "geometry.h"
#include "pixelsurface.h"

#include <cstdint>

// Writes max(|dx|, |dy|) + 1 pixels from the end with the smaller column; a tie of the decision
// value keeps the minor coordinate. Nothing is written when either end lies off the surface.
void DrawLine(TPixelSurface& surface, TPixel P, TPixel Q, std::uint8_t red, std::uint8_t green,
              std::uint8_t blue);

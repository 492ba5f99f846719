// Finds the pixels a drawing operation wrote, by comparing the surface with the background colour
// it was filled with beforehand.
#pragma once

#include "geometry.h"
#include "pixelsurface.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

// Readable failure messages for pixel lists.
inline void PrintTo(const TPixel& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace testing_support {

struct TColour {
    std::uint8_t red, green, blue;
};

// The background is chosen so that no drawing colour of the tests matches it in any byte.
inline constexpr TColour kBackground{10, 20, 30};
// The colour the tests draw their lines in.
inline constexpr TColour kInk{200, 100, 50};

inline void FillBackground(TPixelSurface& surface) {
    surface.Fill(kBackground.red, kBackground.green, kBackground.blue);
}

// Rows from the top, then columns from the left: the order in which WrittenPixels finds them.
inline std::vector<TPixel> Sorted(std::vector<TPixel> pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](const TPixel& a, const TPixel& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return pixels;
}

// Every pixel whose bytes differ from the background, rows from the top, columns from the left.
inline std::vector<TPixel> WrittenPixels(const TPixelSurface& surface,
                                         TColour background = kBackground) {
    std::vector<TPixel> written;
    for (std::int32_t r = 0; r < surface.Height(); ++r) {
        const std::uint8_t* row = surface.Row(r);
        for (std::int32_t c = 0; c < surface.Width(); ++c) {
            const std::uint8_t* p = row + 3 * c;
            if (p[0] != background.blue || p[1] != background.green || p[2] != background.red) {
                written.push_back({c, r});
            }
        }
    }
    return written;
}

// True when the pixel holds the colour in the surface's byte order: blue, green, red.
inline bool HasColour(const TPixelSurface& surface, TPixel p, TColour colour) {
    const std::uint8_t* bytes = surface.Row(p.y) + 3 * p.x;
    return bytes[0] == colour.blue && bytes[1] == colour.green && bytes[2] == colour.red;
}

} // namespace testing_support

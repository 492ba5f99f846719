// The one rule every line follows, written out independently of the rasteriser, for the tests and
// the benchmarks to compare it with: start at the end with the smaller column, the longer extent is
// the major axis (columns on equal extents), and on a tie d = 0 the minor coordinate stays.
#pragma once

#include "geometry.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

// The pixels of the line from P to Q in the order they are drawn.
inline std::vector<TPixel> ReferenceLinePixels(TPixel P, TPixel Q) {
    if (Q.x < P.x) std::swap(P, Q);
    const std::int32_t dx = Q.x - P.x, dy = Q.y - P.y, ady = std::abs(dy);
    const std::int32_t rowStep = dy < 0 ? -1 : 1;
    const bool columnsMajor = dx >= ady;
    const std::int32_t M = columnsMajor ? dx : ady, m = columnsMajor ? ady : dx;
    std::vector<TPixel> pixels{P};
    TPixel at = P;
    std::int32_t d = 2 * m - M;
    for (std::int32_t k = 0; k < M; ++k) {
        const bool minorMoves = d > 0;
        d += minorMoves ? 2 * (m - M) : 2 * m;
        if (columnsMajor || minorMoves) ++at.x;
        if (!columnsMajor || minorMoves) at.y += rowStep;
        pixels.push_back(at);
    }
    return pixels;
}

// Lines up to the edge: DrawLineToEdge against a brute-force walk of the whole line (the
// rasteriser's loop, every step, in 64-bit arithmetic), which writes only the pixels that fall on
// the surface.
#include "linerasteriser.h"
#include "sampled.h"
#include "viewstate.h"
#include "writtenpixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using testing_support::FillBackground;
using testing_support::HasColour;
using testing_support::kInk;
using testing_support::Sampled;
using testing_support::Sorted;
using testing_support::TColour;
using testing_support::WrittenPixels;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Every pixel of the whole line from the end with the smaller column, the decision value updated
// at each of its max(|dx|, |dy|) steps, kept where it falls on a width x height surface.
std::vector<TPixel> WalkWholeLine(TPixel P, TPixel Q, std::int32_t width, std::int32_t height) {
    if (Q.x < P.x) std::swap(P, Q);
    const std::int64_t dx = std::int64_t{Q.x} - P.x, dy = std::int64_t{Q.y} - P.y;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const std::int64_t rowStep = dy < 0 ? -1 : 1;
    const bool columnsMajor = dx >= ady;
    const std::int64_t M = columnsMajor ? dx : ady, m = columnsMajor ? ady : dx;
    std::vector<TPixel> pixels;
    std::int64_t x = P.x, y = P.y;
    const auto keep = [&] {
        if (x >= 0 && x < width && y >= 0 && y < height) {
            pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        }
    };
    keep();
    std::int64_t d = 2 * m - M;
    for (std::int64_t k = 0; k < M; ++k) {
        const bool minorMoves = d > 0;
        d += minorMoves ? 2 * (m - M) : 2 * m;
        if (columnsMajor || minorMoves) ++x;
        if (!columnsMajor || minorMoves) y += rowStep;
        keep();
    }
    return Sorted(pixels);
}

TPixelRect Bounds(const std::vector<TPixel>& pixels) {
    TPixelRect rect;
    for (const TPixel& p : pixels) rect.Include({p.x, p.y, p.x, p.y});
    return rect;
}

class LineToEdge : public testing::Test {
  protected:
    void Resize(std::int32_t width, std::int32_t height) {
        surface.Reset(width, height);
        FillBackground(surface);
    }
    // What DrawLineToEdge writes, checked against the walk: the same pixels, both orders of the
    // ends, the changed rectangle around exactly them, and the result saying whether any was.
    void Check(TPixel p, TPixel q) {
        const std::vector<TPixel> expected = WalkWholeLine(p, q, surface.Width(), surface.Height());
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "reversed" : "as given");
            FillBackground(surface);
            surface.TakeChanged();
            const bool drew = reversed
                                  ? DrawLineToEdge(surface, q, p, kInk.red, kInk.green, kInk.blue)
                                  : DrawLineToEdge(surface, p, q, kInk.red, kInk.green, kInk.blue);
            const std::vector<TPixel> written = WrittenPixels(surface);
            ASSERT_EQ(written, expected);
            EXPECT_EQ(drew, !expected.empty());
            const TPixelRect changed = surface.TakeChanged(), bounds = Bounds(expected);
            EXPECT_EQ(changed.left, bounds.left);
            EXPECT_EQ(changed.top, bounds.top);
            EXPECT_EQ(changed.right, bounds.right);
            EXPECT_EQ(changed.bottom, bounds.bottom);
            for (const TPixel& pixel : written) ASSERT_TRUE(HasColour(surface, pixel, kInk));
        }
    }
    TPixelSurface surface;
};

struct TEdgeCase {
    const char* name;
    TPixel p, q;
};

// On a 500 x 500 surface: ends on it, just beyond each edge, far beyond, in every octant, lines
// that touch a corner, run along an edge or miss the surface altogether.
const TEdgeCase kNearCases[] = {
    {"both ends on the surface", {0, 0}, {499, 317}},
    {"single point on", {250, 250}, {250, 250}},
    {"single point off", {-1, 250}, {-1, 250}},
    {"one column beyond the right edge", {104, 419}, {500, 188}},
    {"one row above the top", {104, 419}, {289, -1}},
    {"shallow down, out right", {10, 10}, {900, 300}},
    {"shallow up, out right", {10, 490}, {900, 100}},
    {"steep down, out bottom", {10, 10}, {300, 900}},
    {"steep up, out top", {490, 490}, {700, -400}},
    {"shallow down, in from the left", {-400, 7}, {100, 200}},
    {"steep up, in from the bottom", {-30, 800}, {40, 5}},
    {"diagonal through two corners", {-10, -10}, {510, 510}},
    {"anti-diagonal through two corners", {-10, 509}, {509, -10}},
    {"diagonal touching a corner only", {-5, 504}, {5, 494}},
    {"diagonal missing a corner", {-5, 503}, {4, 494}},
    {"horizontal across", {-100, 0}, {700, 0}},
    {"horizontal just below", {-100, 500}, {700, 500}},
    {"vertical across", {499, -1000}, {499, 1000}},
    {"vertical just right", {500, -1000}, {500, 1000}},
    {"both ends off, crossing a corner's pixels", {-3, 2}, {4, -5}},
    {"both ends off, missing", {-300, -10}, {-10, -300}},
    {"steep, ties on the way in", {-1, -5}, {2, 10}},
    {"shallow, ties on the way in", {-5, -1}, {10, 2}},
    {"far off, crossing", {-1000000, -999000}, {1000000, 999000}},
    {"far off, steep crossing", {-3000, -1000000}, {3500, 1000000}},
    {"far off, shallow up", {-1000000, 700000}, {1500000, -300000}},
    {"far off, missing", {-1000000, -700000}, {1000000, -600000}},
};

TEST_F(LineToEdge, TableAgainstTheWholeLine) {
    Resize(500, 500);
    for (const TEdgeCase& c : kNearCases) {
        SCOPED_TRACE(c.name);
        Check(c.p, c.q);
    }
}

TEST_F(LineToEdge, EndsOnTheSurfaceGiveDrawLinesPixels) {
    Resize(500, 500);
    const TPixel lines[][2] = {{{0, 0}, {4, 2}},
                               {{0, 4}, {1, 0}},
                               {{104, 419}, {289, 188}},
                               {{499, 0}, {0, 499}},
                               {{7, 9}, {7, 9}}};
    for (const auto& line : lines) {
        FillBackground(surface);
        DrawLine(surface, line[0], line[1], kInk.red, kInk.green, kInk.blue);
        const std::vector<TPixel> whole = WrittenPixels(surface);
        FillBackground(surface);
        DrawLineToEdge(surface, line[0], line[1], kInk.red, kInk.green, kInk.blue);
        EXPECT_EQ(WrittenPixels(surface), whole);
    }
}

// Ends far out in the 32-bit range: the closed form's products pass 2^64. Each walk is over
// 2^31 steps, so only two, and only in the native release build: under Node the walks take
// minutes, under the sanitizers seconds, for arithmetic that touches no memory. There the lines
// across the whole range below hold the same arithmetic to known pixels.
TEST_F(LineToEdge, HugeCoordinatesAgainstTheWholeLine) {
#ifdef HYPERBOLOID_SAMPLED_CHECKS
    GTEST_SKIP() << "walks of 2^31 steps are checked in the native release build";
#endif
    Resize(500, 500);
    const TEdgeCase cases[] = {
        {"shallow up from the far left", {kMin, 1'000'000'123}, {300, 200}},
        {"steep down from the far top", {kMax, kMin}, {200, 499}},
    };
    for (const TEdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Check(c.p, c.q);
    }
}

// Lines from one end of the 32-bit range to the other whose pixels on the surface are known.
TEST_F(LineToEdge, LinesAcrossTheWholeRange) {
    Resize(500, 500);
    std::vector<TPixel> diagonal, topRow, leftColumn;
    for (std::int32_t k = 0; k < 500; ++k) {
        diagonal.push_back({k, k});
        topRow.push_back({k, 0});
        leftColumn.push_back({0, k});
    }
    const struct {
        const char* name;
        TPixel p, q;
        std::vector<TPixel> pixels;
    } cases[] = {
        {"corner to corner", {kMin, kMin}, {kMax, kMax}, diagonal},
        // n(k) is 1 from a quarter of the way on to three quarters: row 0 at every column here.
        {"nearly horizontal", {kMin, -1}, {kMax, 1}, topRow},
        {"vertical", {0, kMax}, {0, kMin}, leftColumn},
        {"missing by one row", {kMin, -2}, {kMax, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool reversed : {false, true}) {
            FillBackground(surface);
            const bool drew = DrawLineToEdge(surface, reversed ? c.q : c.p, reversed ? c.p : c.q,
                                             kInk.red, kInk.green, kInk.blue);
            EXPECT_EQ(WrittenPixels(surface), Sorted(c.pixels));
            EXPECT_EQ(drew, !c.pixels.empty());
        }
    }
}

TEST_F(LineToEdge, RandomLinesAgainstTheWholeLine) {
    std::mt19937 random(20261216);
    // A small surface with ends around it, where every kind of entry and exit is common, and
    // the picture's surface with ends up to a few thousand pixels away.
    const struct {
        std::int32_t width, height, low, high;
        int count;
    } sets[] = {{7, 5, -25, 30, 20000}, {500, 500, -3000, 3500, 1500}};
    for (const auto& set : sets) {
        Resize(set.width, set.height);
        std::uniform_int_distribution<std::int32_t> coordinate(set.low, set.high);
        for (int k = 0; k < Sampled(set.count); ++k) {
            const TPixel p{coordinate(random), coordinate(random)};
            const TPixel q{coordinate(random), coordinate(random)};
            SCOPED_TRACE(testing::Message()
                         << "(" << p.x << ", " << p.y << ") to (" << q.x << ", " << q.y << ")");
            Check(p, q);
            if (HasFailure()) return;
        }
    }
}

TEST(ViewStateLines, CountsTheLinesLeftOutAndDrawsThemUpToTheEdgeWhenAsked) {
    for (const bool edge : {false, true}) {
        SCOPED_TRACE(edge ? "up to the edge" : "whole or not at all");
        TViewState view;
        view.SetImageSize(20, 20);
        view.EdgeLines = edge;
        view.DrawLine({1, 1}, {18, 5}, 255, 0, 0);
        view.DrawLine({1, 1}, {25, 5}, 255, 0, 0);
        view.DrawLine({-40, -1}, {-2, 30}, 255, 0, 0);
        EXPECT_EQ(view.Lines, (TViewState::TLineCount{3, edge ? 0u : 2u}));
        const std::vector<TPixel> written =
            WrittenPixels(view.Surface, testing_support::TColour{255, 255, 255});
        std::vector<TPixel> expected = WalkWholeLine({1, 1}, {18, 5}, 20, 20);
        if (edge) {
            for (const TPixel& p : WalkWholeLine({1, 1}, {25, 5}, 20, 20)) expected.push_back(p);
        }
        std::sort(expected.begin(), expected.end(), [](const TPixel& a, const TPixel& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(written, expected);
        // Clearing the picture starts the count again.
        view.FillImage(255, 255, 255);
        EXPECT_EQ(view.Lines, TViewState::TLineCount{});
    }
}

} // namespace

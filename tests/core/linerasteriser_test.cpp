#include "linerasteriser.h"
#include "referenceline.h"
#include "sampled.h"
#include "viewstate.h"
#include "writtenpixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

class LineRasteriser : public testing::Test {
  protected:
    void SetUp() override {
        surface.Reset(500, 500);
        FillBackground(surface);
    }
    std::vector<TPixel> Draw(TPixel p, TPixel q) {
        // Several tests call Draw repeatedly on one surface. Without this repaint the pixels of
        // the previous line would be counted as part of the next.
        FillBackground(surface);
        DrawLine(surface, p, q, kInk.red, kInk.green, kInk.blue);
        return WrittenPixels(surface);
    }
    TPixelSurface surface;
};

struct TLineCase {
    const char* name;
    TPixel p, q;
    std::vector<TPixel> pixels; // in any order
};

// Known lines, at least one for each of the rasteriser's nine cases.
const TLineCase kLineCases[] = {
    {"single point", {7, 9}, {7, 9}, {{7, 9}}},
    {"vertical down", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
    {"vertical up", {5, 4}, {5, 1}, {{5, 4}, {5, 3}, {5, 2}, {5, 1}}},
    {"horizontal right to left", {2, 5}, {0, 5}, {{0, 5}, {1, 5}, {2, 5}}},
    {"diagonal down", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"diagonal up", {1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
    {"steep down", {0, 0}, {1, 2}, {{0, 0}, {0, 1}, {1, 2}}},
    {"steep down, two ties", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    {"shallow down", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"shallow down, long run", {0, 0}, {5, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}},
    {"steep up", {0, 4}, {1, 0}, {{0, 4}, {0, 3}, {0, 2}, {1, 1}, {1, 0}}},
    {"shallow up", {0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
    // The mirror image of "steep down": ties are settled from the left end, so it is not mirrored.
    {"steep up, mirrored", {1, 0}, {0, 2}, {{0, 2}, {0, 1}, {1, 0}}},
};

TEST_F(LineRasteriser, WritesExactlyTheListedPixels) {
    for (const TLineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(c.p, c.q), Sorted(c.pixels));
        // Exchanging the ends must not change the pixels, even at a tie: (0, 0) to (1, 2) passes
        // midway between columns 0 and 1 in row 1, and column 0 is expected from both directions.
        EXPECT_EQ(Draw(c.q, c.p), Sorted(c.pixels)) << "reversed";
    }
}

TEST_F(LineRasteriser, UpsideDownLineGivesUpsideDownPixels) {
    // Mirroring the rows of a line mirrors its pixels, unlike mirroring its columns.
    const TPixel lines[][2] = {{{0, 0}, {1, 2}}, {{0, 0}, {2, 5}},  {{0, 0}, {4, 2}},
                               {{0, 0}, {7, 3}}, {{3, 2}, {10, 9}}, {{0, 0}, {9, 4}}};
    for (const auto& line : lines) {
        const std::vector<TPixel> down = Draw(line[0], line[1]);
        std::vector<TPixel> flipped;
        // Row y becomes 20 - y, which keeps the rows used here, 0 to 9, on the surface as 20 to
        // 11. The pixels (0, 0), (0, 1), (1, 2) become (0, 20), (0, 19), (1, 18). Their row order
        // is now reversed, hence the Sorted below.
        for (const TPixel& p : down) flipped.push_back({p.x, 20 - p.y});
        EXPECT_EQ(Draw({line[0].x, 20 - line[0].y}, {line[1].x, 20 - line[1].y}), Sorted(flipped));
    }
}

TEST_F(LineRasteriser, MainDiagonalOfTheWholeSurface) {
    std::vector<TPixel> diagonal;
    for (std::int32_t k = 0; k < 500; ++k) diagonal.push_back({k, k});
    EXPECT_EQ(Draw({0, 0}, {499, 499}), diagonal);
    EXPECT_EQ(Draw({499, 499}, {0, 0}), diagonal);

    std::vector<TPixel> antiDiagonal;
    // Built from row 0 downwards, starting at column 499, because this list is compared unsorted
    // with the row by row result of Draw.
    for (std::int32_t k = 0; k < 500; ++k) antiDiagonal.push_back({499 - k, k});
    EXPECT_EQ(Draw({0, 499}, {499, 0}), antiDiagonal);
}

TEST_F(LineRasteriser, EdgesOfTheSurfaceAreDrawable) {
    std::vector<TPixel> lastColumn, lastRow;
    for (std::int32_t k = 0; k < 500; ++k) lastColumn.push_back({499, k});
    for (std::int32_t k = 0; k < 500; ++k) lastRow.push_back({k, 499});
    EXPECT_EQ(Draw({499, 0}, {499, 499}), lastColumn);
    EXPECT_EQ(Draw({499, 499}, {0, 499}), lastRow);
}

TEST_F(LineRasteriser, AnEndOffTheSurfaceDrawsNothing) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const TPixel inside[] = {{10, 10}, {0, 0}, {499, 499}, {499, 0}};
    // Mostly points one step beyond an edge or corner, where a wrong bound would show. The last
    // two are extremes: from row kMin to row 0 is 2^31 rows, which does not fit in 32 bits, so the
    // ends have to be rejected before such a difference is taken in that width.
    const TPixel outside[] = {{500, 10},  {10, -1}, {-1, 0},    {0, 500},  {500, 499},
                              {499, 500}, {-1, -1}, {500, 500}, {kMax, 0}, {0, kMin}};
    for (const TPixel& in : inside) {
        for (const TPixel& out : outside) {
            SCOPED_TRACE(testing::Message() << "(" << out.x << ", " << out.y << ") to (" << in.x
                                            << ", " << in.y << ")");
            EXPECT_TRUE(Draw(out, in).empty());
            EXPECT_TRUE(Draw(in, out).empty());
        }
    }
    // With both ends equal the line is a single pixel, and that must be rejected too.
    EXPECT_TRUE(Draw({500, 500}, {500, 500}).empty());
    EXPECT_TRUE(Draw({-1, 3}, {-1, 3}).empty());
}

TEST_F(LineRasteriser, ColourBytesGoToBlueGreenRed) {
    FillBackground(surface);
    DrawLine(surface, {3, 3}, {3, 3}, 1, 2, 3);
    // A pixel takes three bytes, so column 3 starts at byte 3 * 3 = 9 of its row.
    const std::uint8_t* p = surface.Row(3) + 9;
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 1);
}

TEST_F(LineRasteriser, ViewStateDrawLineUsesItsOwnSurface) {
    TViewState view;
    view.SetImageSize(500, 500);
    view.DrawLine({0, 0}, {4, 2}, 255, 0, 0);
    // The view's surface was never painted with FillBackground; it is white after SetImageSize, so
    // white is passed as the colour that counts as not written.
    EXPECT_EQ(WrittenPixels(view.Surface, {255, 255, 255}),
              Sorted({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_TRUE(HasColour(view.Surface, {2, 1}, {255, 0, 0}));
}

// Sorts the reference pixels so that they can be compared directly with a result of Draw.
std::vector<TPixel> ReferencePixels(TPixel p, TPixel q) {
    return Sorted(ReferenceLinePixels(p, q));
}

TEST_F(LineRasteriser, RandomLinesKeepEveryPropertyOfTheRule) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> anywhere(0, 499);
    std::uniform_int_distribution<std::int32_t> nearby(-12, 12);
    for (int n = 0; n < Sampled(600); ++n) {
        const TPixel p{anywhere(random), anywhere(random)};
        // Half the lines are short, where ties of the decision value are frequent.
        TPixel q{anywhere(random), anywhere(random)};
        if (n % 2 == 0) {
            q = {std::clamp(p.x + nearby(random), 0, 499),
                 std::clamp(p.y + nearby(random), 0, 499)};
        }
        SCOPED_TRACE(testing::Message()
                     << "(" << p.x << ", " << p.y << ") to (" << q.x << ", " << q.y << ")");

        const std::vector<TPixel> forward = Draw(p, q);
        for (const TPixel& w : forward) {
            ASSERT_TRUE(HasColour(surface, w, kInk)) << w.x << ", " << w.y;
        }
        const std::vector<TPixel> backward = Draw(q, p);

        const std::size_t expectedCount =
            static_cast<std::size_t>(std::max(std::abs(q.x - p.x), std::abs(q.y - p.y))) + 1;
        ASSERT_EQ(forward.size(), expectedCount);
        ASSERT_EQ(backward, forward);
        ASSERT_NE(std::find(forward.begin(), forward.end(), p), forward.end());
        ASSERT_NE(std::find(forward.begin(), forward.end(), q), forward.end());
        for (const TPixel& w : forward) {
            ASSERT_GE(w.x, std::min(p.x, q.x));
            ASSERT_LE(w.x, std::max(p.x, q.x));
            ASSERT_GE(w.y, std::min(p.y, q.y));
            ASSERT_LE(w.y, std::max(p.y, q.y));
        }
        ASSERT_EQ(forward, ReferencePixels(p, q));
    }
}

} // namespace

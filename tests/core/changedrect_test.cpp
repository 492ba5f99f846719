// The rectangle of changed pixels, from which the window repaints only what a drawing touched.
#include "linerasteriser.h"
#include "pixelsurface.h"

#include <gtest/gtest.h>

namespace {

// Checks which rectangle TPixelSurface reports as changed after resets, fills and lines. Edges are
// inclusive, and TakeChanged both returns the rectangle and empties it, so each test first takes
// what Reset left before it measures lines.
void ExpectRect(const TPixelRect& actual, const TPixelRect& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

} // namespace

TEST(ChangedRect, ResetAndFillChangeTheWholeSurface) {
    TPixelSurface surface;
    surface.Reset(500, 400);
    ExpectRect(surface.TakeChanged(), {0, 0, 499, 399});
    EXPECT_TRUE(surface.TakeChanged().Empty());
    surface.Fill(1, 2, 3);
    ExpectRect(surface.TakeChanged(), {0, 0, 499, 399});
}

TEST(ChangedRect, LinesAddTheirSpannedRectangle) {
    TPixelSurface surface;
    surface.Reset(500, 500);
    surface.TakeChanged();
    const struct {
        TPixel p, q;
        TPixelRect rect;
    } cases[] = {
        {{0, 2}, {4, 0}, {0, 0, 4, 2}}, // upwards
        {{4, 2}, {0, 0}, {0, 0, 4, 2}}, // from the right
        {{7, 9}, {7, 3}, {7, 3, 7, 9}}, // vertical
        {{499, 499}, {499, 499}, {499, 499, 499, 499}},
    };
    for (const auto& c : cases) {
        // Taking after each line keeps the cases apart; otherwise each rectangle would include the
        // earlier ones.
        DrawLine(surface, c.p, c.q, 255, 0, 0);
        ExpectRect(surface.TakeChanged(), c.rect);
    }
    DrawLine(surface, {10, 10}, {20, 30}, 255, 0, 0);
    DrawLine(surface, {100, 5}, {90, 8}, 255, 0, 0);
    // Two lines before one take give their union: left min(10, 90), top min(10, 5), right max(20,
    // 100), bottom max(30, 8).
    ExpectRect(surface.TakeChanged(), {10, 5, 100, 30});
}

TEST(ChangedRect, ALineLeftOutChangesNothing) {
    TPixelSurface surface;
    surface.Reset(500, 500);
    surface.TakeChanged();
    // Column 500 is one past the last, 499; a line with one end outside is dropped whole, not
    // clipped.
    DrawLine(surface, {10, 10}, {500, 10}, 255, 0, 0);
    DrawLine(surface, {-1, 10}, {10, 10}, 255, 0, 0);
    EXPECT_TRUE(surface.TakeChanged().Empty());
}

#include "pixelsurface.h"
#include "viewstate.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct TBytes {
    std::uint8_t blue, green, red;
};

// Counts the pixels whose three bytes are not exactly the expected blue, green, red.
int PixelsNotEqualTo(const TPixelSurface& surface, TBytes expected) {
    int wrong = 0;
    for (std::int32_t r = 0; r < surface.Height(); ++r) {
        const std::uint8_t* row = surface.Row(r);
        for (std::int32_t c = 0; c < surface.Width(); ++c) {
            const std::uint8_t* p = row + 3 * c;
            if (p[0] != expected.blue || p[1] != expected.green || p[2] != expected.red) ++wrong;
        }
    }
    return wrong;
}

TEST(PixelSurface, SetImageSizeGivesAWhite500By500Surface) {
    TViewState view;
    view.SetImageSize(500, 500);
    ASSERT_EQ(view.Surface.Width(), 500);
    ASSERT_EQ(view.Surface.Height(), 500);
    EXPECT_EQ(PixelsNotEqualTo(view.Surface, {255, 255, 255}), 0);
}

TEST(PixelSurface, ResetDropsEarlierContent) {
    TPixelSurface surface;
    surface.Reset(4, 4);
    surface.Fill(1, 2, 3);
    surface.Reset(6, 5);
    ASSERT_EQ(surface.Width(), 6);
    ASSERT_EQ(surface.Height(), 5);
    EXPECT_EQ(PixelsNotEqualTo(surface, {255, 255, 255}), 0);
}

TEST(PixelSurface, RedFillWritesBytesInBlueGreenRedOrder) {
    TViewState view;
    view.SetImageSize(500, 500);
    view.FillImage(255, 0, 0);
    EXPECT_EQ(PixelsNotEqualTo(view.Surface, {0, 0, 255}), 0);
}

// Widths that are not multiples of anything convenient, single rows and columns, a single pixel.
struct TFillCase {
    std::int32_t width, height;
};

class PixelSurfaceFill : public testing::TestWithParam<TFillCase> {};

TEST_P(PixelSurfaceFill, NonGreyColourReachesEveryPixel) {
    const auto [width, height] = GetParam();
    TPixelSurface surface;
    surface.Reset(width, height);
    surface.Fill(200, 100, 50);
    EXPECT_EQ(PixelsNotEqualTo(surface, {50, 100, 200}), 0);

    // A second fill replaces the first everywhere, grey or not.
    surface.Fill(7, 8, 9);
    EXPECT_EQ(PixelsNotEqualTo(surface, {9, 8, 7}), 0);
    surface.Fill(128, 128, 128);
    EXPECT_EQ(PixelsNotEqualTo(surface, {128, 128, 128}), 0);
}

INSTANTIATE_TEST_SUITE_P(OddSizes, PixelSurfaceFill,
                         testing::Values(TFillCase{7, 3}, TFillCase{1, 1}, TFillCase{1, 6},
                                         TFillCase{9, 1}, TFillCase{2, 2}, TFillCase{13, 11},
                                         TFillCase{500, 500}));

TEST(PixelSurface, RowsAreDistinctAndOrderedFromTheTop) {
    TPixelSurface surface;
    surface.Reset(7, 3);
    surface.Fill(0, 0, 0);
    // Mark the first byte of each row with its index; reading back must find each mark in its row.
    for (std::int32_t r = 0; r < 3; ++r) surface.Row(r)[0] = static_cast<std::uint8_t>(10 + r);
    for (std::int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(surface.Row(r)[0], 10 + r) << "row " << r;
        // The rest of the row is untouched by the marks of the other rows.
        for (std::int32_t b = 1; b < 21; ++b) EXPECT_EQ(surface.Row(r)[b], 0) << "row " << r;
    }
}

TEST(PixelSurface, ContainsMatchesTheSurfaceBounds) {
    TPixelSurface surface;
    surface.Reset(500, 500);
    EXPECT_TRUE(surface.Contains(0, 0));
    EXPECT_TRUE(surface.Contains(499, 499));
    EXPECT_FALSE(surface.Contains(500, 0));
    EXPECT_FALSE(surface.Contains(0, 500));
    EXPECT_FALSE(surface.Contains(-1, 0));
    EXPECT_FALSE(surface.Contains(0, -1));
}

} // namespace

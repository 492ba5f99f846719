/*
 * Checks, without a fixture or any drawing, that projecting and mapping two points in the 30 and
 * 35 degree view gives the expected pixels.
 */
#include "viewstate.h"

#include <gtest/gtest.h>

TEST(DefaultScene, SegmentEndsAtTheExpectedPixels) {
    TViewState view;
    view.SetImageSize(500, 500);
    view.SetWorld(-7, 7, -7, 7);
    view.SetView(30, 35);
    TScreenPoint p, q;
    view.ProjectPoint({3, -3, -5, 0}, p);
    view.ProjectPoint({3, 3, 5, 0}, q);
    EXPECT_EQ((TPixel{view.WorldToColumn(p.h), view.WorldToRow(p.v)}), (TPixel{104, 419}));
    EXPECT_EQ((TPixel{view.WorldToColumn(q.h), view.WorldToRow(q.v)}), (TPixel{289, 188}));
}

/*
 * Drives TViewState from world points to finished pixels: a segment's ends are projected, mapped
 * to a column and row, and joined by a line on the view's surface. The tests then list the pixels
 * that are no longer white and compare them with fixed coordinates or with what DrawLine writes by
 * itself. The fixture prepares size, window, fill and angles before each of its tests, while the
 * last two tests start from a bare TViewState to pin the result when that setup is incomplete.
 */
#include "extconstants.h"
#include "floatfault.h"
#include "linerasteriser.h"
#include "viewstate.h"
#include "writtenpixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::HasColour;
using testing_support::Sorted;
using testing_support::TColour;
using testing_support::WrittenPixels;

namespace {

// White is the fill that WrittenPixels ignores, so nothing may be drawn in white here: it would
// count as unwritten.
constexpr TColour kWhite{255, 255, 255};
constexpr TColour kRed{255, 0, 0};
constexpr TColour kBlue{0, 0, 255};

// The scene of the control panel's initial fields: world window -7..7 both ways, angles 30 and 35.
class DefaultScene : public testing::Test {
  protected:
    void SetUp() override {
        // The size comes before SetWorld, whose scales are pixels per world unit, here 500 / 14.
        view.SetImageSize(500, 500);
        view.SetWorld(-7, 7, -7, 7);
        view.FillImage(255, 255, 255);
        view.SetView(30, 35);
    }
    TPixel PixelOf(const TVector4& point) const {
        TScreenPoint p;
        view.ProjectPoint(point, p);
        return {view.WorldToColumn(p.h), view.WorldToRow(p.v)};
    }
    // The pixels DrawLine alone writes between two pixels, for comparison.
    static std::vector<TPixel> LinePixels(TPixel p, TPixel q) {
        // There is no fill here: the comparison relies on Reset leaving the surface white.
        TPixelSurface surface;
        surface.Reset(500, 500);
        DrawLine(surface, p, q, 255, 0, 0);
        return WrittenPixels(surface, kWhite);
    }
    TViewState view;
    const TVector4 A{3, -3, -5, 0};
    const TVector4 B{3, 3, 5, 0};
};

TEST_F(DefaultScene, SegmentABRunsBetweenItsTwoPixels) {
    EXPECT_EQ(PixelOf(A), (TPixel{104, 419}));
    EXPECT_EQ(PixelOf(B), (TPixel{289, 188}));

    view.DrawSegment(A, B, 255, 0, 0);
    const std::vector<TPixel> drawn = WrittenPixels(view.Surface, kWhite);
    EXPECT_EQ(drawn.size(), 232u); // max(289 - 104, 419 - 188) + 1
    EXPECT_EQ(drawn, LinePixels({104, 419}, {289, 188}));
    // WrittenPixels only shows that a pixel is no longer white, so the colour needs its own check.
    for (const TPixel& p : drawn) ASSERT_TRUE(HasColour(view.Surface, p, kRed));
    EXPECT_TRUE(HasColour(view.Surface, {104, 419}, kRed));
    EXPECT_TRUE(HasColour(view.Surface, {289, 188}, kRed));

    // The ends swapped give the same pixels.
    view.FillImage(255, 255, 255);
    // Without the fill above, the first line's pixels would remain and a call that drew nothing
    // would pass.
    view.DrawSegment(B, A, 255, 0, 0);
    EXPECT_EQ(WrittenPixels(view.Surface, kWhite), drawn);
}

TEST_F(DefaultScene, AxesEndWhereTheControlPanelDrawsThem) {
    // The axis ends are 0.8 times the upper bounds, formed at extended precision.
    const double end = fp::Store(fp::kFourFifths * 7);
    const TVector4 origin{0, 0, 0, 0};
    // Rotation leaves the origin in place, so it lands in the middle of the symmetric window at
    // any angles.
    EXPECT_EQ(PixelOf(origin), (TPixel{250, 250}));

    // An axis of 5.6 units is 5.6 * 500 / 14 = 200 pixels long before projection. The z axis ends
    // 200 * cos 35 = 163.8 pixels above the centre, at row 86.2, and the y axis 200 * cos 30 =
    // 173.2 pixels to its right, at column 423.2.
    struct {
        TVector4 axisEnd;
        TPixel pixel;
    } const axes[] = {
        {{end, 0, 0, 0}, {150, 349}},
        {{0, end, 0, 0}, {423, 307}},
        {{0, 0, end, 0}, {250, 86}},
    };
    for (const auto& axis : axes) {
        SCOPED_TRACE(testing::Message()
                     << "to pixel (" << axis.pixel.x << ", " << axis.pixel.y << ")");
        EXPECT_EQ(PixelOf(axis.axisEnd), axis.pixel);
        view.FillImage(255, 255, 255);
        view.DrawSegment(origin, axis.axisEnd, 0, 0, 255);
        const std::vector<TPixel> drawn = WrittenPixels(view.Surface, kWhite);
        EXPECT_EQ(drawn, LinePixels({250, 250}, axis.pixel));
        EXPECT_TRUE(HasColour(view.Surface, {250, 250}, kBlue));
        EXPECT_TRUE(HasColour(view.Surface, axis.pixel, kBlue));
    }
}

// The projection ignores w, so both ends share a pixel, and a line of no length still writes that
// pixel.
TEST_F(DefaultScene, EndsThatDifferOnlyInWGiveOnePixel) {
    view.DrawSegment({3, -3, -5, 0}, {3, -3, -5, 100}, 255, 0, 0);
    EXPECT_EQ(WrittenPixels(view.Surface, kWhite), (std::vector<TPixel>{{104, 419}}));
}

// Segments are not clipped: one end off the surface drops the whole segment, even the part near
// the origin that would be visible.
TEST_F(DefaultScene, AnEndOffTheSurfaceDrawsNothingAtAll) {
    const TVector4 origin{0, 0, 0, 0};
    // Beyond the lower left corner, below the bottom edge, and exactly on the right bound.
    const TVector4 offEnds[] = {{20, 0, 0, 0}, {0, 0, -9, 0}, {0, 7 / 0.8660254037844386, 0, 0}};
    // The last end projects to h = 7, which is column 500, while the last column of the surface is
    // 499.
    for (const TVector4& off : offEnds) {
        SCOPED_TRACE(testing::Message() << off.x << ", " << off.y << ", " << off.z);
        view.FillImage(255, 255, 255);
        view.DrawSegment(origin, off, 255, 0, 0);
        view.DrawSegment(off, origin, 255, 0, 0);
        EXPECT_TRUE(WrittenPixels(view.Surface, kWhite).empty());
    }
}

// Unlike an end that is merely off the surface, this one raises a fault: its column is near
// -1.8e10. With A first the surface must stay white too, so both ends are converted before the
// first pixel is written.
TEST_F(DefaultScene, PixelBeyond32BitsFaultsBeforeAnythingIsDrawn) {
    const TVector4 huge{1e9, 0, 0, 0};
    for (bool hugeFirst : {true, false}) {
        view.FillImage(255, 255, 255);
        try {
            if (hugeFirst) {
                view.DrawSegment(huge, A, 255, 0, 0);
            } else {
                view.DrawSegment(A, huge, 255, 0, 0);
            }
            ADD_FAILURE() << "no fault";
        } catch (const EFloatFault& fault) {
            EXPECT_EQ(fault.Kind(), EFloatFault::TKind::InvalidOperation);
            EXPECT_EQ(std::string(fault.what()), "Invalid floating point operation");
        }
        EXPECT_TRUE(WrittenPixels(view.Surface, kWhite).empty());
    }
}

// Zero scales and offsets send every point to column 0, row 0, which is on the surface and so gets
// drawn.
TEST(SegmentDrawing, BeforeAnySetViewOrSetWorldEverySegmentIsPixelZeroZero) {
    TViewState view;
    view.SetImageSize(500, 500);
    view.DrawSegment({3, -3, -5, 0}, {3, 3, 5, 0}, 255, 0, 0);
    view.DrawSegment({-100, 40, 1e6, 0}, {0, 0, 0, 0}, 255, 0, 0);
    EXPECT_EQ(WrittenPixels(view.Surface, kWhite), (std::vector<TPixel>{{0, 0}}));
    EXPECT_TRUE(HasColour(view.Surface, {0, 0}, kRed));
}

// Until SetView is called each point projects to (0, 0), which this window maps to its centre.
TEST(SegmentDrawing, WithAWorldButNoViewEverySegmentIsTheOriginPixel) {
    TViewState view;
    view.SetImageSize(500, 500);
    view.SetWorld(-7, 7, -7, 7);
    view.DrawSegment({3, -3, -5, 0}, {3, 3, 5, 0}, 0, 0, 255);
    EXPECT_EQ(WrittenPixels(view.Surface, kWhite), (std::vector<TPixel>{{250, 250}}));
    EXPECT_TRUE(HasColour(view.Surface, {250, 250}, kBlue));
}

} // namespace

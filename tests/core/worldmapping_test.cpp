/*
 * Checks how TViewState maps world coordinates to pixels. SetWorld takes left, right, bottom and
 * top and derives a scale and an offset per direction from them and the image size; WorldToColumn
 * then gives x * ScaleX + OffsetX and WorldToRow gives OffsetY - y * ScaleY, rounded to a 32-bit
 * integer. The fixture sets only the size, so each test chooses its window or leaves it unset. The
 * tests of failing SetWorld calls also pin which of the four values have changed by the time the
 * fault is raised.
 */
#include "floatfault.h"
#include "viewstate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Runs `action`, which must raise the fault of the given kind with its message.
template <class F> void ExpectFault(F action, EFloatFault::TKind kind, const std::string& message) {
    // Only EFloatFault is caught; an exception of another type leaves the helper and fails the
    // test through GoogleTest.
    try {
        action();
        ADD_FAILURE() << "no fault, expected \"" << message << "\"";
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), kind);
        EXPECT_EQ(std::string(fault.what()), message);
    }
}

// A copy of the four mapping values, so that a test can compare the view before and after a
// SetWorld that fails.
struct TMapping {
    double scaleX, scaleY, offsetX, offsetY;
};

TMapping MappingOf(const TViewState& view) {
    return {view.ScaleX, view.ScaleY, view.OffsetX, view.OffsetY};
}

// Exact comparison suits the windows used here, whose scales and offsets are whole numbers, or
// values copied earlier from the same view.
void ExpectMapping(const TViewState& view, TMapping expected) {
    EXPECT_EQ(view.ScaleX, expected.scaleX);
    EXPECT_EQ(view.ScaleY, expected.scaleY);
    EXPECT_EQ(view.OffsetX, expected.offsetX);
    EXPECT_EQ(view.OffsetY, expected.offsetY);
}

class WorldMapping : public testing::Test {
  protected:
    void SetUp() override { view.SetImageSize(500, 500); }
    TViewState view;
};

TEST_F(WorldMapping, SymmetricWindowOfTwentyUnits) {
    view.SetWorld(-10, 10, -10, 10);
    // The scale is 500 / 20 = 25 pixels per unit, and the offset 10 * 25 = 250 puts world zero in
    // the middle.
    ExpectMapping(view, {25, 25, 250, 250});

    // Results are not clamped to the image: 10 gives 500, one past the last column, and -10.5
    // gives -262.5 + 250 = -12.5, rounded to -12.
    struct {
        double x;
        std::int32_t column;
    } const columns[] = {{0, 250},   {-10, 0},    {10, 500},    {0.5, 262},
                         {1.5, 288}, {-0.5, 238}, {-10.5, -12}, {3.02, 326}};
    for (const auto& c : columns) EXPECT_EQ(view.WorldToColumn(c.x), c.column) << "x = " << c.x;

    // Rows count downwards, so y is subtracted: 1.5 gives 250 - 37.5 = 212.5, rounded to 212.
    struct {
        double y;
        std::int32_t row;
    } const rows[] = {{10, 0}, {-10, 500}, {0, 250}, {0.5, 238}, {-0.5, 262}, {1.5, 212}};
    for (const auto& r : rows) EXPECT_EQ(view.WorldToRow(r.y), r.row) << "y = " << r.y;
}

// Rounding halves upwards would turn column 250.5 into 251 instead of 250, so the table has halves
// next to both even and odd numbers, on both sides of zero.
TEST_F(WorldMapping, ExactHalvesGoToTheEvenNeighbour) {
    // One pixel per unit and the origin at 250: every world value below gives an exact half.
    view.SetWorld(-250, 250, -250, 250);
    ExpectMapping(view, {1, 1, 250, 250});
    struct {
        double world;
        std::int32_t column, row;
    } const halves[] = {
        {-250.5, 0, 500},   // column -0.5, row 500.5
        {-249.5, 0, 500},   // column 0.5, row 499.5
        {-251.5, -2, 502},  // column -1.5, row 501.5
        {0.5, 250, 250},    // column 250.5, row 249.5
        {1.5, 252, 248},    // column 251.5, row 248.5
        {250.5, 500, 0},    // column 500.5, row -0.5
        {-0.5, 250, 250},   // column 249.5, row 250.5
        {12.25, 262, 238},  // no half: nearest
        {-12.75, 237, 263}, // no half: nearest
    };
    for (const auto& h : halves) {
        EXPECT_EQ(view.WorldToColumn(h.world), h.column) << "x = " << h.world;
        EXPECT_EQ(view.WorldToRow(h.world), h.row) << "y = " << h.world;
    }
}

TEST_F(WorldMapping, ReversedBoundsMirrorThePicture) {
    // With left above right the width is -20 and the scale -25. The offset is still -10 * -25 =
    // 250, so x = 10 lands on column 0.
    view.SetWorld(10, -10, -10, 10);
    EXPECT_EQ(view.ScaleX, -25);
    EXPECT_EQ(view.OffsetX, 250);
    EXPECT_EQ(view.WorldToColumn(10), 0);
    EXPECT_EQ(view.WorldToColumn(-10), 500);
    EXPECT_EQ(view.WorldToColumn(0.5), 238);

    view.SetWorld(-10, 10, 10, -10);
    EXPECT_EQ(view.ScaleY, -25);
    EXPECT_EQ(view.OffsetY, 250);
    EXPECT_EQ(view.WorldToRow(-10), 0);
    EXPECT_EQ(view.WorldToRow(10), 500);
}

TEST_F(WorldMapping, UnevenWindowMapsItsBoundsToTheEdges) {
    view.SetWorld(-7, 10, -7, 10);
    // 500 / 17 has no exact double, but rounding to the nearest pixel absorbs the error, so the
    // bounds still meet the edges.
    EXPECT_EQ(view.WorldToColumn(-7), 0);
    EXPECT_EQ(view.WorldToColumn(10), 500);
    EXPECT_EQ(view.WorldToRow(10), 0);
    EXPECT_EQ(view.WorldToRow(-7), 500);
    EXPECT_EQ(view.WorldToColumn(0), 206); // 7 * 500 / 17 = 205.88
    EXPECT_EQ(view.WorldToRow(0), 294);    // 10 * 500 / 17 = 294.12
}

// The scales and offsets start at zero, so even 1e300 maps to 0 and raises no fault.
TEST_F(WorldMapping, EveryValueMapsToZeroBeforeAnySetWorld) {
    for (double v : {0.0, 1.0, -1.0, 0.5, -0.5, 123.456, 1e300, -1e300}) {
        EXPECT_EQ(view.WorldToColumn(v), 0) << v;
        EXPECT_EQ(view.WorldToRow(v), 0) << v;
    }
}

TEST_F(WorldMapping, PixelBeyond32BitsIsAnInvalidOperation) {
    view.SetWorld(-10, 10, -10, 10);
    // At 25 pixels per unit this is column 2.5e9, above the 32-bit maximum of 2147483647.
    ExpectFault([&] { view.WorldToColumn(1e8); }, EFloatFault::TKind::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([&] { view.WorldToRow(-1e8); }, EFloatFault::TKind::InvalidOperation,
                "Invalid floating point operation");
}

TEST_F(WorldMapping, EdgesOfThe32BitRange) {
    // One pixel per unit with the origin at column 0 and row 0.
    view.SetWorld(0, 500, -500, 0);
    ExpectMapping(view, {1, 1, 0, 0});

    // The range applies to the rounded value: 2147483647.4 rounds down to the maximum and passes,
    // while 2147483647.5 below goes to the even 2147483648 and faults.
    EXPECT_EQ(view.WorldToColumn(2147483647.4), 2147483647);
    EXPECT_EQ(view.WorldToColumn(2147483646.5), 2147483646);
    // The minimum is written as a difference because 2147483648 does not fit a 32-bit int literal.
    EXPECT_EQ(view.WorldToColumn(-2147483648.5), -2147483647 - 1); // the half goes to even
    EXPECT_EQ(view.WorldToRow(2147483648.5), -2147483647 - 1);
    EXPECT_EQ(view.WorldToRow(-2147483647.4), 2147483647);

    for (double x : {2147483647.5, 2147483648.0, -2147483649.5, -2147483648.6, 1e300}) {
        ExpectFault([&] { view.WorldToColumn(x); }, EFloatFault::TKind::InvalidOperation,
                    "Invalid floating point operation");
        // With a zero offset the row is -y, so passing -x reaches the same out-of-range values as
        // the column.
        ExpectFault([&] { view.WorldToRow(-x); }, EFloatFault::TKind::InvalidOperation,
                    "Invalid floating point operation");
    }
}

TEST_F(WorldMapping, EqualLeftAndRightChangeNothing) {
    view.SetWorld(-10, 10, -10, 10);
    ExpectFault([&] { view.SetWorld(1, 1, 0, 1); }, EFloatFault::TKind::DivisionByZero,
                "Floating point division by zero");
    // The horizontal division comes before anything is stored, so the earlier mapping survives
    // whole.
    ExpectMapping(view, {25, 25, 250, 250});
}

TEST_F(WorldMapping, EqualBottomAndTopStoreOnlyTheHorizontalScale) {
    view.SetWorld(-10, 10, -10, 10);
    ExpectFault([&] { view.SetWorld(-5, 5, 3, 3); }, EFloatFault::TKind::DivisionByZero,
                "Floating point division by zero");
    // ScaleX is already 500 / 10 = 50 when the vertical division fails, while ScaleY and both
    // offsets keep their earlier values. A caller that catches this fault is left with a mixed
    // mapping until the next successful SetWorld.
    ExpectMapping(view, {50, 25, 250, 250});
}

TEST_F(WorldMapping, ScaleBeyondTheDoubleRangeOverflows) {
    view.SetWorld(-10, 10, -10, 10);
    const TMapping before = MappingOf(view);

    // 500 / 1e-320 lies far beyond the largest double.
    ExpectFault([&] { view.SetWorld(0, 1e-320, -10, 10); }, EFloatFault::TKind::Overflow,
                "Floating point overflow");
    ExpectMapping(view, before);

    ExpectFault([&] { view.SetWorld(-5, 5, 0, -1e-320); }, EFloatFault::TKind::Overflow,
                "Floating point overflow");
    // The bounds differ by a tiny but nonzero amount, so the fault is an overflow, not a division
    // by zero. As with equal bounds, only the new ScaleX = 50 has been stored.
    ExpectMapping(view, {50, before.scaleY, before.offsetX, before.offsetY});
}

TEST_F(WorldMapping, WindowWiderThanTheDoubleRangeStillMaps) {
    // right - left exceeds the largest double, but is formed at wider range before the division.
    view.SetWorld(-1.5e308, 1.5e308, -10, 10);
    // The width is 3e308. Formed as a double it would be infinite and the scale zero, and the left
    // bound could not be told apart from the centre.
    EXPECT_EQ(view.WorldToColumn(0), 250);
    EXPECT_EQ(view.WorldToColumn(-1.5e308), 0);
}

} // namespace

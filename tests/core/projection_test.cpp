/*
 * Checks how TViewOrientation turns two viewing angles in degrees into the screen images of the
 * three axes, and how it projects points with them. SetView stores the images in ProjX, ProjY and
 * ProjZ, and ProjectPoint then combines them, weighted by a point's coordinates; until SetView has
 * succeeded, every point lands on the origin. The images are compared with a table, with each
 * other under changes of sign, and with sines and cosines computed directly. A zero angle must
 * raise a fault and leave the stored images as they were.
 */
#include "floatfault.h"
#include "projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

constexpr double kTolerance = 5e-4; // the expected images are given to three decimals

struct TImages {
    TScreenPoint x, y, z;
};

// Takes a copy of the three images, so the result still holds the old values after a later SetView
// on the same view.
TImages ImagesOf(const TViewOrientation& view) {
    return {view.ProjX, view.ProjY, view.ProjZ};
}

// Adds no tolerance: the points are compared with their own ==, unlike the table test, which
// accepts a small difference.
void ExpectSameBits(const TImages& actual, const TImages& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

struct TViewCase {
    double alfa, beta;
    TImages images;
};

// The cosine of 35 degrees to three decimals, which is the vertical image of the z axis in the
// rows with that vertical angle.
constexpr double kCos35 = 0.819;

// Horizontal angles in every quadrant, the quarter-turn boundaries, angles above a full turn and
// below zero, and vertical angles from above, from below the horizon and past a full turn.
const TViewCase kViewCases[] = {
    {30, 35, {{-0.5, -0.497}, {0.866, -0.287}, {0, kCos35}}},
    {-30, 35, {{-0.5, -0.497}, {0.866, -0.287}, {0, kCos35}}},
    {90, 35, {{-1, 0}, {0, -0.574}, {0, kCos35}}},
    {120, 35, {{-0.866, 0.287}, {-0.5, -0.497}, {0, kCos35}}},
    {180, 35, {{0, 0.574}, {-1, 0}, {0, kCos35}}},
    {200, 35, {{0.342, 0.539}, {-0.940, 0.196}, {0, kCos35}}},
    {270, 35, {{1, 0}, {0, 0.574}, {0, kCos35}}},
    {300, 35, {{0.866, -0.287}, {0.5, 0.497}, {0, kCos35}}},
    {360, 35, {{0, -0.574}, {1, 0}, {0, kCos35}}},
    {400, 35, {{0.643, -0.439}, {0.766, 0.369}, {0, kCos35}}},
    {30, 90, {{-0.5, -0.866}, {0.866, -0.5}, {0, 0}}},
    {30, 120, {{-0.5, -0.75}, {0.866, -0.433}, {0, -0.5}}},
    {30, -35, {{-0.5, -0.497}, {0.866, -0.287}, {0, kCos35}}},
    {30, 325, {{-0.5, -0.497}, {0.866, -0.287}, {0, kCos35}}},
    {60, 35, {{-0.866, -0.287}, {0.5, -0.497}, {0, kCos35}}},
    {45, 10, {{-0.707, -0.123}, {0.707, -0.123}, {0, 0.985}}},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of TViewCase.
void PrintTo(const TViewCase& c, std::ostream* os) {
    *os << "SetView(" << c.alfa << ", " << c.beta << ")";
}

class SetViewTable : public testing::TestWithParam<TViewCase> {};

TEST_P(SetViewTable, ImagesOfTheAxesToThreeDecimals) {
    const TViewCase& c = GetParam();
    TViewOrientation view;
    ASSERT_NO_THROW(view.SetView(c.alfa, c.beta));
    // For alfa up to 360 and beta up to 180, the x image is (-sin alfa, -cos alfa * sin beta) and
    // the y image (cos alfa, -sin alfa * sin beta). At 30 and 35 that is (-0.5, -0.866 * 0.574 =
    // -0.497) and (0.866, -0.287). Beyond those ranges the formulas need not match the table: at
    // 400 it has 0.643 for the first value, while -sin 400 is -0.643.
    EXPECT_NEAR(view.ProjX.h, c.images.x.h, kTolerance);
    EXPECT_NEAR(view.ProjX.v, c.images.x.v, kTolerance);
    EXPECT_NEAR(view.ProjY.h, c.images.y.h, kTolerance);
    EXPECT_NEAR(view.ProjY.v, c.images.y.v, kTolerance);
    // Compared exactly, because the z axis must stay vertical on the screen in every view, with no
    // rounding residue.
    EXPECT_EQ(view.ProjZ.h, 0.0);
    EXPECT_NEAR(view.ProjZ.v, c.images.z.v, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Angles, SetViewTable, testing::ValuesIn(kViewCases),
                         [](const testing::TestParamInfo<TViewCase>& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign is spelled out: -30 and 35 give alfa_minus30_beta_35.
                             // The fraction is cut off, so two cases differing only in it would
                             // get the same name, and names must be unique.
                             auto name = [](double a) {
                                 return (a < 0 ? "minus" : "") +
                                        std::to_string(int(a < 0 ? -a : a));
                             };
                             return "alfa_" + name(info.param.alfa) + "_beta_" +
                                    name(info.param.beta);
                         });

TEST(SetView, NegativeAnglesGiveExactlyTheImagesOfTheirAbsoluteValue) {
    TViewOrientation positive, negative;
    positive.SetView(30, 35);
    negative.SetView(-30, 35);
    // A negative angle is not the mirrored view: at alfa -30 the horizontal image of x is -0.5,
    // just as at 30.
    ExpectSameBits(ImagesOf(negative), ImagesOf(positive));

    negative.SetView(30, -35);
    ExpectSameBits(ImagesOf(negative), ImagesOf(positive));

    positive.SetView(75, 20);
    negative.SetView(-75, -20);
    ExpectSameBits(ImagesOf(negative), ImagesOf(positive));
}

TEST(SetView, ScreenDirectionsStayOrthonormal) {
    // The images are the axes' components along the two screen directions, which are unit
    // vectors at right angles: over the three axes, h*h and v*v sum to 1 and h*v to 0.
    for (double alfa : {10.0, 30.0, 89.0, 135.0, 250.0, 330.0}) {
        for (double beta : {5.0, 35.0, 80.0, 150.0}) {
            TViewOrientation view;
            view.SetView(alfa, beta);
            // At 30 and 35 the horizontal parts give 0.25 + 0.75 + 0 = 1, and the vertical ones
            // about 0.247 + 0.082 + 0.671 = 1.
            const double hh = view.ProjX.h * view.ProjX.h + view.ProjY.h * view.ProjY.h +
                              view.ProjZ.h * view.ProjZ.h;
            const double vv = view.ProjX.v * view.ProjX.v + view.ProjY.v * view.ProjY.v +
                              view.ProjZ.v * view.ProjZ.v;
            const double hv = view.ProjX.h * view.ProjX.v + view.ProjY.h * view.ProjY.v +
                              view.ProjZ.h * view.ProjZ.v;
            EXPECT_NEAR(hh, 1, 1e-9) << alfa << ", " << beta;
            EXPECT_NEAR(vv, 1, 1e-9) << alfa << ", " << beta;
            EXPECT_NEAR(hv, 0, 1e-9) << alfa << ", " << beta;
        }
    }
}

TEST(SetView, ZeroAngleIsADivisionByZeroThatKeepsThePreviousImages) {
    TViewOrientation view;
    view.SetView(30, 35);
    const TImages before = ImagesOf(view);
    const double cases[][2] = {{0, 35}, {30, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SetView(" << c[0] << ", " << c[1] << ")");
        // Caught by hand because both the kind and the text of the fault are examined. If SetView
        // returns normally, the next line records the failure.
        try {
            view.SetView(c[0], c[1]);
            ADD_FAILURE() << "no fault";
        } catch (const EFloatFault& fault) {
            EXPECT_EQ(fault.Kind(), EFloatFault::TKind::DivisionByZero);
            EXPECT_EQ(std::string(fault.what()), "Floating point division by zero");
        }
        // A fault must not leave some images new and others old. This also means each case starts
        // from the same view.
        ExpectSameBits(ImagesOf(view), before);
    }
}

TEST(ProjectPoint, EverythingProjectsToTheOriginBeforeSetView) {
    TViewOrientation view;
    // Starts away from the origin, so the check fails if ProjectPoint leaves its output untouched.
    TScreenPoint p{9, 9};
    view.ProjectPoint({3, -3, -5, 0}, p);
    EXPECT_EQ(p, (TScreenPoint{0, 0}));
    view.ProjectPoint({1e300, -1e300, 7, 1}, p);
    EXPECT_EQ(p, (TScreenPoint{0, 0}));
}

TEST(ProjectPoint, UnitVectorsGiveTheImagesAndWIsIgnored) {
    TViewOrientation view;
    view.SetView(30, 35);
    TScreenPoint p;
    view.ProjectPoint({0, 0, 0, 0}, p);
    EXPECT_EQ(p, (TScreenPoint{0, 0}));
    // A unit vector multiplies one image by 1 and the others by 0, which is exact in floating
    // point, so no tolerance is needed.
    view.ProjectPoint({1, 0, 0, 0}, p);
    EXPECT_EQ(p, view.ProjX);
    view.ProjectPoint({0, 1, 0, 0}, p);
    EXPECT_EQ(p, view.ProjY);
    view.ProjectPoint({0, 0, 1, 0}, p);
    EXPECT_EQ(p, view.ProjZ);

    TScreenPoint withoutW, withW;
    view.ProjectPoint({3, -3, -5, 0}, withoutW);
    // If w entered the sum, 1e300 would swamp the other terms.
    for (double w : {1.0, -7.0, 1e300}) {
        view.ProjectPoint({3, -3, -5, w}, withW);
        EXPECT_EQ(withW, withoutW) << "w = " << w;
    }
}

TEST(ProjectPoint, SegmentEndsOfTheInitialScene) {
    TViewOrientation view;
    view.SetView(30, 35);
    struct {
        TVector4 point;
        TScreenPoint image;
    } const cases[] = {
        {{3, -3, -5, 0}, {-4.098, -4.726}},
        {{3, 3, 5, 0}, {1.098, 1.745}},
        {{-3, 3, 5, 0}, {4.098, 4.726}},
        {{2, 0, 0, 0}, {-1.0, -0.993}},
    };
    for (const auto& c : cases) {
        TScreenPoint p;
        // The first point shows the sum: h = 3 * -0.5 - 3 * 0.866 = -4.098, and v = 3 * -0.497 + 3
        // * 0.287 - 5 * 0.819, about -4.726.
        view.ProjectPoint(c.point, p);
        EXPECT_NEAR(p.h, c.image.h, kTolerance) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(p.v, c.image.v, kTolerance) << c.point.x << ", " << c.point.y;
    }
}

TEST(VectorOperations, SubtractDotAndLength) {
    // The starting w of 42 differs from 11 - 9 = 2, so subtracting w as well would show.
    TVector4 r{-1, -1, -1, 42};
    TViewOrientation::VecSub({1, 2, 3, 9}, {4, 6, 3, 11}, r);
    EXPECT_EQ(r, (TVector4{3, 4, 0, 42})); // the vector from P to Q; w left alone
    EXPECT_EQ(TViewOrientation::VecLength(r), 5);
    EXPECT_EQ(TViewOrientation::VecDot(r, r), 25);

    // w takes no part in either.
    EXPECT_EQ(TViewOrientation::VecDot({1, 2, 3, 100}, {4, 5, 6, 100}), 32);
    EXPECT_EQ(TViewOrientation::VecLength({0, 0, 0, 5}), 0);
    // The length is sqrt(4 + 9 + 36) = 7; counting w would make it sqrt(50).
    EXPECT_EQ(TViewOrientation::VecLength({2, -3, 6, 1}), 7);
}

} // namespace

// At reduced horizontal angles of exactly 90 or 180 a computed cosine can exceed 1 by rounding;
// these vertical angles are ones where it does, and the residue must count as 0, not fault.
TEST(SetView, CosineResidueAtQuarterTurnsCountsAsZero) {
    const double cases[][2] = {{90, 14}, {90, 24}, {180, 30}, {270, 14}, {360, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SetView(" << c[0] << ", " << c[1] << ")");
        // A new view for each case, so images left by an earlier one cannot make a later one pass.
        TViewOrientation view;
        ASSERT_NO_THROW(view.SetView(c[0], c[1]));
        // The expected images come straight from the library's sine and cosine in radians. Those
        // leave residues of their own, about 6e-17 for the cosine of 90 degrees, which the
        // tolerance of 1e-9 absorbs.
        const double a = c[0] * 3.14159265358979323846 / 180,
                     b = c[1] * 3.14159265358979323846 / 180;
        EXPECT_NEAR(view.ProjX.h, -std::sin(a), 1e-9);
        EXPECT_NEAR(view.ProjX.v, -std::cos(a) * std::sin(b), 1e-9);
        EXPECT_NEAR(view.ProjY.h, std::cos(a), 1e-9);
        EXPECT_NEAR(view.ProjY.v, -std::sin(a) * std::sin(b), 1e-9);
    }
}

/*
 * Checks the rotation matrices of THomogeneous and the product that TransformPoint forms from a
 * point and a matrix. Expected matrix entries come from fp::Cos and fp::Sin and are compared
 * exactly; products are compared exactly where a single term survives, and within a tolerance
 * where rounded terms are added. Further tests write the result over the input point, repeat one
 * rotation step through a half and a full turn, and require a fault when a coordinate leaves the
 * double range.
 */
#include "floatfault.h"
#include "sinecosine.h"
#include "transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using TRotation = TMatrix4 (*)(double);

// The comparison is exact, so expected entries must come from the same fp routines as the matrix.
// Zeros of either sign compare equal.
void ExpectMatrix(const TMatrix4& actual, const double (&expected)[4][4]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(actual.M[r][c], expected[r][c]) << "row " << r << ", column " << c;
        }
    }
}

TEST(Rotation, MatricesEntryByEntry) {
    const double a = 0.3;
    const double c = fp::Cos(a), s = fp::Sin(a);
    const double x[4][4] = {{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}};
    // With points as row vectors, a positive angle turns x towards z here, while RotationX turns y
    // towards z and RotationZ turns x towards y. About Y the turn is thus opposite to the
    // right-handed sense of the other two, and swapping the signs of s would mirror it.
    const double y[4][4] = {{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}, {0, 0, 0, 1}};
    const double z[4][4] = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    {
        SCOPED_TRACE("RotationX");
        ExpectMatrix(THomogeneous::RotationX(a), x);
    }
    {
        SCOPED_TRACE("RotationY, +s in row 0 column 2");
        ExpectMatrix(THomogeneous::RotationY(a), y);
    }
    {
        SCOPED_TRACE("RotationZ");
        ExpectMatrix(THomogeneous::RotationZ(a), z);
    }
}

TEST(Rotation, AngleZeroIsTheIdentity) {
    const double identity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (TRotation rotation :
         {&THomogeneous::RotationX, &THomogeneous::RotationY, &THomogeneous::RotationZ}) {
        // The entries holding -s may be -0.0 at angle zero, which still equals 0.
        ExpectMatrix(rotation(0), identity);
    }
}

// Writes to a separate r, so tests using this helper do not depend on the result being allowed to
// overwrite the point.
TVector4 Times(TVector4 p, const TMatrix4& m) {
    TVector4 r;
    THomogeneous::TransformPoint(p, m, r);
    return r;
}

TEST(TransformPoint, PointIsARowVectorOnTheLeft) {
    // Entries 1..16 row by row; (P*M)[k] = sum over n of P[n] * M[n][k], exact in integers.
    TMatrix4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m.M[r][c] = 4 * r + c + 1;
    }
    // The first coordinate is 1*1 + 2*5 + 3*9 + 4*13 = 90; a column vector on the right would give
    // 1 + 4 + 9 + 16 = 30.
    EXPECT_EQ(Times({1, 2, 3, 4}, m), (TVector4{90, 100, 110, 120}));
    // With only w set, the product is the last row of the matrix.
    EXPECT_EQ(Times({0, 0, 0, 1}, m), (TVector4{13, 14, 15, 16}));
}

TEST(TransformPoint, UnitVectorsTimesEachRotation) {
    // A unit vector picks out one matrix row, so no rounding enters and exact comparison holds.
    // The angles -2 and 3 also cover negative cosines.
    for (double a : {0.3, RotationStep, -2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "a = " << a);
        const double c = fp::Cos(a), s = fp::Sin(a);
        EXPECT_EQ(Times({1, 0, 0, 0}, THomogeneous::RotationZ(a)), (TVector4{c, s, 0, 0}));
        EXPECT_EQ(Times({0, 1, 0, 0}, THomogeneous::RotationX(a)), (TVector4{0, c, s, 0}));
        EXPECT_EQ(Times({1, 0, 0, 0}, THomogeneous::RotationY(a)), (TVector4{c, 0, s, 0}));
        EXPECT_EQ(Times({0, 1, 0, 0}, THomogeneous::RotationZ(a)), (TVector4{-s, c, 0, 0}));
        EXPECT_EQ(Times({0, 0, 1, 0}, THomogeneous::RotationY(a)), (TVector4{-s, 0, c, 0}));
    }
}

TEST(TransformPoint, AxisCoordinateAndWPassUnchanged) {
    const TVector4 p{1.25, -2.5, 3.75, 0.5};
    const double a = 0.7, c = fp::Cos(a), s = fp::Sin(a);

    const TVector4 x = Times(p, THomogeneous::RotationX(a));
    EXPECT_EQ(x.x, p.x);
    // The expected sum is rounded after each operation, so its last bit may differ. The value is
    // about -4.33, where neighbouring doubles are 8.9e-16 apart, so the tolerance admits one such
    // step.
    EXPECT_NEAR(x.y, p.y * c - p.z * s, 1e-15);
    EXPECT_NEAR(x.z, p.y * s + p.z * c, 1e-15);
    EXPECT_EQ(x.w, p.w);

    const TVector4 y = Times(p, THomogeneous::RotationY(a));
    EXPECT_NEAR(y.x, p.x * c - p.z * s, 1e-15);
    EXPECT_EQ(y.y, p.y);
    EXPECT_NEAR(y.z, p.x * s + p.z * c, 1e-15);
    EXPECT_EQ(y.w, p.w);

    const TVector4 z = Times(p, THomogeneous::RotationZ(a));
    EXPECT_NEAR(z.x, p.x * c - p.y * s, 1e-15);
    EXPECT_NEAR(z.y, p.x * s + p.y * c, 1e-15);
    EXPECT_EQ(z.z, p.z);
    EXPECT_EQ(z.w, p.w);

    // The points the program turns have w = 0, and keep it.
    for (TRotation rotation :
         {&THomogeneous::RotationX, &THomogeneous::RotationY, &THomogeneous::RotationZ}) {
        const TVector4 turned = Times({3, -3, -5, 0}, rotation(RotationStep));
        EXPECT_EQ(turned.w, 0.0);
        // The comparison with 0.0 accepts -0.0 as well, so the sign is checked separately.
        EXPECT_FALSE(std::signbit(turned.w));
    }
}

TEST(TransformPoint, ResultMayBeThePointItself) {
    // A matrix with sixteen different entries, so that reading a half-written result shows.
    TMatrix4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m.M[r][c] = 0.5 * r - 0.25 * c + 0.125 * r * c + 1;
    }
    const TVector4 start{1.5, -2, 3.25, 0.75};
    TVector4 separate;
    THomogeneous::TransformPoint(start, m, separate);
    TVector4 p = start;
    THomogeneous::TransformPoint(p, m, p);
    EXPECT_EQ(p, separate);

    TVector4 q = start;
    // In a turn about Y the new x and the new z each need both old values, so storing one too
    // early would spoil the other.
    const TMatrix4 turn = THomogeneous::RotationY(1.1);
    THomogeneous::TransformPoint(start, turn, separate);
    THomogeneous::TransformPoint(q, turn, q);
    EXPECT_EQ(q, separate);
}

TEST(TransformPoint, EightyStepsAboutZReturnToTheStart) {
    const TMatrix4 step = THomogeneous::RotationZ(RotationStep);
    for (TVector4 start :
         {TVector4{3, -3, -5, 0}, TVector4{3, 3, 5, 0}, TVector4{-0.1, 7, 1e-3, 0}}) {
        TVector4 p = start;
        // Eighty steps of pi/40 make a full turn. Rounding errors in x and y build up from step to
        // step, hence the tolerance, while z and w are only multiplied by 1 and added to zeros and
        // stay exact.
        for (int k = 0; k < RotationStepCount; ++k) THomogeneous::TransformPoint(p, step, p);
        EXPECT_EQ(p.z, start.z);
        EXPECT_EQ(p.w, 0.0);
        EXPECT_NEAR(p.x, start.x, 1e-12);
        EXPECT_NEAR(p.y, start.y, 1e-12);
    }
}

TEST(TransformPoint, HalfwayThroughTheAnimationIsAHalfTurn) {
    TVector4 p{3, -3, -5, 0};
    const TMatrix4 step = THomogeneous::RotationX(RotationStep);
    // Forty steps turn by pi, which negates y and z: (-3, -5) becomes (3, 5).
    for (int k = 0; k < RotationStepCount / 2; ++k) THomogeneous::TransformPoint(p, step, p);
    EXPECT_EQ(p.x, 3);
    EXPECT_NEAR(p.y, 3, 1e-12);
    EXPECT_NEAR(p.z, 5, 1e-12);
}

TEST(TransformPoint, ResultBeyondTheDoubleRangeOverflows) {
    const TMatrix4 turn = THomogeneous::RotationZ(0.3);
    TVector4 r;
    try {
        // x' is about 0.99e308, but y' = x sin a + y cos a is about 1.88e308.
        THomogeneous::TransformPoint({1.5e308, 1.5e308, 0, 0}, turn, r);
        ADD_FAILURE() << "no fault";
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), EFloatFault::TKind::Overflow);
        EXPECT_EQ(std::string(fault.what()), "Floating point overflow");
    }
    TMatrix4 doubling;
    for (int k = 0; k < 4; ++k) doubling.M[k][k] = 2;
    // Here z leaves the range: 1e308 * 2 = 2e308 is above the largest double, about 1.8e308. Only
    // the exception type is checked, not its kind.
    EXPECT_THROW(THomogeneous::TransformPoint({1, 1, 1e308, 1}, doubling, r), EFloatFault);
}

} // namespace

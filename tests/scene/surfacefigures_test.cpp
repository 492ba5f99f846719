// The figures drawn over the traced lines lie on the surface they show: the second family's
// segment through every step of a run, the meridian's points and the gorge circle's.
#include "surfacefigures.h"

#include "scene.h"
#include "transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using scene::TAxis;
using scene::TSurfaceKind;

constexpr double kRounding = 1e-12;

struct TAxial {
    double h, r2; // height along the axis, squared distance from it
};

TAxial AxialOf(const TVector4& p, TAxis axis) {
    const int along = axis == TAxis::X ? 0 : axis == TAxis::Y ? 1 : 2;
    double r2 = 0;
    for (int k = 0; k < 3; ++k) {
        if (k != along) r2 += p[k] * p[k];
    }
    return {p[along], r2};
}

bool Planar(const scene::TSurfaceMeasures& s) {
    return s.kind == TSurfaceKind::Ring || s.kind == TSurfaceKind::Disc ||
           s.kind == TSurfaceKind::Circle || s.kind == TSurfaceKind::Point;
}

// How far p is from the surface's equation, r² − k (h − h0)² − a², against the size of its
// terms: 0 on the surface up to the rounding of doubles. A flat ring's or disc's equation is
// h = h0 with the inner radius a up to the outer one.
double Residual(const TVector4& p, const scene::TSurfaceMeasures& s) {
    const TAxial q = AxialOf(p, s.axis);
    if (Planar(s)) {
        const double outer = std::max(s.radiusA, s.radiusB);
        const double r = std::sqrt(q.r2);
        const double slack = kRounding * std::max(outer, 1.0);
        const bool within = r >= s.gorgeRadius - slack && r <= outer + slack;
        return std::abs(q.h - s.h0) / std::max(std::abs(s.h0), 1.0) + (within ? 0 : 1);
    }
    const double a2 = s.gorgeRadius * s.gorgeRadius;
    const double dh = q.h - s.h0;
    const double scale = std::max({q.r2, s.k * dh * dh, a2, 1e-300});
    return std::abs(q.r2 - s.k * dh * dh - a2) / scale;
}

struct TSegmentCase {
    const char* what;
    TVector4 a, b;
};

const TSegmentCase kSegments[] = {
    {"default", {3, -3, -5, 0}, {3, 3, 5, 0}},
    {"gorge beyond A", {3, 1, 1, 0}, {3, 2, 3, 0}},
    {"negative", {-2, -1, -8, 0}, {-1, -3, -0.5, 0}},
    {"large", {4e6, -1e6, -3e6, 0}, {1e6, 2e6, 5e6, 0}},
    {"double cone", {1, 1, -1, 0}, {-1, -1, 1, 0}},
    {"cone from A", {0, 0, 2, 0}, {1, 2, 3, 0}},
    {"cylinder", {2, 3, -1, 0}, {2, 3, 4, 0}},
};

const TAxis kAxes[] = {TAxis::X, TAxis::Y, TAxis::Z};

std::string Name(const TSegmentCase& c, TAxis axis) {
    return std::string(c.what) + " about " + scene::AxisLetter(axis);
}

TEST(SecondFamily, ItsEndsStayOnTheSurfaceThroughAWholeRun) {
    for (const TSegmentCase& c : kSegments) {
        for (const TAxis axis : kAxes) {
            SCOPED_TRACE(Name(c, axis));
            const scene::TSurfaceDescription d = scene::DescribeSurface(c.a, c.b, axis);
            const scene::TSurfaceMeasures& s = *d.measures;
            auto [p, q] = scene::SecondFamilySegment(c.a, c.b, axis);
            // Its middle too: the whole segment lies on the surface, not only its ends.
            TVector4 middle;
            for (int k = 0; k < 3; ++k) middle[k] = (p[k] + q[k]) / 2;
            EXPECT_LT(Residual(middle, s), kRounding);
            const TMatrix4 step = scene::StepMatrix(axis);
            for (int n = 0; n <= 80; ++n) {
                ASSERT_LT(Residual(p, s), kRounding) << "step " << n;
                ASSERT_LT(Residual(q, s), kRounding) << "step " << n;
                THomogeneous::TransformPoint(p, step, p);
                THomogeneous::TransformPoint(q, step, q);
            }
        }
    }
}

TEST(SecondFamily, CrossesABAtItsNearestPointAndIsAnotherLine) {
    const TVector4 a{3, -3, -5, 0}, b{3, 3, 5, 0};
    const auto [p, q] = scene::SecondFamilySegment(a, b, TAxis::Z);
    // The mirror in the plane through z and (3, 0, 0): y changes sign, x stays.
    EXPECT_EQ(p, (TVector4{3, 3, -5, 0}));
    EXPECT_EQ(q, (TVector4{3, -3, 5, 0}));
    // A cone's and a cylinder's lines lie in their plane: the mirror is the segment itself.
    for (const TSegmentCase& c : {kSegments[4], kSegments[5], kSegments[6]}) {
        const auto [m, n] = scene::SecondFamilySegment(c.a, c.b, TAxis::Z);
        EXPECT_EQ(m, c.a) << c.what;
        EXPECT_EQ(n, c.b) << c.what;
    }
    // On the axis there is no plane to choose: the segment stays.
    const TVector4 o{0, 0, -1, 0}, t{0, 0, 4, 0};
    EXPECT_EQ(scene::SecondFamilySegment(o, t, TAxis::Z), std::make_pair(o, t));
}

TEST(Meridian, ItsPointsSatisfyTheEquationInThePlaneChosen) {
    for (const TSegmentCase& c : kSegments) {
        for (const TAxis axis : kAxes) {
            for (const TAxis across : kAxes) {
                if (across == axis) continue;
                SCOPED_TRACE(Name(c, axis) + ", in its plane with " + scene::AxisLetter(across));
                const scene::TSurfaceMeasures s = *scene::DescribeSurface(c.a, c.b, axis).measures;
                const auto branches = scene::Meridian(s, across, 40);
                ASSERT_EQ(branches.size(), 2u);
                const int acrossIndex = static_cast<int>(across);
                const int alongIndex = static_cast<int>(axis);
                for (const auto& branch : branches) {
                    // Across the plane h = h0 from the inner radius to the outer one, or over
                    // the heights traced.
                    ASSERT_EQ(branch.size(), Planar(s) ? 2u : 41u);
                    if (!Planar(s)) {
                        EXPECT_EQ(AxialOf(branch.front(), axis).h, s.hMin);
                        EXPECT_EQ(AxialOf(branch.back(), axis).h, s.hMax);
                    }
                    for (const TVector4& point : branch) {
                        EXPECT_LT(Residual(point, s), kRounding);
                        EXPECT_EQ(point[3 - acrossIndex - alongIndex], 0); // in the plane
                    }
                }
                // The two branches are mirror images across the axis.
                EXPECT_EQ(branches[0][1][acrossIndex], -branches[1][1][acrossIndex]);
            }
        }
    }
}

TEST(GorgeCircle, RunsRoundTheAxisAtTheGorge) {
    const scene::TSurfaceMeasures s =
        *scene::DescribeSurface({3, -3, -5, 0}, {3, 3, 5, 0}, TAxis::Z).measures;
    const auto points = scene::GorgeCircle(s, 80);
    ASSERT_EQ(points.size(), 81u);
    EXPECT_EQ(points.front(), points.back());
    for (const TVector4& p : points) {
        EXPECT_EQ(p.z, 0);
        EXPECT_NEAR(std::hypot(p.x, p.y), 3, 1e-15);
    }
    // No gorge to draw: a cone's is a point, and a segment on the axis has none.
    EXPECT_TRUE(scene::GorgeCircle(
                    *scene::DescribeSurface({1, 1, -1, 0}, {-1, -1, 1, 0}, TAxis::Z).measures, 80)
                    .empty());
    EXPECT_TRUE(scene::GorgeCircle(
                    *scene::DescribeSurface({0, 0, -1, 0}, {0, 0, 4, 0}, TAxis::Z).measures, 80)
                    .empty());
}

TEST(FaceOnAxis, ChoosesThePlaneWhoseNormalLooksAtTheViewer) {
    TViewOrientation view;
    view.ProjX = {0.1, 0.05}; // x points nearly at the viewer: the plane y, z faces it
    view.ProjY = {0.9, 0.2};
    view.ProjZ = {0, 0.95};
    EXPECT_EQ(scene::FaceOnAxis(TAxis::Z, view), TAxis::Y);
    EXPECT_EQ(scene::FaceOnAxis(TAxis::Y, view), TAxis::Z);
    EXPECT_EQ(scene::FaceOnAxis(TAxis::X, view), TAxis::Z); // y's image is the shorter
    view.ProjZ = {0, 0.01};
    EXPECT_EQ(scene::FaceOnAxis(TAxis::X, view), TAxis::Y);
    EXPECT_EQ(scene::FaceOnAxis(TAxis::Y, view), TAxis::X);
}

} // namespace

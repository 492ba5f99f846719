#include "surfacefigures.h"

#include "sinecosine.h"

#include <cmath>

namespace scene {

namespace {

int AlongIndex(TAxis axis) {
    return axis == TAxis::X ? 0 : axis == TAxis::Y ? 1 : 2;
}

// The indices of the two other axes, in the order x, y, z.
std::pair<int, int> AcrossIndices(TAxis axis) {
    const int along = AlongIndex(axis);
    return {along == 0 ? 1 : 0, along == 2 ? 1 : 2};
}

} // namespace

TVector4 FromAxial(TAxis axis, double h, double u, double v) {
    TVector4 p;
    const auto [first, second] = AcrossIndices(axis);
    p[AlongIndex(axis)] = h;
    p[first] = u;
    p[second] = v;
    return p;
}

std::pair<TVector4, TVector4> SecondFamilySegment(const TVector4& a, const TVector4& b,
                                                  TAxis axis) {
    // Plain names rather than a structured binding, which older compilers' lambdas cannot capture.
    const int i = AcrossIndices(axis).first, j = AcrossIndices(axis).second;
    const double au = a[i], av = a[j], bu = b[i], bv = b[j];
    const double du = bu - au, dv = bv - av;
    const double across = du * du + dv * dv;
    // The nearest point's part across the axis, n; the plane holds the axis and n.
    double nu = au, nv = av;
    if (across > 0) {
        const double t = -(au * du + av * dv) / across;
        nu = au + t * du;
        nv = av + t * dv;
    }
    double n2 = nu * nu + nv * nv;
    if (n2 == 0) { // the line meets the axis there: its own plane
        nu = au != 0 || av != 0 ? au : bu;
        nv = au != 0 || av != 0 ? av : bv;
        n2 = nu * nu + nv * nv;
    }
    if (n2 == 0) return {a, b}; // on the axis
    const auto mirror = [&](const TVector4& p) {
        const double scale = 2 * (p[i] * nu + p[j] * nv) / n2;
        TVector4 q = p;
        q[i] = scale * nu - p[i];
        q[j] = scale * nv - p[j];
        return q;
    };
    return {mirror(a), mirror(b)};
}

std::vector<TVector4> GorgeCircle(const TSurfaceMeasures& surface, int count) {
    std::vector<TVector4> points;
    if (surface.kind == TSurfaceKind::AxisOnly || surface.kind == TSurfaceKind::Point ||
        !(surface.gorgeRadius > 0) || count < 3) {
        return points;
    }
    for (int k = 0; k <= count; ++k) {
        // The core's own sine and cosine, so that both editions draw the same pixels.
        const double angle = 2 * 3.141592653589793 * (k % count) / count;
        points.push_back(FromAxial(surface.axis, surface.h0, surface.gorgeRadius * fp::Cos(angle),
                                   surface.gorgeRadius * fp::Sin(angle)));
    }
    return points;
}

TAxis FaceOnAxis(TAxis axis, const TViewOrientation& view) {
    const auto length = [](const TScreenPoint& p) { return p.h * p.h + p.v * p.v; }; // squared
    const TScreenPoint* images[] = {&view.ProjX, &view.ProjY, &view.ProjZ};
    const auto [first, second] = AcrossIndices(axis);
    // The plane of the axis and `first` has `second` for its normal, and the other way round.
    return length(*images[second]) <= length(*images[first]) ? static_cast<TAxis>(first)
                                                             : static_cast<TAxis>(second);
}

std::vector<std::vector<TVector4>> Meridian(const TSurfaceMeasures& surface, TAxis across,
                                            int count) {
    std::vector<std::vector<TVector4>> branches;
    const bool onFirst = static_cast<int>(across) == AcrossIndices(surface.axis).first;
    const auto point = [&](double h, double r) {
        return onFirst ? FromAxial(surface.axis, h, r, 0) : FromAxial(surface.axis, h, 0, r);
    };
    switch (surface.kind) {
    case TSurfaceKind::AxisOnly:
        return branches;
    case TSurfaceKind::Point:
    case TSurfaceKind::Circle:
    case TSurfaceKind::Ring:
    case TSurfaceKind::Disc: {
        // In the plane h = h0 the meridian is where r runs from the inner radius to the outer.
        const double inner = surface.gorgeRadius;
        const double outer = std::max(surface.radiusA, surface.radiusB);
        for (const double side : {1.0, -1.0}) {
            branches.push_back({point(surface.h0, side * inner), point(surface.h0, side * outer)});
        }
        return branches;
    }
    default:
        break;
    }
    const double a2 = surface.gorgeRadius * surface.gorgeRadius;
    for (const double side : {1.0, -1.0}) {
        std::vector<TVector4> branch;
        for (int k = 0; k <= count; ++k) {
            const double h = surface.hMin + (surface.hMax - surface.hMin) * k / count;
            const double dh = h - surface.h0;
            // r² = a² + k (h − h0)²; for a cone, r = √k |h − h0| on each side gives the two
            // crossing lines, with the sign of h − h0 so that each line stays straight.
            double r = std::sqrt(a2 + surface.k * dh * dh);
            if (surface.kind == TSurfaceKind::Cone || surface.kind == TSurfaceKind::DoubleCone) {
                r = std::sqrt(surface.k) * dh;
            }
            branch.push_back(point(h, side * r));
        }
        branches.push_back(std::move(branch));
    }
    return branches;
}

} // namespace scene

// The figures that show what the traced lines make, in world points for the picture to draw:
// the gorge circle, the meridian (the curve a plane through the axis cuts from the surface) and
// the second family's generating segment (the mirror image of AB in the plane through the axis
// and AB's nearest point to it, which lies on the same surface and crosses AB there).
#pragma once

#include "geometry.h"
#include "projection.h"
#include "surfacekind.h"

#include <utility>
#include <vector>

namespace scene {

// The mirror image of the segment a–b in the plane through `axis` and the point of the line ab
// nearest to it; where the line meets the axis or runs parallel to it, the plane holds the line
// itself and the mirror is the segment. Distances from the axis and heights along it stay as
// they were, so the mirror lies on the surface that a and b sweep.
std::pair<TVector4, TVector4> SecondFamilySegment(const TVector4& a, const TVector4& b, TAxis axis);

// The gorge circle, the narrowest of the surface (for a ring, its inner rim): `count` points
// around the axis at its height, the first repeated at the end; nothing for a surface without
// one (no surface, or a radius of 0).
std::vector<TVector4> GorgeCircle(const TSurfaceMeasures& surface, int count);

// The other coordinate axis whose plane with `axis` the view shows most nearly face-on: the one
// whose third axis's image on the screen is the shorter.
TAxis FaceOnAxis(TAxis axis, const TViewOrientation& view);

// The meridian in the plane through `axis` and `across`, over the heights traced: each branch a
// polyline of `count` + 1 points (both branches of a hyperbola, two crossing lines for a cone,
// two parallel lines for a cylinder, two segments of the plane h = const for a ring or a disc).
std::vector<std::vector<TVector4>> Meridian(const TSurfaceMeasures& surface, TAxis across,
                                            int count);

// A point from its height along `axis` and its coordinates across it (in the order x, y, z of
// the two other axes).
TVector4 FromAxial(TAxis axis, double h, double u, double v);

} // namespace scene

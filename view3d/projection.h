// View orientation and parallel projection: the screen images of the three unit axis vectors,
// derived from a horizontal and a vertical viewing angle in degrees.
#pragma once

#include "geometry.h"

struct TViewOrientation {
    TScreenPoint ProjX; // image of the unit vector along x
    TScreenPoint ProjY; // along y
    TScreenPoint ProjZ; // along z; its h is always 0 after SetView

    // alfa: azimuth from x towards y; beta: elevation above the xy-plane; both in degrees.
    void SetView(double alfa, double beta);

    // The matching combination of the three images; w is ignored.
    void ProjectPoint(const TVector4& P, TScreenPoint& result) const;

    // R := Q - P (x, y, z only; R.w is left as it was).
    static void VecSub(TVector4 P, TVector4 Q, TVector4& R);
    static double VecDot(TVector4 P, TVector4 Q);
    static double VecLength(TVector4 P);
};

// Homogeneous transforms: rotation matrices about the coordinate axes, and point times matrix.
#pragma once

#include "geometry.h"

struct THomogeneous {
    // R := P * M, P taken as a row vector; R may be the very record passed as P.
    static void TransformPoint(TVector4 P, TMatrix4 M, TVector4& R);

    // Angles in radians. A positive angle turns the first of the other two axes (in the order
    // x, y, z) towards the second: y to z, x to z (against the right hand about y), x to y.
    static TMatrix4 RotationX(double a);
    static TMatrix4 RotationY(double a);
    static TMatrix4 RotationZ(double a);
};

// One step of the animation: the double nearest to pi/40, 4.5 degrees; 80 steps make a turn.
inline constexpr double RotationStep = 0.07853981633974483;
inline constexpr int RotationStepCount = 80;

#include "transforms.h"

#include "floatfault.h"
#include "sinecosine.h"

void THomogeneous::TransformPoint(TVector4 P, TMatrix4 M, TVector4& R) {
    // P and M are copies, so R may alias the caller's P.
    R = TVector4{};
    for (int k = 0; k < 4; ++k) {
        for (int n = 0; n < 4; ++n) R[k] = fp::Store(fp::Ext{P[n]} * M.M[n][k] + R[k]);
    }
}

namespace {

// Rotation in the plane of axes i < j: M[i][i] = M[j][j] = c, M[i][j] = s, M[j][i] = -s.
TMatrix4 PlaneRotation(int i, int j, double a) {
    const double c = fp::Cos(a);
    const double s = fp::Sin(a);
    TMatrix4 R;
    for (int k = 0; k < 4; ++k) R.M[k][k] = 1.0;
    R.M[i][i] = c;
    R.M[j][j] = c;
    R.M[i][j] = s;
    R.M[j][i] = -s;
    return R;
}

} // namespace

TMatrix4 THomogeneous::RotationX(double a) {
    return PlaneRotation(1, 2, a);
}
TMatrix4 THomogeneous::RotationY(double a) {
    return PlaneRotation(0, 2, a);
}
TMatrix4 THomogeneous::RotationZ(double a) {
    return PlaneRotation(0, 1, a);
}

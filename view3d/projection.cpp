#include "projection.h"

#include "extconstants.h"
#include "floatfault.h"
#include "sinecosine.h"

#include <cfloat>

using fp::Ext;
using fp::Store;

namespace {

double ToRadians(double degrees) {
    return Store(Ext{degrees} * fp::kPi * fp::kOneOver180);
}

// Cosine of the angle between the directions from `at` to `p` and from `at` to `q`.
double CosineAt(const TVector4& at, const TVector4& p, const TVector4& q) {
    TVector4 u, v;
    TViewOrientation::VecSub(at, p, u);
    TViewOrientation::VecSub(at, q, v);
    const Ext quotient = fp::Div(TViewOrientation::VecDot(u, v), TViewOrientation::VecLength(u));
    return Store(fp::Div(quotient, TViewOrientation::VecLength(v)));
}

// sqrt(1 - c^2) for a cosine. |c| can exceed 1 only by rounding (at horizontal angles of exactly
// 90 or 180 after reduction), where the exact value is 0; such a residue counts as 0.
Ext SineFromCosine(double c) {
    Ext rest = Ext{1} - Ext{c} * c;
    if (rest < 0 && rest > -64 * DBL_EPSILON) rest = 0;
    return fp::Sqrt(rest);
}

} // namespace

void TViewOrientation::SetView(double alfa, double beta) {
    // The construction below covers one quadrant; larger angles are brought down by up to two
    // quarter turns and the images turned back afterwards.
    double reduced = alfa;
    if (reduced > 90) reduced = Store(Ext{reduced} - 90);
    if (reduced > 90) reduced = Store(Ext{reduced} - 90);
    const double a = ToRadians(reduced);
    const double b = ToRadians(beta);

    // Unit vector towards the viewer; the picture plane D.X = 1 touches the unit sphere at D.
    const Ext cosB = fp::CosExt(b);
    const TVector4 D{Store(fp::CosExt(a) * cosB), Store(fp::SinExt(a) * cosB), Store(fp::SinExt(b)),
                     0};
    const TVector4 O{};
    const TVector4 Px{Store(fp::Div(1, D.x)), 0, 0, 0};
    const TVector4 Py{0, Store(fp::Div(1, D.y)), 0, 0};
    const TVector4 Pz{0, 0, Store(fp::Div(1, D.z)), 0};

    const double c1 = CosineAt(D, Px, Pz);
    const double c2 = CosineAt(D, Py, Pz);
    const double c3 = CosineAt(Px, O, D); // length of the image of the unit x vector
    const double c4 = CosineAt(Py, O, D); // likewise for y

    ProjX.h = Store(-Ext{c3} * SineFromCosine(c1));
    ProjX.v = Store(Ext{c3} * c1);
    ProjY.h = Store(Ext{c4} * SineFromCosine(c2));
    ProjY.v = Store(Ext{c4} * c2);
    ProjZ.h = 0;
    ProjZ.v = Store(cosB);

    if (!(alfa > 90)) return;
    if (alfa >= 270) {
        ProjX.h = -ProjX.h;
        ProjY.v = -ProjY.v;
        return;
    }
    double counter = alfa;
    do {
        counter = Store(Ext{counter} - 90);
        const TScreenPoint oldX = ProjX;
        ProjX = {-ProjY.h, -ProjY.v};
        ProjY = oldX;
    } while (counter > 90);
}

void TViewOrientation::ProjectPoint(const TVector4& P, TScreenPoint& result) const {
    result.h = Store(Ext{ProjX.h} * P.x + Ext{ProjY.h} * P.y + Ext{ProjZ.h} * P.z);
    result.v = Store(Ext{ProjX.v} * P.x + Ext{ProjY.v} * P.y + Ext{ProjZ.v} * P.z);
}

void TViewOrientation::VecSub(TVector4 P, TVector4 Q, TVector4& R) {
    R.x = Store(Ext{Q.x} - P.x);
    R.y = Store(Ext{Q.y} - P.y);
    R.z = Store(Ext{Q.z} - P.z);
}

double TViewOrientation::VecDot(TVector4 P, TVector4 Q) {
    return Store(Ext{P.x} * Q.x + Ext{P.y} * Q.y + Ext{P.z} * Q.z);
}

double TViewOrientation::VecLength(TVector4 P) {
    return Store(fp::Sqrt(Ext{P.x} * P.x + Ext{P.y} * P.y + Ext{P.z} * P.z));
}

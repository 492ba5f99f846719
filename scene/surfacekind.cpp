/*
 * Names and measures the surface that a segment sweeps about an axis. The two end points become
 * exact rationals split into a height along the axis and two coordinates across it, and zero tests
 * on the squares and products of these choose the case. Each case fills the measures, as doubles
 * for drawing, and a list of text lines whose numbers are formatted from the exact values, not
 * from those doubles. The overload taking field texts parses them first and turns a reading fault
 * into a one-line description. The last two functions expand the lines into plain English.
 */
#include "surfacekind.h"

#include "exactrational.h"
#include "floatfault.h"
#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace scene {

namespace {

// The texts of the description, for lupdate; each line uses one of them.
constexpr const char* kContext = "Surface";
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for extraction. lupdate reads
// the source text, so the context is spelled out in each entry and must stay equal to kContext,
// which Line attaches for the lookup.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Surface", "A hyperboloid of one sheet: AB is skew to the axis"),
    QT_TRANSLATE_NOOP("Surface", "A cone: the line AB meets the axis"),
    QT_TRANSLATE_NOOP("Surface", "A double cone: the line AB meets the axis inside the segment"),
    QT_TRANSLATE_NOOP("Surface", "A cylinder: AB is parallel to the axis"),
    QT_TRANSLATE_NOOP("Surface", "A flat ring: AB is perpendicular to the axis"),
    QT_TRANSLATE_NOOP("Surface", "A disc: AB is perpendicular to the axis and meets it"),
    QT_TRANSLATE_NOOP("Surface", "No surface: AB lies on the axis, and a turn leaves it in place"),
    QT_TRANSLATE_NOOP("Surface", "A circle: A and B are the same point"),
    QT_TRANSLATE_NOOP("Surface", "A point: A and B are the same point, on the axis"),
    QT_TRANSLATE_NOOP("Surface", "Equation: %1"),
    QT_TRANSLATE_NOOP("Surface", "Standard form: %1"),
    QT_TRANSLATE_NOOP("Surface", "Gorge (the narrowest circle): radius %1 at %2"),
    QT_TRANSLATE_NOOP("Surface", "The gorge lies on the traced part."),
    QT_TRANSLATE_NOOP("Surface", "The gorge lies outside the traced part."),
    QT_TRANSLATE_NOOP("Surface", "Vertex at %1"),
    QT_TRANSLATE_NOOP("Surface", "The vertex is the end A."),
    QT_TRANSLATE_NOOP("Surface", "The vertex is the end B."),
    QT_TRANSLATE_NOOP("Surface", "The vertex lies outside the traced part."),
    QT_TRANSLATE_NOOP("Surface", "Radius %1"),
    QT_TRANSLATE_NOOP("Surface", "Inner radius %1, outer radius %2"),
    QT_TRANSLATE_NOOP("Surface", "Radius at A: %1, at B: %2"),
    QT_TRANSLATE_NOOP("Surface", "Traced: %1"),
};

// Each enumerator is the position of its text in kTexts, counted from 0, so both lists must keep
// the same order; an entry inserted in only one of them shifts the messages after it.
enum TText {
    kHyperboloid,
    kCone,
    kDoubleCone,
    kCylinder,
    kRing,
    kDisc,
    kAxisOnly,
    kCircle,
    kPoint,
    kEquation,
    kStandardForm,
    kGorge,
    kGorgeOnTrace,
    kGorgeOffTrace,
    kVertex,
    kVertexAtA,
    kVertexAtB,
    kVertexOffTrace,
    kRadius,
    kInnerOuter,
    kEndRadii,
    kTraced,
};

// The caller gives as many arguments as the text has placeholders; FillArguments leaves a
// placeholder without an argument standing in the output.
TSurfaceLine Line(TText text, std::vector<std::string> args = {}) {
    return {kContext, kTexts[text], std::move(args)};
}

// The axis's letter (h) and the other two (u, v), in the order x, y, z.
struct TLetters {
    std::string h, u, v;
};

TLetters LettersOf(TAxis axis) {
    switch (axis) {
    case TAxis::X:
        return {"x", "y", "z"};
    case TAxis::Y:
        return {"y", "x", "z"};
    case TAxis::Z:
        break;
    }
    return {"z", "x", "y"};
}

// Coordinates along the axis (h) and across it (u, v) of one point, exactly.
struct TAxial {
    TRational h, u, v;
};

// Uses the same order as LettersOf, so that u and v carry the values their letters name: for Y the
// indices are 1, 0 and 2, matching "y", "x" and "z".
TAxial Axial(const TVector4& p, TAxis axis) {
    const int along = axis == TAxis::X ? 0 : axis == TAxis::Y ? 1 : 2;
    const int first = along == 0 ? 1 : 0;
    const int second = along == 2 ? 1 : 2;
    return {TRational::FromDouble(p[along]), TRational::FromDouble(p[first]),
            TRational::FromDouble(p[second])};
}

const TRational kOne(1);

std::string Number(const TRational& value) {
    return SignificantText(value);
}

// "z" for h0 = 0, else "(z − 2)" or "(z + 2)".
std::string Shifted(const std::string& h, const TRational& h0) {
    // The sign goes into the operator and the number is written without it: h0 = -2 gives "(z +
    // 2)", not a minus followed by a negative number.
    if (h0.IsZero()) return h;
    return "(" + h + (h0.Sign() > 0 ? " − " : " + ") + Number(h0.Sign() > 0 ? h0 : -h0) + ")";
}

// "0.36 z²", "0.36(z − 2)²", "z²" (k = 1).
std::string Scaled(const TRational& k, const std::string& shifted) {
    const std::string square = shifted + "²";
    if (k == kOne) return square;
    return Number(k) + (shifted.front() == '(' ? "" : " ") + square;
}

// "x²/9", or "x²" where the divisor is 1.
std::string Over(const std::string& square, const TRational& divisor) {
    // The divisor must not be zero, and the branches that call this ensure it: a cylinder has rA2
    // above 0, a cone has k above 0 because dp2 is, and a hyperboloid has gorge2 above 0.
    if (divisor == kOne) return square;
    return square + "/" + Number(divisor);
}

std::string Range(const std::string& h, const TRational& low, const TRational& high) {
    return Number(low) + " ≤ " + h + " ≤ " + Number(high);
}

// Returns a reference to one of its arguments, as Most does, so a result bound to a reference
// needs arguments that outlive it; a temporary would leave it dangling.
const TRational& Least(const TRational& a, const TRational& b) {
    return a.Compare(b) <= 0 ? a : b;
}
const TRational& Most(const TRational& a, const TRational& b) {
    return a.Compare(b) >= 0 ? a : b;
}

} // namespace

TSurfaceDescription DescribeSurface(const TVector4& a, const TVector4& b, TAxis axis) {
    for (int k = 0; k < 3; ++k) {
        // Infinity and NaN have no rational value, so they are stopped before Axial converts
        // anything.
        if (!std::isfinite(a[k]) || !std::isfinite(b[k])) {
            throw std::invalid_argument("DescribeSurface: a coordinate is not finite");
        }
    }
    const TLetters letters = LettersOf(axis);
    const std::string& h = letters.h;
    const std::string u2 = letters.u + "²", v2 = letters.v + "²";
    const TAxial pa = Axial(a, axis), pb = Axial(b, axis);

    // r² along the segment A + t (B − A), t from 0 to 1: |pA|² + 2 t pA·dp + t² |dp|².
    const TRational du = pb.u - pa.u, dv = pb.v - pa.v, dh = pb.h - pa.h;
    const TRational rA2 = pa.u * pa.u + pa.v * pa.v, rB2 = pb.u * pb.u + pb.v * pb.v;
    const TRational dp2 = du * du + dv * dv;
    const TRational& hMin = Least(pa.h, pb.h);
    const TRational& hMax = Most(pa.h, pb.h);

    TSurfaceDescription description;
    // Filled step by step and copied into the description just before each return; a new case that
    // returns early has to do the same, or the caller gets no measures.
    TSurfaceMeasures m;
    m.axis = axis;
    m.hMin = hMin.ToDouble();
    m.hMax = hMax.ToDouble();
    m.radiusA = std::sqrt(rA2.ToDouble());
    m.radiusB = std::sqrt(rB2.ToDouble());
    auto& lines = description.lines;
    const TLetters& l = letters;
    // The radii are kept as exact squares, since a root is often irrational, and the root is taken
    // only when the text is made.
    const std::string endRadiiA = SquareRootText(rA2), endRadiiB = SquareRootText(rB2);

    // This case has to be settled first, because t0 and gorge2 below divide by dp2. Every point of
    // the line is equally far from the axis here, so A's height serves as h0, and k keeps its
    // default of 0.
    if (dp2.IsZero()) { // A and B at the same place across the axis
        m.h0 = pa.h.ToDouble();
        m.gorgeRadius = m.radiusA;
        m.gorgeOnTrace = true;
        const std::string height = h + " = " + Number(pa.h);
        if (dh.IsZero() && rA2.IsZero()) {
            m.kind = TSurfaceKind::Point;
            lines.push_back(Line(kPoint));
            lines.push_back(Line(kEquation, {l.u + " = 0, " + l.v + " = 0, " + height}));
        } else if (dh.IsZero()) {
            m.kind = TSurfaceKind::Circle;
            lines.push_back(Line(kCircle));
            lines.push_back(
                Line(kEquation, {height + ", " + u2 + " + " + v2 + " = " + Number(rA2)}));
            lines.push_back(Line(kRadius, {endRadiiA}));
        } else if (rA2.IsZero()) {
            m.kind = TSurfaceKind::AxisOnly;
            lines.push_back(Line(kAxisOnly));
            lines.push_back(Line(kTraced, {Range(h, hMin, hMax)}));
        } else {
            m.kind = TSurfaceKind::Cylinder;
            lines.push_back(Line(kCylinder));
            lines.push_back(Line(kEquation, {u2 + " + " + v2 + " = " + Number(rA2)}));
            lines.push_back(Line(kStandardForm, {Over(u2, rA2) + " + " + Over(v2, rA2) + " = 1"}));
            lines.push_back(Line(kRadius, {endRadiiA}));
            lines.push_back(Line(kTraced, {Range(h, hMin, hMax)}));
        }
        description.measures = m;
        return description;
    }

    // The nearest point of the line to the axis: t0 = −pA·dp / |dp|², at the distance
    // |pA × dp| / |dp| = |pA × pB| / |dp|.
    const TRational dot = pa.u * du + pa.v * dv;
    // For A = (3, -1, 0) and B = (3, 1, 4) about z, dp = (0, 2), so dp2 = 4, dot = -2 and cross =
    // 6; that gives t0 = 0.5 and gorge2 = 36 / 4 = 9, a gorge of radius 3 halfway along AB.
    const TRational cross = pa.u * pb.v - pa.v * pb.u;
    const TRational t0 = -dot / dp2;
    const TRational gorge2 = cross * cross / dp2;
    const bool nearestOnSegment = t0.Sign() >= 0 && t0.Compare(kOne) <= 0;
    m.gorgeRadius = std::sqrt(gorge2.ToDouble());

    // Has to return before k is formed, which divides by dh squared.
    if (dh.IsZero()) { // perpendicular to the axis: a flat ring or a disc in the plane h = hA
        // When the nearest point of the line falls outside AB, the nearer end draws the inner rim.
        // With A = (1, 1, 0) and B = (3, 1, 0) about z, t0 = -0.5 and gorge2 = 1, but the inner
        // square is the lesser of 2 and 10, so 2.
        const TRational inner2 = nearestOnSegment ? gorge2 : Least(rA2, rB2);
        const TRational& outer2 = Most(rA2, rB2);
        const std::string height = h + " = " + Number(pa.h);
        m.h0 = pa.h.ToDouble();
        // Replaces the line's distance set above with the inner rim's radius, which differs when
        // the nearest point is off the segment.
        m.gorgeRadius = std::sqrt(inner2.ToDouble());
        m.gorgeOnTrace = true;
        // Zero only if AB itself reaches the axis. From (1, 0, 0) to (3, 0, 0) the line meets the
        // z axis but the segment does not, so inner2 = 1 and the result is a ring.
        if (inner2.IsZero()) {
            m.kind = TSurfaceKind::Disc;
            lines.push_back(Line(kDisc));
            lines.push_back(
                Line(kEquation, {height + ", " + u2 + " + " + v2 + " ≤ " + Number(outer2)}));
            lines.push_back(Line(kRadius, {SquareRootText(outer2)}));
        } else {
            m.kind = TSurfaceKind::Ring;
            lines.push_back(Line(kRing));
            lines.push_back(Line(kEquation, {height + ", " + Number(inner2) + " ≤ " + u2 + " + " +
                                             v2 + " ≤ " + Number(outer2)}));
            lines.push_back(Line(kInnerOuter, {SquareRootText(inner2), SquareRootText(outer2)}));
        }
        lines.push_back(Line(kEndRadii, {endRadiiA, endRadiiB}));
        description.measures = m;
        return description;
    }

    // r² − k (h − h0)² = a² with k = |dp|² / dh², h0 the height of the nearest point.
    const TRational k = dp2 / (dh * dh);
    // Continuing the example at cross, dh = 4 gives k = 4 / 16 = 0.25 and h0 = 0 + 0.5 * 4 = 2.
    const TRational h0 = pa.h + t0 * dh;
    m.k = k.ToDouble();
    m.h0 = h0.ToDouble();
    // Height is linear in t and dh is not zero, so t0 within 0 to 1 means the same as h0 within
    // hMin to hMax, ends included.
    m.gorgeOnTrace = nearestOnSegment;
    const std::string shifted = Shifted(h, h0);
    const std::string height = h + " = " + Number(h0);
    if (gorge2.IsZero()) {
        // Strict at both ends, unlike nearestOnSegment: a segment that only touches the axis with
        // A or B sweeps a single cone, though its vertex still counts as on the trace.
        const bool inside = t0.Sign() > 0 && t0.Compare(kOne) < 0;
        m.kind = inside ? TSurfaceKind::DoubleCone : TSurfaceKind::Cone;
        lines.push_back(Line(inside ? kDoubleCone : kCone));
        lines.push_back(Line(kEquation, {u2 + " + " + v2 + " − " + Scaled(k, shifted) + " = 0"}));
        // The equation divided by k.
        lines.push_back(
            Line(kStandardForm, {Over(u2, k) + " + " + Over(v2, k) + " − " + shifted + "² = 0"}));
        lines.push_back(Line(kVertex, {height}));
        // The exact t0 tells the ends apart without a tolerance. A double cone gets no line here,
        // since its first line already says the vertex is inside the segment.
        if (t0.IsZero()) {
            lines.push_back(Line(kVertexAtA));
        } else if (t0 == kOne) {
            lines.push_back(Line(kVertexAtB));
        } else if (!inside) {
            lines.push_back(Line(kVertexOffTrace));
        }
    } else {
        m.kind = TSurfaceKind::Hyperboloid;
        // Dividing the equation by a² leaves (h − h0)² over a² / k; in the example 9 / 0.25 = 36,
        // so the form is x²/9 + y²/9 − (z − 2)²/36 = 1.
        const TRational c2 = gorge2 / k;
        lines.push_back(Line(kHyperboloid));
        lines.push_back(Line(
            kEquation, {u2 + " + " + v2 + " − " + Scaled(k, shifted) + " = " + Number(gorge2)}));
        lines.push_back(Line(kStandardForm, {Over(u2, gorge2) + " + " + Over(v2, gorge2) + " − " +
                                             Over(shifted + "²", c2) + " = 1"}));
        lines.push_back(Line(kGorge, {SquareRootText(gorge2), height}));
        lines.push_back(Line(nearestOnSegment ? kGorgeOnTrace : kGorgeOffTrace));
    }
    lines.push_back(Line(kEndRadii, {endRadiiA, endRadiiB}));
    lines.push_back(Line(kTraced, {Range(h, hMin, hMax)}));
    description.measures = m;
    return description;
}

TSurfaceDescription DescribeSurface(const TFieldTexts& texts, TAxis axis) {
    TVector4 a, b;
    try {
        // The fields are read from A1 to B3 and the first that faults ends the reading, so this
        // order decides which fault is shown.
        a.x = FieldToNumber(texts.A1);
        a.y = FieldToNumber(texts.A2);
        a.z = FieldToNumber(texts.A3);
        b.x = FieldToNumber(texts.B1);
        b.y = FieldToNumber(texts.B2);
        b.z = FieldToNumber(texts.B3);
    } catch (const EFloatFault& fault) {
        // The fault box's own text, which both editions already translate.
        TSurfaceDescription description;
        description.lines.push_back({"Fault", std::string(fault.what()) + ".", {}});
        return description;
    }
    // Stands outside the try, so an exception from the geometry reaches the caller and is not
    // reported as a field fault.
    return DescribeSurface(a, b, axis);
}

// Goes through the text once and never rescans what it inserts, so a percent sign inside an
// argument stays as it is. Only one digit is read: "%10" is the first argument followed by "0". A
// "%" at the end, or a number beyond the arguments given, is copied unchanged.
std::string FillArguments(const std::string& text, const std::vector<std::string>& args) {
    std::string filled;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        if (text[k] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            filled += args[static_cast<std::size_t>(next - '1')];
            ++k;
        } else {
            filled += text[k];
        }
    }
    return filled;
}

std::string EnglishText(const TSurfaceDescription& description) {
    std::string text;
    // Every line ends in a newline, the last one too; a description without lines gives an empty
    // string.
    for (const TSurfaceLine& line : description.lines) {
        text += FillArguments(line.text, line.args);
        text += '\n';
    }
    return text;
}

} // namespace scene

// What a whole turn sweeps: every case and its borders, checked against an exact computation of
// the test's own (the minimum of r² over the line, found from the quadratic's vertex), and the
// texts a user reads for a few segments written out in full.
#include "surfacekind.h"

#include "exactrational.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scene::TAxis;
using scene::TSurfaceKind;

// A point in coordinates across the axis (u, v) and along it (h), placed for each axis.
struct TAxialPoint {
    // For the z axis (u, v, h) is (x, y, z), for y it is (x, z, y) and for x it is (y, z, x).
    // Place and the letters in the axes table must keep to this same order, or the expected texts
    // would name the wrong coordinates.
    double u, v, h;
};

// The fourth component is 0 for each axis. Z leaves the switch by break, so the final return
// serves it.
TVector4 Place(const TAxialPoint& p, TAxis axis) {
    switch (axis) {
    case TAxis::X:
        return {p.h, p.u, p.v, 0};
    case TAxis::Y:
        return {p.u, p.h, p.v, 0};
    case TAxis::Z:
        break;
    }
    return {p.u, p.v, p.h, 0};
}

struct TSweepCase {
    const char* what;
    TAxialPoint a, b;
    TSurfaceKind kind;
};

const TSweepCase kSweeps[] = {
    {"default, skew", {3, -3, -5}, {3, 3, 5}, TSurfaceKind::Hyperboloid},
    {"skew, gorge beyond A", {3, 1, 1}, {3, 2, 3}, TSurfaceKind::Hyperboloid},
    {"skew, gorge at A", {3, 0, 1}, {3, 2, 3}, TSurfaceKind::Hyperboloid},
    {"skew, gorge at B", {3, 2, 3}, {3, 0, 1}, TSurfaceKind::Hyperboloid},
    {"skew, thirds", {1, 0, 0}, {0, 3, 7}, TSurfaceKind::Hyperboloid},
    {"skew, negative", {-2, -1, -8}, {-1, -3, -0.5}, TSurfaceKind::Hyperboloid},
    {"skew, huge", {1e300, -1e300, -1e300}, {1e300, 1e300, 3e300}, TSurfaceKind::Hyperboloid},
    {"skew, tiny", {5e-324, 0, 0}, {5e-324, 1e-300, 1}, TSurfaceKind::Hyperboloid},
    {"skew, nearly meeting", {1, 1, -1}, {-1, -0.9999999999999999, 1}, TSurfaceKind::Hyperboloid},
    {"meets inside", {1, 1, -1}, {-1, -1, 1}, TSurfaceKind::DoubleCone},
    {"meets inside, off the middle", {2, -4, 6}, {-1, 2, 0}, TSurfaceKind::DoubleCone},
    {"meets at A", {0, 0, 2}, {1, 2, 3}, TSurfaceKind::Cone},
    {"meets at B", {1, 2, 3}, {0, 0, 2}, TSurfaceKind::Cone},
    {"meets beyond A", {1, 1, 1}, {2, 2, 2}, TSurfaceKind::Cone},
    {"meets beyond B", {-4, 2, -10}, {-2, 1, -7}, TSurfaceKind::Cone},
    {"meets, huge", {1e300, 1e300, 1e300}, {-1e300, -1e300, 2e300}, TSurfaceKind::DoubleCone},
    {"parallel", {2, 3, -1}, {2, 3, 4}, TSurfaceKind::Cylinder},
    {"parallel, negative", {-0.5, -7, 4}, {-0.5, -7, -4}, TSurfaceKind::Cylinder},
    {"parallel, huge", {1e308, 0, -1e308}, {1e308, 0, 1e308}, TSurfaceKind::Cylinder},
    {"on the axis", {0, 0, -1}, {0, 0, 4}, TSurfaceKind::AxisOnly},
    {"on the axis, negative zeros", {-0.0, 0, -1}, {0, -0.0, -4}, TSurfaceKind::AxisOnly},
    {"perpendicular", {1, 2, 5}, {3, -1, 5}, TSurfaceKind::Ring},
    {"perpendicular, at a negative zero", {1, 2, -0.0}, {3, -1, -0.0}, TSurfaceKind::Ring},
    {"perpendicular, nearest beyond A", {1, 1, 5}, {2, 2, 5}, TSurfaceKind::Ring},
    {"perpendicular, nearest at A", {0, 3, -2}, {4, 3, -2}, TSurfaceKind::Ring},
    {"perpendicular, through the axis", {-1, -1, 5}, {2, 2, 5}, TSurfaceKind::Disc},
    {"perpendicular, from the axis", {0, 0, 5}, {2, 3, 5}, TSurfaceKind::Disc},
    {"perpendicular, to the axis", {2, 3, 0}, {0, 0, 0}, TSurfaceKind::Disc},
    {"a point off the axis", {3, 4, 1}, {3, 4, 1}, TSurfaceKind::Circle},
    {"a point on the axis", {0, 0, 7}, {0, 0, 7}, TSurfaceKind::Point},
    {"the origin", {0, 0, 0}, {0, 0, 0}, TSurfaceKind::Point},
};

// The test's own account, in exact rationals: r²(t) = α t² + β t + γ over the line through A
// and B, its least value over all t at t* = −β / 2α, and the height along the axis.
struct TExpected {
    TSurfaceKind kind;
    // One inner vector per line of the description, in the order of the lines. A sentence without
    // numbers has no entry here, so its wording goes unchecked by this comparison.
    std::vector<std::vector<std::string>> args; // the lines' arguments that carry numbers
};

std::string N(const TRational& value) {
    return SignificantText(value);
}

// u, v and h are the letters to print for the three coordinates. The points stay in axial
// coordinates, so the result does not pass through Place, and a mix-up of axes in DescribeSurface
// shows as a mismatch.
TExpected Expect(const TAxialPoint& pa, const TAxialPoint& pb, const std::string& u,
                 const std::string& v, const std::string& h) {
    // Converting each coordinate before any arithmetic keeps the differences and products exact,
    // so the zero tests below decide the kind without a tolerance.
    const auto R = [](double value) { return TRational::FromDouble(value); };
    const TRational uA = R(pa.u), vA = R(pa.v), hA = R(pa.h), uB = R(pb.u), vB = R(pb.v),
                    hB = R(pb.h);
    const TRational du = uB - uA, dv = vB - vA, dh = hB - hA;
    const TRational alpha = du * du + dv * dv;
    const TRational beta = TRational(2) * (uA * du + vA * dv);
    const TRational gamma = uA * uA + vA * vA;
    const TRational rB2 = uB * uB + vB * vB;
    const TRational one(1);
    // The traced range runs from the lower height to the higher whichever end is A: with A at 3
    // and B at -1 it starts at -1.
    const std::string low = N(hA.Compare(hB) <= 0 ? hA : hB);
    const std::string high = N(hA.Compare(hB) <= 0 ? hB : hA);
    const std::string traced = low + " ≤ " + h + " ≤ " + high;
    const std::string ends = SquareRootText(gamma);
    const std::string sum = u + "² + " + v + "²";
    // Both differences vanish just when A and B are the same point. This has to come before the
    // test of alpha alone, which would take a single point for a line parallel to the axis.
    if (dh.IsZero() && alpha.IsZero()) {
        if (gamma.IsZero()) {
            return {TSurfaceKind::Point, {{u + " = 0, " + v + " = 0, " + h + " = " + N(hA)}}};
        }
        return {TSurfaceKind::Circle,
                {{h + " = " + N(hA) + ", " + sum + " = " + N(gamma)}, {ends}}};
    }
    // With alpha zero r² is constant along the line, so gamma alone tells the axis itself from a
    // cylinder, and one radius serves both ends.
    if (alpha.IsZero()) {
        if (gamma.IsZero()) return {TSurfaceKind::AxisOnly, {{traced}}};
        const std::string over = gamma == one ? "" : "/" + N(gamma);
        return {TSurfaceKind::Cylinder,
                {{sum + " = " + N(gamma)},
                 {u + "²" + over + " + " + v + "²" + over + " = 1"},
                 {ends},
                 {traced}}};
    }
    // Alpha is not zero here, since both branches for that have returned. For A = (3, -3, -5) and
    // B = (3, 3, 5) about z, α = 36, β = -36 and γ = 18, which gives t* = 1/2 and a least r² of 18
    // - 1296/144 = 9.
    const TRational tStar = -beta / (TRational(2) * alpha);
    const TRational least = gamma - beta * beta / (TRational(4) * alpha);
    // t runs from 0 at A to 1 at B, and both ends count as within. At an end the least value
    // equals that end's own r², so the choice of inner is the same either way.
    const bool within = tStar.Sign() >= 0 && tStar.Compare(one) <= 0;
    const std::vector<std::string> endRadii = {ends, SquareRootText(rB2)};
    if (dh.IsZero()) {
        // In a plane across the axis just the segment sweeps area, not the whole line. From (1, 1)
        // to (2, 2) the line reaches the axis at t* = -1, outside the segment, so the inner r² is
        // A's 2 and the result is a ring, though the least over the line is 0.
        const TRational inner = within ? least : (gamma.Compare(rB2) <= 0 ? gamma : rB2);
        // r² is a parabola opening upwards in t, so its greatest value on the segment is at an
        // end.
        const TRational outer = gamma.Compare(rB2) >= 0 ? gamma : rB2;
        const std::string plane = h + " = " + N(hA) + ", ";
        if (inner.IsZero()) {
            return {TSurfaceKind::Disc,
                    {{plane + sum + " ≤ " + N(outer)}, {SquareRootText(outer)}, endRadii}};
        }
        return {TSurfaceKind::Ring,
                {{plane + N(inner) + " ≤ " + sum + " ≤ " + N(outer)},
                 {SquareRootText(inner), SquareRootText(outer)},
                 endRadii}};
    }
    // Since r² = least + α(t - t*)² and h - h0 = dh(t - t*), eliminating t gives r² = least + k(h
    // - h0)². The case dh = 0 has returned above, so the division is defined.
    const TRational k = alpha / (dh * dh);
    const TRational h0 = hA + tStar * dh;
    // The sign of h0 goes into the operator and the number is written without one: h0 = 2 gives
    // "(z − 2)", h0 = -2 gives "(z + 2)", and 0 leaves the bare letter.
    const std::string shifted =
        h0.IsZero() ? h
                    : "(" + h + (h0.Sign() > 0 ? " − " : " + ") + N(h0.Sign() > 0 ? h0 : -h0) + ")";
    // A coefficient of 1 is dropped. The space is needed only before a bare letter: "0.36 z²" but
    // "0.25(z − 2)²".
    const std::string scaled = (k == one ? "" : N(k) + (h0.IsZero() ? " " : "")) + shifted + "²";
    const std::string vertex = h + " = " + N(h0);
    if (least.IsZero()) {
        const std::string over = k == one ? "" : "/" + N(k);
        // Strict at both ends, unlike within: a vertex at A or B leaves the segment on one side of
        // it, a plain cone. From (2, -4, 6) to (-1, 2, 0) t* is 2/3, so both nappes are swept.
        const bool inside = tStar.Sign() > 0 && tStar.Compare(one) < 0;
        return {inside ? TSurfaceKind::DoubleCone : TSurfaceKind::Cone,
                {{sum + " − " + scaled + " = 0"},
                 {u + "²" + over + " + " + v + "²" + over + " − " + shifted + "² = 0"},
                 {vertex},
                 endRadii,
                 {traced}}};
    }
    const std::string over = least == one ? "" : "/" + N(least);
    // The divisor of the height term once the equation is divided by least. The default segment
    // has 9/0.36 = 25, hence "z²/25".
    const TRational c2 = least / k;
    return {TSurfaceKind::Hyperboloid,
            {{sum + " − " + scaled + " = " + N(least)},
             {u + "²" + over + " + " + v + "²" + over + " − " + shifted + "²" +
              (c2 == one ? "" : "/" + N(c2)) + " = 1"},
             {SquareRootText(least), vertex},
             endRadii,
             {traced}}};
}

// The arguments of the description's lines that have any, in order.
std::vector<std::vector<std::string>> Arguments(const scene::TSurfaceDescription& description) {
    // Lines without arguments are skipped, so the sentences on where the gorge or vertex lies drop
    // out here. SaysWhereTheGorgeOrVertexLies checks those.
    std::vector<std::vector<std::string>> args;
    for (const scene::TSurfaceLine& line : description.lines) {
        if (!line.args.empty()) args.push_back(line.args);
    }
    return args;
}

TEST(DescribeSurface, AgreesWithAnExactComputationForEveryCaseAndAxis) {
    const struct {
        TAxis axis;
        const char *h, *u, *v;
    } axes[] = {{TAxis::X, "x", "y", "z"}, {TAxis::Y, "y", "x", "z"}, {TAxis::Z, "z", "x", "y"}};
    for (const TSweepCase& c : kSweeps) {
        for (const auto& axis : axes) {
            SCOPED_TRACE(std::string(c.what) + ", about " + axis.h);
            const scene::TSurfaceDescription description =
                scene::DescribeSurface(Place(c.a, axis.axis), Place(c.b, axis.axis), axis.axis);
            const TExpected expected = Expect(c.a, c.b, axis.u, axis.v, axis.h);
            EXPECT_EQ(expected.kind, c.kind); // the table's own claim, held to the computation
            ASSERT_TRUE(description.measures.has_value());
            EXPECT_EQ(description.measures->kind, expected.kind);
            EXPECT_EQ(Arguments(description), expected.args);
            for (const scene::TSurfaceLine& line : description.lines) {
                EXPECT_EQ(line.context, "Surface");
            }
        }
    }
}

// A gorge at an end still counts as on the traced part: (3, 0, 1) to (3, 2, 3) has t* = 0, while
// (3, 1, 1) to (3, 2, 3) has t* = -1 and lies outside.
TEST(DescribeSurface, SaysWhereTheGorgeOrVertexLies) {
    const struct {
        TAxialPoint a, b;
        const char* line;
    } cases[] = {
        {{3, -3, -5}, {3, 3, 5}, "The gorge lies on the traced part."},
        {{3, 0, 1}, {3, 2, 3}, "The gorge lies on the traced part."},
        {{3, 1, 1}, {3, 2, 3}, "The gorge lies outside the traced part."},
        {{0, 0, 2}, {1, 2, 3}, "The vertex is the end A."},
        {{1, 2, 3}, {0, 0, 2}, "The vertex is the end B."},
        {{1, 1, 1}, {2, 2, 2}, "The vertex lies outside the traced part."},
    };
    for (const auto& c : cases) {
        const scene::TSurfaceDescription description =
            scene::DescribeSurface(Place(c.a, TAxis::Z), Place(c.b, TAxis::Z), TAxis::Z);
        // The added newline makes the sentence match up to the end of its line, so a longer line
        // that merely begins with it fails.
        EXPECT_NE(scene::EnglishText(description).find(std::string(c.line) + '\n'),
                  std::string::npos)
            << scene::EnglishText(description);
    }
}

TEST(DescribeSurface, WritesTheDefaultSegmentsSurfaceInFull) {
    scene::TFieldTexts texts; // A = (3, -3, -5), B = (3, 3, 5)
    EXPECT_EQ(scene::EnglishText(scene::DescribeSurface(texts, TAxis::Z)),
              "A hyperboloid of one sheet: AB is skew to the axis\n"
              "Equation: x² + y² − 0.36 z² = 9\n"
              "Standard form: x²/9 + y²/9 − z²/25 = 1\n"
              "Gorge (the narrowest circle): radius 3 at z = 0\n"
              "The gorge lies on the traced part.\n"
              "Radius at A: 4.243, at B: 4.243\n"
              "Traced: −5 ≤ z ≤ 5\n");
    // The description is a temporary, so its measures are copied out before it goes.
    const scene::TSurfaceMeasures m = *scene::DescribeSurface(texts, TAxis::Z).measures;
    // Compared without tolerance: k must be the double nearest to 36/100.
    EXPECT_EQ(m.k, 0.36);
    EXPECT_EQ(m.h0, 0);
    EXPECT_EQ(m.gorgeRadius, 3);
    EXPECT_EQ(m.hMin, -5);
    EXPECT_EQ(m.hMax, 5);
    EXPECT_TRUE(m.gorgeOnTrace);

    // About x the same segment is perpendicular to the axis and crosses it at its middle.
    EXPECT_EQ(scene::EnglishText(scene::DescribeSurface(texts, TAxis::X)),
              "A disc: AB is perpendicular to the axis and meets it\n"
              "Equation: x = 3, y² + z² ≤ 34\n"
              "Radius 5.831\n"
              "Radius at A: 5.831, at B: 5.831\n");
}

TEST(DescribeSurface, WritesAShiftedConeAndAnAxisOfItsOwnLetters) {
    scene::TFieldTexts texts;
    // All six coordinates are set, so the default segment has no part in the result. Here r² grows
    // from 0 to 1 over a height of 2, so k = 1/4 and the vertex is at A, z = 2.
    texts.A1 = "0", texts.A2 = "0", texts.A3 = "2";
    texts.B1 = "1", texts.B2 = "0", texts.B3 = "4";
    EXPECT_EQ(scene::EnglishText(scene::DescribeSurface(texts, TAxis::Z)),
              "A cone: the line AB meets the axis\n"
              "Equation: x² + y² − 0.25(z − 2)² = 0\n"
              "Standard form: x²/0.25 + y²/0.25 − (z − 2)² = 0\n"
              "Vertex at z = 2\n"
              "The vertex is the end A.\n"
              "Radius at A: 0, at B: 1\n"
              "Traced: 2 ≤ z ≤ 4\n");
    // About y, A has height 0 and B height 2, with α = 2, β = -2 and γ = 1. The least r² is 0.5 at
    // t* = 1/2, and k is also 0.5, so the height term in the standard form has no divisor.
    texts.A1 = "1", texts.A2 = "0", texts.A3 = "0";
    texts.B1 = "0", texts.B2 = "2", texts.B3 = "1";
    EXPECT_EQ(scene::EnglishText(scene::DescribeSurface(texts, TAxis::Y)),
              "A hyperboloid of one sheet: AB is skew to the axis\n"
              "Equation: x² + z² − 0.5(y − 1)² = 0.5\n"
              "Standard form: x²/0.5 + z²/0.5 − (y − 1)² = 1\n"
              "Gorge (the narrowest circle): radius 0.7071 at y = 1\n"
              "The gorge lies on the traced part.\n"
              "Radius at A: 1, at B: 1\n"
              "Traced: 0 ≤ y ≤ 2\n");
}

// A cylinder appears only if "1,5" gives 1 and "abc" gives 0, putting A at the same (1, 0) as B.
// Reading 1.5 would tilt the line and make a cone.
TEST(DescribeSurface, ReadsTheFieldsAsSettingDoesAndSaysWhereOneFaults) {
    scene::TFieldTexts texts;
    texts.A1 = "1,5"; // read as 1, as Setting reads it
    texts.A2 = "abc"; // read as 0
    texts.B1 = "1";
    texts.B2 = "0";
    EXPECT_EQ(scene::DescribeSurface(texts, TAxis::Z).measures->kind, TSurfaceKind::Cylinder);
    for (std::string scene::TFieldTexts::*field :
         {&scene::TFieldTexts::A1, &scene::TFieldTexts::A3, &scene::TFieldTexts::B3}) {
        // A fresh set of texts each time, so just one field faults per pass. 1e400 is beyond the
        // largest double, about 1.8e308.
        scene::TFieldTexts faulty;
        faulty.*field = "1e400";
        const scene::TSurfaceDescription description = scene::DescribeSurface(faulty, TAxis::Z);
        EXPECT_FALSE(description.measures.has_value());
        // Checked with ASSERT because the lines below index the first element.
        ASSERT_EQ(description.lines.size(), 1u);
        EXPECT_EQ(description.lines[0].context, "Fault");
        EXPECT_EQ(description.lines[0].text, "Floating point overflow.");
    }
}

// Arguments are numbered from 1 and may appear in any order. A percent sign without a digit after
// it, or a number beyond the arguments given, stays in the text as written.
TEST(FillArguments, PutsEachArgumentInItsPlace) {
    EXPECT_EQ(scene::FillArguments("%2 and %1, 100%", {"a", "b"}), "b and a, 100%");
    EXPECT_EQ(scene::FillArguments("%3 stays", {"a"}), "%3 stays");
}

} // namespace

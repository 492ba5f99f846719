// What a whole turn of the segment AB about an axis sweeps, named and measured for the user:
// which surface it is, its equation, its gorge (the narrowest circle), the radii at the ends and
// the heights it covers. Every case is decided by exact relations between the coordinates, in
// rational arithmetic on the doubles the fields give, so that a parallel, perpendicular or
// meeting segment is recognised as exactly as it was typed and both editions say the same.
//
// The description is a list of lines, each an English text with %1, %2 ... for numbers and
// equations, marked for Qt's lupdate in the context "Surface"; each edition translates the text
// and then fills in the arguments, which are the same in every language.
#pragma once

#include "scene.h"
#include "viewstate.h"

#include <optional>
#include <string>
#include <vector>

namespace scene {

enum class TSurfaceKind {
    Hyperboloid, // AB skew to the axis
    Cone,        // the line AB meets the axis, not inside the segment
    DoubleCone,  // the line AB meets the axis inside the segment
    Cylinder,    // AB parallel to the axis, off it
    Ring,        // AB perpendicular to the axis, not meeting it
    Disc,        // AB perpendicular to the axis, meeting it
    AxisOnly,    // AB on the axis: no surface
    Circle,      // A = B, off the axis
    Point,       // A = B, on the axis
};

// The surface's measures as doubles, for drawing. h is the coordinate along the axis, r the
// distance from it; r² - k (h - h0)² = a² on the surface (k = 0 for a cylinder).
struct TSurfaceMeasures {
    TSurfaceKind kind = TSurfaceKind::Point;
    TAxis axis = TAxis::Z;
    double k = 0, h0 = 0, gorgeRadius = 0;
    double hMin = 0, hMax = 0;       // the heights the turned segment covers
    double radiusA = 0, radiusB = 0; // the distances of A and B from the axis
    bool gorgeOnTrace = false;       // the gorge's height lies within [hMin, hMax]
};

// One line of the description: `text` in `context`, with %1 ... standing for `args`.
struct TSurfaceLine {
    std::string context;
    std::string text;
    std::vector<std::string> args;
};

struct TSurfaceDescription {
    std::optional<TSurfaceMeasures> measures; // none where a field could not be read
    std::vector<TSurfaceLine> lines;
};

// The surface that turning the segment from a to b (x, y, z; w is ignored) about `axis` sweeps.
// a and b must be finite.
TSurfaceDescription DescribeSurface(const TVector4& a, const TVector4& b, TAxis axis);

// The same for the segment the fields A and B hold, read as Setting reads them. Where a field
// cannot be read, the description is the single line the fault box would show, in the context
// "Fault", and it has no measures.
TSurfaceDescription DescribeSurface(const TFieldTexts& texts, TAxis axis);

// A line's text with its arguments filled in (%1 by the first, ...), as English.
std::string FillArguments(const std::string& text, const std::vector<std::string>& args);

// The whole description in English, one line each.
std::string EnglishText(const TSurfaceDescription& description);

} // namespace scene

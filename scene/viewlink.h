// A view as a line of text, for sharing: the web edition's address carries it after "#", the
// desktop program takes it with --view, and both write it for "Copy link".
//
//   A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z&lines=edge&speed=5&start
//
// A and B: the end points' x, y, z; view: the horizontal and the vertical angle; x: x from and
// x to; y: y from (y to follows, as when a bound is left); axis: x, y or z; start, bare or
// "start=1": press Start after Setting; runs: the axes of the runs to make after Setting, one
// after another, as letters ("zx": a whole turn about z, then one about x; "start" is one run about
// the axis, the short form written for it), at most kMaxLinkRuns of them; speed: the speed bar's
// position, 1 to 10, which paces them (left out: the bar stays); lines=edge: Lines up to the edge
// on; show: the figures drawn over the traced lines, any of "gorge,meridian,second,letters" (left
// out: none). A link is the picture of its sender, so a link without "lines=edge" (any link written
// before the switch existed among them) switches it off. Each value is a field's text as typed,
// percent-escaped where it holds anything but letters, digits and "-._~+". A part may be left out
// (the field keeps its text), and so may a key; a key the program does not know ("lang", read by
// the page's translations) is passed over, and a repeated key's last value counts. Whatever the
// text, a field receives at most what typing could put there: no control characters, valid
// UTF-8 (U+FFFD for a byte that is not), and at most kNumberFieldLength UTF-16 units.
#pragma once

#include "runrecord.h"
#include "scene.h"

#include <string>
#include <string_view>
#include <vector>

namespace scene {

struct TViewLink {
    TFieldTexts texts; // the link carries every one but Y2
    TAxis axis = TAxis::Z;
    TFigureSwitches show; // what the picture draws besides the traced lines
    // Read, "start" is runs holding the axis alone, and start is true exactly when runs holds
    // any; written, runs counts, or where it is empty start asks for one run about the axis.
    bool start = false;
    std::vector<TAxis> runs; // at most kMaxLinkRuns
    int speed = 0;           // the speed bar's position; 0: not carried
    bool edgeLines = false;  // Lines up to the edge
};

// Reads the text over `link`, which holds what the fields hold now; a text with a "#" is read
// from after the first one, so that a whole address will do.
TViewLink ReadViewLink(std::string_view text, TViewLink link);

// The link for the fields and the axis, "lines=edge" where the switch is on, the speed where
// carried, and the runs ("start" when they are one about the axis).
std::string WriteViewLink(const TViewLink& link);

// The parts of the text that are the link's own (by their keys), as they stand, in their order
// and joined by "&"; empty where there are none: an address that carries other keys alone is
// no view.
std::string ViewParts(std::string_view text);

// What a field receives for the raw (still escaped) value of a link's part.
std::string LinkFieldText(std::string_view raw);

} // namespace scene

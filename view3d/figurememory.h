// What the picture shows besides the axes and the traced segments, and what it needs to draw it
// again in another view: the figures that show the traced surface (scene/surfacedrawing.h draws
// them). Every switch is off unless asked for, and then nothing of it is drawn.
#pragma once

#include "geometry.h"

struct TFigureSwitches {
    bool gorge = false, meridian = false, second = false, letters = false;
    bool Any() const { return gorge || meridian || second || letters; }
    friend bool operator==(const TFigureSwitches&, const TFigureSwitches&) = default;
};

struct TFigureMemory {
    TFigureSwitches shown;
    int axis = 2; // the axis the segment turns about, 0 for x to 2 for z, as the panel chose it
    // The segment as Setting placed it, whose surface the gorge circle and the meridian show;
    // `set` once a Setting drew it.
    TVector4 typedA, typedB;
    bool set = false;
    // The second family's segment, turned with A and B in every step of a run.
    TVector4 secondA, secondB;
};

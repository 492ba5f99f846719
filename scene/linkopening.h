// What opening a view's link does, the same in both editions: the link's texts go into the
// fields as if typed, the axis is checked, the upper y bound follows as when a bound is left,
// and Setting is pressed, then the link's runs are made one after another.
//
// A link never opens the fault box: a step that would fault (an overflowing bound on leaving
// it, equal bounds or an angle of 0 at Setting, a pixel beyond 32 bits in the run) is found
// first on a scratch view and is not taken, nor is any step after it. The fields then show the
// link's texts, and pressing Setting gives the usual fault box, as for typed values.
#pragma once

#include "viewlink.h"

#include <string_view>

namespace scene {

struct TLinkOpening {
    TViewLink link;          // the fields' texts (Y2 as it was) and the axis to check
    bool leaveBound = false; // recompute the upper y bound
    bool setting = false;    // then press Setting
    bool start = false;      // then press Start: runs > 0
    int runs = 0;            // the first link.runs that draw without a fault, whole
};

// `current` holds the fields' texts and the checked axis now. A text with none of the view's
// keys (ViewParts) changes and presses nothing.
TLinkOpening PlanLinkOpening(std::string_view text, const TViewLink& current);

} // namespace scene

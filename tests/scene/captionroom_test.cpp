// The width the panel table leaves each caption in any language: a label's reaches the next
// control beside it, or the panel's edge, but a control that only touches its bottom row (the
// fields under a heading) leaves it alone; any other control's is its own width.
#include "paneltable.h"

#include <gtest/gtest.h>

namespace {

struct TRoomCase {
    const char* name;
    int room;
};

const TRoomCase kRoomCases[] = {
    {"StaticText1", 26},   // "A =", up to the field EditA1
    {"StaticText11", 91},  // "Horiz. angle", up to EditAlfa
    {"StaticText12", 91},  // "Vertical angle", up to EditBeta
    {"StaticText10", 110}, // "View", up to the radio button beside it, not the one far right
    {"StaticText4", 162},  // "Line": the fields it heads touch it; the next heading, "Scale"
    {"StaticText14", 92},  // "Scale", up to "Speed"
    {"StaticText23", 71},  // "Speed": the speed bar under it touches it; the panel's edge
    {"StaticText24", 37},  // "max", up to the panel's edge
    {"Button1", 46},       {"RadioRotX", 92},
};

TEST(CaptionRoom, ALabelGrowsUpToItsNeighbourAnyOtherControlKeepsItsWidth) {
    for (const TRoomCase& c : kRoomCases) {
        EXPECT_EQ(scene::CaptionRoom(scene::PanelControl(c.name)), c.room) << c.name;
    }
}

} // namespace

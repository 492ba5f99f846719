// The tab order as the panel's description gives it, which follows from the table's row order.
#include "paneltable.h"

#include <gtest/gtest.h>

namespace {

struct TTabCase {
    const char* name;
    int position;
};

const TTabCase kTabCases[] = {
    {"Start_Button", 0},
    {"EditA1", 1},
    {"EditA3", 3},
    {"EditB1", 4},
    {"EditAlfa", 7},
    {"EditBeta", 8},
    {"EditX1", 9},
    {"EditY2", 12},
    {"Exit_Button", 13},
    {"RadioRotX", 14},
    {"RadioRotZ", 16},
    {"Button1", 17},
    {"TrackBar1", 18},
    {"StaticText1", scene::kNoTab},
    {"StaticText25", scene::kNoTab},
};

TEST(PanelTable, TabPositionsFollowTheRows) {
    for (const TTabCase& c : kTabCases) {
        EXPECT_EQ(scene::TabPosition(scene::PanelControl(c.name)), c.position) << c.name;
    }
}

} // namespace

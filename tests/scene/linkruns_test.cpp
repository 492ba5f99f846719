// A link carries the picture: the runs since the last Setting (in the order they started, a run
// still going counted whole) and the speed, written short for the usual single run and read
// within bounds; opened in a new session, one run after another, it draws the sender's picture
// byte for byte.
#include "scriptactions.h"
#include "stackplayer.h"

#include "actionscript.h"
#include "linkopening.h"
#include "runrecord.h"
#include "viewlink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace scene_testing;
using K = TAction::TKind;
using scene::TAxis;
using scene::TViewLink;

namespace {

std::string Letters(const std::vector<TAxis>& runs) {
    std::string letters;
    for (const TAxis axis : runs) letters += scene::AxisLetter(axis);
    return letters;
}

std::vector<TAxis> Axes(const std::string& letters) {
    std::vector<TAxis> runs;
    for (const char letter : letters) runs.push_back(*scene::AxisOfLetter(std::string(1, letter)));
    return runs;
}

// The link a host writes for the session: its fields, the axis checked, its runs and the speed.
std::string LinkOf(const scene::TPanelSession& session, TAxis axis, int speed) {
    TViewLink link;
    link.texts = session.Texts();
    link.axis = axis;
    link.runs = session.Runs();
    link.speed = speed;
    return scene::WriteViewLink(link);
}

// Opens the link as a host does: the texts typed, the bound left, Setting, then each run once
// the one before it has returned.
void Open(scene::TPanelSession& session, const std::string& text) {
    TViewLink current;
    current.texts = session.Texts();
    scene::TLinkOpening opening = scene::PlanLinkOpening(text, current);
    for (const char* name : {"EditA1", "EditA2", "EditA3", "EditB1", "EditB2", "EditB3", "EditAlfa",
                             "EditBeta", "EditX1", "EditX2", "EditY1"}) {
        ASSERT_TRUE(session.SetField(name, *scene::FieldText(opening.link.texts, name)));
    }
    if (opening.leaveBound) session.LeaveBound();
    if (opening.setting) session.Setting();
    for (int k = 0; k < opening.runs; ++k) {
        ASSERT_TRUE(session.Start(opening.link.runs[k]));
        while (session.Stack().Depth() > 0) session.Tick();
    }
}

TEST(LinkRuns, WrittenShortForOneRunAboutTheAxis) {
    const std::string fields = "A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7";
    const struct {
        TAxis axis;
        std::string runs;
        int speed;
        std::string written;
    } cases[] = {
        {TAxis::Z, "", 0, "&axis=z"},
        {TAxis::Z, "z", 0, "&axis=z&start"},
        {TAxis::Z, "z", 4, "&axis=z&speed=4&start"},
        {TAxis::X, "z", 1, "&axis=x&speed=1&runs=z"},
        {TAxis::Y, "yy", 10, "&axis=y&speed=10&runs=yy"},
        {TAxis::Z, "zxyz", 3, "&axis=z&speed=3&runs=zxyz"},
    };
    for (const auto& c : cases) {
        TViewLink link;
        link.axis = c.axis;
        link.runs = Axes(c.runs);
        link.speed = c.speed;
        const std::string text = scene::WriteViewLink(link);
        EXPECT_EQ(text, fields + c.written);
        // And read back over a link unlike it.
        TViewLink other;
        other.runs = Axes("xyx");
        other.speed = 7;
        const TViewLink read = scene::ReadViewLink(text, other);
        EXPECT_EQ(Letters(read.runs), c.runs) << text;
        EXPECT_EQ(read.start, !c.runs.empty()) << text;
        EXPECT_EQ(read.speed, c.speed == 0 ? 7 : c.speed) << text;
    }
}

TEST(LinkRuns, ReadOnlyInTheirFormsAndWithinBounds) {
    const std::string many(5000, 'x');
    const struct {
        std::string text;
        std::string runs;
        int speed;
    } cases[] = {
        // "start" is one run about the axis, wherever the axis stands.
        {"start&axis=y", "y", 0},
        {"axis=x&start=1", "x", 0},
        {"start=0&axis=x", "", 0},
        // runs counts over start, the last runs over the ones before.
        {"runs=zx&start", "zx", 0},
        {"runs=x&runs=yz", "yz", 0},
        {"runs=", "", 0},
        // A value with anything but axis letters is passed over.
        {"runs=zX", "", 0},
        {"runs=z,x", "", 0},
        {"runs=z%78", "", 0},
        {"runs=zw&start&axis=y", "y", 0},
        // Only the first kMaxLinkRuns of a long value.
        {"runs=" + many, std::string(scene::kMaxLinkRuns, 'x'), 0},
        // The speed bar's positions, as written.
        {"speed=1", "", 1},
        {"speed=10", "", 10},
        {"speed=0", "", 0},
        {"speed=11", "", 0},
        {"speed=05", "", 0},
        {"speed=-1", "", 0},
        {"speed=5%20", "", 0},
        {"speed=" + many, "", 0},
        {"speed=3&speed=x", "", 3},
    };
    for (const auto& c : cases) {
        const TViewLink read = scene::ReadViewLink(c.text, TViewLink{});
        EXPECT_EQ(Letters(read.runs), c.runs) << c.text.substr(0, 40);
        EXPECT_EQ(read.start, !c.runs.empty()) << c.text.substr(0, 40);
        EXPECT_EQ(read.speed, c.speed) << c.text.substr(0, 40);
    }
    EXPECT_EQ(scene::ViewParts("lang=de&speed=3&runs=x"), "speed=3&runs=x");
}

// The runs the record holds after each script, for the link.
struct TRecordCase {
    const char* name;
    TScript script;
    std::string runs;
    friend void PrintTo(const TRecordCase& c, std::ostream* os) { *os << c.name; }
};

class Record : public testing::TestWithParam<TRecordCase> {};

TEST_P(Record, HoldsTheRunsSinceTheLastSetting) {
    TStackPlayer player;
    player.Play(GetParam().script);
    EXPECT_EQ(Letters(player.session->Runs()), GetParam().runs);
}

TScript Runs(TAxis axis, int count) {
    TScript script;
    for (int k = 0; k < count; ++k) script = script + WholeRun(axis);
    return script;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Record,
    testing::Values(
        TRecordCase{"NoRunYet", {kSetting}, ""},
        TRecordCase{"RunsInTheOrderTheyStarted",
                    TScript{kSetting} + WholeRun(TAxis::Z) + WholeRun(TAxis::X) +
                        WholeRun(TAxis::Z),
                    "zxz"},
        TRecordCase{"ARunGoingCountsWhole",
                    TScript{kSetting} + WholeRun(TAxis::Y) + TScript{StartAction(TAxis::X)} +
                        Ticks(5),
                    "yx"},
        TRecordCase{"SettingForgetsTheRunsBefore",
                    TScript{kSetting} + WholeRun(TAxis::Y) + TScript{kSetting} + WholeRun(TAxis::X),
                    "x"},
        // The run going on draws its remaining steps on the new picture.
        TRecordCase{"SettingKeepsTheRunsStillGoing",
                    TScript{kSetting} + WholeRun(TAxis::Y) + TScript{StartAction(TAxis::X)} +
                        Ticks(3) + TScript{StartAction(TAxis::Z)} + Ticks(2) + TScript{kSetting} +
                        Ticks(100) + TScript{StartAction(TAxis::Y)},
                    "xzy"},
        TRecordCase{"ARunThatReturnedIsNotKeptBySetting",
                    TScript{kSetting} + TScript{StartAction(TAxis::X)} + Ticks(3) +
                        TScript{StartAction(TAxis::Z)} + Ticks(85) + TScript{kSetting},
                    "x"},
        TRecordCase{"AtMostTheLinksBound",
                    TScript{kSetting} + Runs(TAxis::Z, scene::kMaxLinkRuns) + WholeRun(TAxis::X),
                    std::string(scene::kMaxLinkRuns, 'z')},
        // A Start refused while the fault box is open is no run.
        TRecordCase{"ARefusedStartIsNoRun",
                    TScript{TypeAction("EditX2", "-7"), kSetting, StartAction(TAxis::X)}, ""}),
    [](const testing::TestParamInfo<TRecordCase>& info) { return info.param.name; });

// A link taken while an opened link's runs are still being made carries those to come after
// those made, within the link's bound.
TEST(LinkRuns, ComingRunsFollowTheMadeOnesWithinTheBound) {
    const std::string bound(scene::kMaxLinkRuns, 'z');
    const struct {
        std::string made, coming, carried;
    } cases[] = {
        {"", "", ""},
        {"zx", "", "zx"},
        {"", "yx", "yx"},
        {"z", "xyz", "zxyz"},
        {bound.substr(2), "xyz", bound.substr(2) + "xy"},
        {bound, "x", bound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Letters(scene::WithComingRuns(Axes(c.made), Axes(c.coming))), c.carried)
            << c.made << " + " << c.coming;
    }
}

// The sender's picture once its runs are done, against the picture its link opens afresh.
struct TSameCase {
    const char* name;
    TScript beforeLink; // the link is taken at its end, perhaps during a run
    TAxis axis;         // checked when the link is taken
    TScript afterLink;  // the runs going on to their end
    friend void PrintTo(const TSameCase& c, std::ostream* os) { *os << c.name; }
};

class SamePicture : public testing::TestWithParam<TSameCase> {};

TEST_P(SamePicture, OpeningTheLinkDrawsTheSendersPicture) {
    const TSameCase& c = GetParam();
    TStackPlayer sender;
    sender.Play(c.beforeLink);
    const std::string link = LinkOf(*sender.session, c.axis, 6);
    sender.Play(c.afterLink);
    ASSERT_EQ(sender.session->Stack().Depth(), 0);
    ASSERT_EQ(sender.session->Stack().FaultBoxOpen(), false);

    TStackPlayer receiver;
    Open(*receiver.session, link);
    EXPECT_EQ(Letters(receiver.session->Runs()), Letters(sender.session->Runs())) << link;
    EXPECT_TRUE(Bytes(receiver.session->View().Surface) == Bytes(sender.session->View().Surface))
        << link;
    // The picture is more than Setting's: the runs are in it.
    TStackPlayer settingOnly;
    Open(*settingOnly.session, link + "&runs=");
    EXPECT_TRUE(settingOnly.session->Runs().empty());
    EXPECT_FALSE(Bytes(settingOnly.session->View().Surface) ==
                 Bytes(receiver.session->View().Surface))
        << link;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SamePicture,
    testing::Values(
        TSameCase{"OneRunDone",
                  TScript{TypeAction("EditA1", "2"), TypeAction("EditBeta", "20"), kSetting} +
                      WholeRun(TAxis::Z),
                  TAxis::Z,
                  {}},
        TSameCase{"ARunGoingWhenTheLinkIsTaken",
                  TScript{TypeAction("EditAlfa", "50"), kSetting, StartAction(TAxis::Y)} +
                      Ticks(17),
                  TAxis::Y, Ticks(63)},
        TSameCase{"RunsAboutThreeAxes",
                  TScript{TypeAction("EditB1", "1"), TypeAction("EditX2", "9"), ActionOf(K::Leave),
                          kSetting} +
                      WholeRun(TAxis::X) + WholeRun(TAxis::Y) + WholeRun(TAxis::Z),
                  TAxis::Y,
                  {}},
        TSameCase{"OnlyTheRunsSinceTheLastSetting",
                  TScript{kSetting} + WholeRun(TAxis::X) + TScript{kSetting} + WholeRun(TAxis::Z) +
                      WholeRun(TAxis::Z),
                  TAxis::X,
                  {}}),
    [](const testing::TestParamInfo<TSameCase>& info) { return info.param.name; });

} // namespace

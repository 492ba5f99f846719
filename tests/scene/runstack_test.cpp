// The run stack against the desktop's nested run loop: for each script both must show the same
// repaints (surface and segment), faults and beeps, and end in the same view state.
#include "desktopmodel.h"
#include "scriptactions.h"
#include "stackplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace scene_testing;
using testing_support::DoubleBits;
using K = TAction::TKind;
using scene::TAxis;

namespace {

const TAction kExit = ActionOf(K::Exit);
const TAction kLeave = ActionOf(K::Leave);

TScript Type(const std::string& field, const std::string& text) {
    return {TypeAction(field, text)};
}

// The view of those angles and lower x bound, the rest of the window as at first.
TAction View(const char* alfa, const char* beta, const char* x1) {
    scene::TFieldTexts texts;
    texts.Alfa = alfa, texts.Beta = beta, texts.X1 = x1;
    return scene::ViewAction(texts);
}

// Looking straight down the z axis: a point high on it projects near the origin, and the first
// turn about x or y throws it far beyond any pixel (an invalid operation while drawing).
const TScript kPointsOnTheSightLine =
    Type("EditBeta", "90") + Type("EditA1", "0") + Type("EditA2", "0") + Type("EditA3", "1e10") +
    Type("EditB1", "0") + Type("EditB2", "0") + Type("EditB3", "-1e10");

// The Surface window's switches for the segment turning about that axis.
TAction Show(TAxis axis, bool gorge, bool meridian, bool second, bool letters) {
    TAction action;
    action.kind = TAction::TKind::Show;
    action.axis = axis;
    action.show = {gorge, meridian, second, letters};
    return action;
}

struct TScriptCase {
    const char* name;
    TScript script;
    friend void PrintTo(const TScriptCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<TScriptCase> Cases() {
    TScript nested33{kSetting};
    for (int k = 0; k < 33; ++k) nested33.push_back(StartAction(TAxis(k % 3)));
    nested33 = nested33 + Ticks(32 * 80 + 5);

    return {
        {"StartBeforeAnySetting", TScript{StartAction(TAxis::Z)} + Ticks(82)},
        {"OneRunAboutEachAxis", TScript{kSetting, StartAction(TAxis::X)} + Ticks(80) +
                                    TScript{StartAction(TAxis::Y)} + Ticks(80) +
                                    TScript{StartAction(TAxis::Z)} + Ticks(81)},
        {"StartDuringARunWithAnotherAxis", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(10) +
                                               TScript{StartAction(TAxis::X)} + Ticks(160)},
        {"StartDuringTheLastWait", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(79) +
                                       TScript{StartAction(TAxis::Y)} + Ticks(81)},
        {"SettingDuringARun", TScript{kSetting, StartAction(TAxis::Y)} + Ticks(30) +
                                  Type("EditAlfa", "60") + Type("EditA1", "-2") +
                                  TScript{kSetting} + Ticks(55)},
        {"BoundsLeftDuringARun", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(5) +
                                     Type("EditX2", "10") + TScript{kLeave} + Ticks(5) +
                                     TScript{kSetting} + Ticks(75)},
        {"FaultInANestedRunsFirstStep",
         kPointsOnTheSightLine + TScript{kSetting, StartAction(TAxis::Z)} + Ticks(5) +
             TScript{StartAction(TAxis::X)} + Ticks(2) +
             TScript{StartAction(TAxis::Y), kSetting, kAnswer} + Ticks(80)},
        {"FaultInANestedRunAnsweredBeforeATick",
         kPointsOnTheSightLine + TScript{kSetting, StartAction(TAxis::Z)} + Ticks(5) +
             TScript{StartAction(TAxis::X), kAnswer} + Ticks(80)},
        {"FaultInAStepThatATickStarted", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(3) +
                                             TScript{StartAction(TAxis::X)} + Ticks(3) +
                                             kPointsOnTheSightLine + TScript{kSetting} + Ticks(1) +
                                             TScript{kAnswer} + Ticks(80)},
        {"ThirtyThreeNestedStarts", nested33},
        // Looking around during nested runs, refused views and one while the box is open
        // included.
        {"ViewsDuringNestedRuns",
         TScript{kSetting, StartAction(TAxis::Z)} + Ticks(4) + TScript{View("50", "20", "-7")} +
             TScript{StartAction(TAxis::X)} + Ticks(3) + TScript{View("50", "0", "-7")} + Ticks(2) +
             TScript{View("60", "25", "-3")} + Type("EditBeta", "0") +
             TScript{kSetting, View("70", "25", "-3"), kAnswer} + Ticks(2) +
             TScript{View("70", "25", "-3")} + Ticks(160)},
        // Resetting the view: before any Setting, during nested runs, after a Setting that
        // faulted before clearing the picture (back to the one before) and after one that
        // faulted later (its own view, which faults), and while the box is open.
        {"ResetsDuringNestedRuns",
         TScript{ActionOf(K::Reset), kSetting, StartAction(TAxis::Z)} + Ticks(4) +
             TScript{View("50", "20", "-3"), ActionOf(K::Reset), StartAction(TAxis::X)} + Ticks(3) +
             TScript{View("60", "25", "-3")} + Type("EditX2", "-7") +
             TScript{kSetting, ActionOf(K::Reset), kAnswer, ActionOf(K::Reset)} + Ticks(2) +
             Type("EditX2", "7") + Type("EditBeta", "0") +
             TScript{kSetting, kAnswer, View("70", "25", "-3"), ActionOf(K::Reset)} + Ticks(160)},
        // The figures switched before a Setting, during runs and views, and while the box is
        // open, which the page ignores as the desktop's panel ignores every other click.
        {"FiguresDuringRunsAndViews",
         TScript{Show(TAxis::Z, true, false, true, true), kSetting, StartAction(TAxis::Z)} +
             Ticks(10) + TScript{Show(TAxis::Z, false, false, false, false)} + Ticks(5) +
             TScript{View("60", "25", "-7"), Show(TAxis::X, false, true, true, false),
                     StartAction(TAxis::X)} +
             Ticks(100)},
        {"FaultBoxOpenAcrossTicks", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(3) +
                                        Type("EditX2", "-7") + TScript{kSetting} + Ticks(4) +
                                        Type("EditX2", "7") + TScript{kSetting, kAnswer} +
                                        Ticks(80)},
        {"FaultBoxAnsweredWithoutATick", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(3) +
                                             Type("EditBeta", "0") + TScript{kSetting, kAnswer} +
                                             Ticks(1) + Type("EditBeta", "35") + TScript{kSetting} +
                                             Ticks(80)},
        {"OverflowingBoundLeftDuringARun", TScript{kSetting, StartAction(TAxis::X)} + Ticks(2) +
                                               Type("EditX1", "1e400") + TScript{kLeave} +
                                               Ticks(2) + TScript{kAnswer} + Type("EditX1", "-7") +
                                               TScript{kSetting} + Ticks(80)},
        {"ExitDuringNestedRuns", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(3) +
                                     TScript{StartAction(TAxis::Y)} + Ticks(2) +
                                     TScript{kExit, kSetting} + Ticks(5)},
        {"ExitIgnoredWhileTheBoxIsOpen",
         Type("EditX2", "-7") + TScript{kSetting, kExit, kAnswer, StartAction(TAxis::Z)} +
             Ticks(3)},
    };
}

void ExpectSameVector(const TVector4& a, const TVector4& b, const char* what) {
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(DoubleBits(a[k]), DoubleBits(b[k])) << what << '[' << k << ']';
}

class RunStackAgainstDesktop : public testing::TestWithParam<TScriptCase> {};

TEST_P(RunStackAgainstDesktop, ShowsTheSameAndEndsInTheSameState) {
    const TScript& script = GetParam().script;
    TDesktopModel desktop(script);
    const std::vector<TRecord> expected = desktop.Play();
    TStackPlayer web;
    const std::vector<TRecord> actual = web.Play(script);

    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) ASSERT_EQ(actual[k], expected[k]) << k;

    const TViewState& view = web.session->View();
    ASSERT_EQ(view.Surface.Width(), desktop.view.Surface.Width());
    EXPECT_EQ(0, std::memcmp(view.Surface.Row(0), desktop.view.Surface.Row(0),
                             view.Surface.Stride() * view.Surface.Height()));
    ExpectSameVector(view.A, desktop.view.A, "A");
    ExpectSameVector(view.B, desktop.view.B, "B");
    ExpectSameVector(view.Work1, desktop.view.Work1, "Work1");
    ExpectSameVector(view.Work2, desktop.view.Work2, "Work2");
    EXPECT_EQ(DoubleBits(view.X1), DoubleBits(desktop.view.X1));
    EXPECT_EQ(DoubleBits(view.X2), DoubleBits(desktop.view.X2));
    EXPECT_EQ(DoubleBits(view.Y2), DoubleBits(desktop.view.Y2));
    EXPECT_EQ(DoubleBits(web.session->Alfa()), DoubleBits(desktop.alfa));
    EXPECT_EQ(DoubleBits(web.session->Beta()), DoubleBits(desktop.beta));
    EXPECT_EQ(web.session->Texts().Y2, desktop.texts.Y2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RunStackAgainstDesktop, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TScriptCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// The comparison above holds only if the scripts reach what they are named after.
TEST(RunStackScripts, ReachWhatTheyAreNamedAfter) {
    std::map<std::string, std::vector<TRecord>> logs;
    for (const TScriptCase& c : Cases()) logs[c.name] = TDesktopModel(c.script).Play();
    const auto count = [](const std::vector<TRecord>& log, char kind) {
        return std::count_if(log.begin(), log.end(),
                             [kind](const TRecord& r) { return r.kind == kind; });
    };
    EXPECT_EQ(count(logs["StartDuringARunWithAnotherAxis"], 'R'), 1 + 160);
    EXPECT_EQ(count(logs["ThirtyThreeNestedStarts"], 'B'), 1);
    EXPECT_EQ(count(logs["ThirtyThreeNestedStarts"], 'R'), 1 + 32 * 80);
    for (const char* name : {"FaultInANestedRunsFirstStep", "FaultInAStepThatATickStarted"}) {
        ASSERT_EQ(count(logs[name], 'F'), 1) << name;
        EXPECT_EQ(std::find_if(logs[name].begin(), logs[name].end(),
                               [](const TRecord& r) { return r.kind == 'F'; })
                      ->text,
                  "Invalid floating point operation")
            << name;
    }
    EXPECT_EQ(count(logs["FaultBoxOpenAcrossTicks"], 'F'), 1);
    // The figures' script ends with the meridian and the second family on the picture.
    for (const TScriptCase& c : Cases()) {
        if (std::string(c.name) != "FiguresDuringRunsAndViews") continue;
        TDesktopModel desktop(c.script);
        desktop.Play();
        std::map<std::uint32_t, int> colours;
        const TPixelSurface& surface = desktop.view.Surface;
        for (int r = 0; r < surface.Height(); ++r) {
            for (int k = 0; k < surface.Width(); ++k) {
                const std::uint8_t* p = surface.Row(r) + 3 * k;
                ++colours[std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]];
            }
        }
        EXPECT_GT(colours[0xCC79A7], 100); // the second family's reddish purple
        EXPECT_GT(colours[0xE69F00], 100); // the meridian's orange
        EXPECT_EQ(colours[0x009E73], 0);   // no gorge circle: switched off
    }
    EXPECT_EQ(count(logs["OverflowingBoundLeftDuringARun"], 'F'), 1);
}

// Resetting the view: the angle and window fields go back to the texts of the Setting that last
// cleared the picture, and the picture is, byte for byte, that Setting's with the runs since.
// And zooming out stops while every bound still shows whole in its field.
#include "scriptactions.h"
#include "stackplayer.h"

#include "actionscript.h"
#include "lookaround.h"
#include "paneltable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace scene_testing;
using K = TAction::TKind;
using scene::TAxis;
using scene::TFieldTexts;

namespace {

const TAction kReset = ActionOf(K::Reset);

TAction View(const char* alfa, const char* beta, const char* x1, const char* x2, const char* y1,
             const char* y2) {
    TFieldTexts texts;
    texts.Alfa = alfa, texts.Beta = beta, texts.X1 = x1, texts.X2 = x2, texts.Y1 = y1,
    texts.Y2 = y2;
    return scene::ViewAction(texts);
}

// The texts of the six view fields.
std::vector<std::string> ViewTexts(const TFieldTexts& texts) {
    std::vector<std::string> view;
    for (const scene::TFieldOfView& field : scene::kViewFields) view.push_back(texts.*field.text);
    return view;
}

struct TResetCase {
    const char* name;
    TScript script;  // ends with the reset, or with the rest of a run going on after it
    TScript setting; // the typing and Setting whose view the reset goes back to
    TScript runs;    // what that Setting must be followed by to give the same picture
    friend void PrintTo(const TResetCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<TResetCase> ResetCases() {
    const TScript typed = TScript{TypeAction("EditAlfa", "40"), TypeAction("EditX2", "10"),
                                  ActionOf(K::Leave), kSetting};
    return {
        {"AfterATurnAndAZoom",
         TScript{kSetting} + WholeRun(TAxis::Z) +
             TScript{View("55.00", "20.00", "-7", "7", "-7", "7"),
                     View("55.00", "20.00", "-8.75", "8.75", "-8.75", "8.75"), kReset},
         TScript{kSetting}, WholeRun(TAxis::Z)},
        // The run goes on in the Setting's view and draws its last steps there.
        {"DuringARun",
         typed + TScript{StartAction(TAxis::X)} + Ticks(30) +
             TScript{View("10.00", "60.00", "-2", "3", "-2", "3"), kReset} + Ticks(50),
         typed, WholeRun(TAxis::X)},
        // What was typed into the view's fields since the Setting is replaced.
        {"OverTypedTexts",
         typed + WholeRun(TAxis::Y) +
             TScript{TypeAction("EditBeta", "70"), TypeAction("EditX1", "-1"), kReset},
         typed, WholeRun(TAxis::Y)},
        // A Setting that faulted before clearing the picture left the picture of the one before.
        {"AfterASettingThatFaultedBeforeClearing",
         typed + WholeRun(TAxis::Z) +
             TScript{View("80.00", "35.00", "-7", "10", "-7", "10.00"), TypeAction("EditX2", "-7"),
                     kSetting, kAnswer, kReset},
         typed, WholeRun(TAxis::Z)},
    };
}

class ResetViewTest : public testing::TestWithParam<TResetCase> {};

TEST_P(ResetViewTest, IsThePictureOfTheLastSettingAndTheRunsSince) {
    const TResetCase& c = GetParam();
    TStackPlayer reset;
    reset.Play(c.script);
    TStackPlayer setting;
    setting.Play(c.setting + c.runs);
    EXPECT_EQ(ViewTexts(reset.session->Texts()), ViewTexts(setting.session->Texts()));
    EXPECT_EQ(reset.session->Alfa(), setting.session->Alfa());
    EXPECT_EQ(reset.session->Beta(), setting.session->Beta());
    EXPECT_FALSE(reset.session->Stack().FaultBoxOpen());
    EXPECT_TRUE(Bytes(reset.session->View().Surface) == Bytes(setting.session->View().Surface));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ResetViewTest, testing::ValuesIn(ResetCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResetView, DoesNothingBeforeAnySetting) {
    TStackPlayer player;
    player.Play(TScript{TypeAction("EditAlfa", "50")} + WholeRun(TAxis::Z));
    const std::size_t logged = player.log.size();
    const auto picture = Bytes(player.session->View().Surface);
    EXPECT_FALSE(player.session->SettingView().has_value());
    EXPECT_FALSE(player.session->ResetView());
    EXPECT_EQ(player.log.size(), logged); // no repaint, no fault
    EXPECT_EQ(player.session->Texts().Alfa, "50");
    EXPECT_TRUE(Bytes(player.session->View().Surface) == picture);
}

TEST(ResetView, AfterASettingThatFaultedOnceThePictureWasClearedItsViewIsRefused) {
    TStackPlayer player;
    player.Play(TScript{kSetting, TypeAction("EditBeta", "0"), kSetting, kAnswer});
    ASSERT_TRUE(player.session->SettingView().has_value());
    EXPECT_EQ(player.session->SettingView()->Beta, "0");
    // The cleared picture turns to a view that draws; back to the faulting one it cannot go.
    ASSERT_TRUE(player.session->Look(TFieldTexts{}));
    const std::size_t logged = player.log.size();
    EXPECT_FALSE(player.session->ResetView());
    EXPECT_EQ(player.log.size(), logged);
    EXPECT_EQ(player.session->Texts().Beta, "35");
    EXPECT_FALSE(player.session->Stack().FaultBoxOpen());
}

TEST(ResetView, NotWhileTheFaultBoxIsOpenNorAfterExit) {
    TStackPlayer player;
    player.Play(TScript{kSetting, View("50.00", "20.00", "-7", "7", "-7", "7"),
                        TypeAction("EditX2", "-7"), kSetting});
    ASSERT_TRUE(player.session->Stack().FaultBoxOpen());
    EXPECT_FALSE(player.session->ResetView());
    EXPECT_EQ(player.session->Texts().Alfa, "50.00");
    player.Play(TScript{kAnswer, ActionOf(K::Exit)});
    EXPECT_FALSE(player.session->ResetView());
    EXPECT_EQ(player.session->Texts().Alfa, "50.00");
}

TEST(ResetView, IsAnActionOfTheScript) {
    const auto action = scene::ParseAction("reset");
    ASSERT_TRUE(action.has_value());
    EXPECT_EQ(action->kind, K::Reset);
    EXPECT_EQ(scene::FormatAction(*action), "reset");
    EXPECT_FALSE(scene::ParseAction("reset x").has_value());
}

// The widths of the bounds' texts at the border of the fields: the x and y fields are 39 and 40
// pixels wide, and leave 31 and 32 to the text; "-81.50" takes exactly 31.
struct TWidthCase {
    const char* field;
    const char* text;
    bool fits;
};

TEST(FieldWidth, TwoDecimalTextsAtTheBorder) {
    const TWidthCase cases[] = {
        {"EditX1", "-99.99", true},   {"EditX1", "-100.00", false}, {"EditX2", "99.99", true},
        {"EditX2", "999.99", false},  {"EditY1", "-81.50", true},   {"EditY2", "-81.50", true},
        {"EditY2", "-81.500", false}, {"EditY2", "-101.88", false}, {"EditY2", "7", true},
        {"EditX2", "abcd", false},
    };
    for (const TWidthCase& c : cases) {
        EXPECT_EQ(scene::FitsFieldWidth(scene::PanelControl(c.field), c.text), c.fits)
            << c.field << ' ' << c.text;
    }
    EXPECT_EQ(scene::NumberTextWidth("-81.50"), 3100);
    EXPECT_EQ(scene::FieldTextRoom(scene::PanelControl("EditX2")), 3100);
    EXPECT_EQ(scene::FieldTextRoom(scene::PanelControl("EditX1")), 3200);
}

// Zooms out one notch at a time about the point until one is refused; how many were shown.
int ZoomOutUntilRefused(scene::TPanelSession& session, double column, double row) {
    int shown = 0;
    for (;;) {
        const auto view =
            session.LookAround().Zoomed(session.Texts(), scene::ZoomFactor(-1), column, row);
        if (!view) return shown;
        EXPECT_TRUE(session.Look(*view));
        if (++shown > 100) return shown;
    }
}

TEST(ZoomOut, StopsWhileEveryBoundShowsWholeInItsField) {
    struct TCase {
        double column, row;
        std::vector<std::string> last; // the last window shown: x from and to, y from and to
    };
    // From -7 ... 7 a notch makes the sides 1.25 times as long (each window from the last one's
    // two-decimal texts); the next window would reach "-101.88" about the centre and about 123.4
    // on the right about the bottom left corner, which their fields do not show whole.
    const TCase cases[] = {
        {250, 250, {"-81.50", "81.50", "-81.50", "81.50"}},
        {0, 500, {"-7.00", "97.36", "-7.00", "97.36"}},
    };
    for (const TCase& c : cases) {
        TStackPlayer player;
        player.Play(TScript{kSetting} + WholeRun(TAxis::Z));
        EXPECT_GT(ZoomOutUntilRefused(*player.session, c.column, c.row), 5);
        const TFieldTexts texts = player.session->Texts();
        EXPECT_EQ((std::vector<std::string>{texts.X1, texts.X2, texts.Y1, texts.Y2}), c.last);
        for (const scene::TFieldOfView& field : scene::kViewFields) {
            EXPECT_TRUE(scene::FitsFieldWidth(scene::PanelControl(field.name), texts.*field.text))
                << field.name << ' ' << texts.*field.text;
        }
        // Many more notches at once, as a fast wheel gives, are refused as a whole; the picture
        // stays.
        const auto picture = Bytes(player.session->View().Surface);
        EXPECT_FALSE(player.session->LookAround()
                         .Zoomed(texts, scene::ZoomFactor(-260), c.column, c.row)
                         .has_value());
        EXPECT_TRUE(Bytes(player.session->View().Surface) == picture);
        // Zooming in goes on from there.
        EXPECT_TRUE(player.session->LookAround()
                        .Zoomed(texts, scene::ZoomFactor(1), c.column, c.row)
                        .has_value());
    }
}

// A window typed wider than the fields zooms in, but not out.
TEST(ZoomOut, AWindowTypedWiderThanTheFieldsStillZoomsIn) {
    TStackPlayer player;
    player.Play(TScript{TypeAction("EditX1", "-1000"), TypeAction("EditX2", "1000"),
                        TypeAction("EditY1", "-1000"), ActionOf(K::Leave), kSetting});
    scene::TLookAround& look = player.session->LookAround();
    const TFieldTexts texts = player.session->Texts();
    EXPECT_FALSE(look.Zoomed(texts, scene::ZoomFactor(-1), 250, 250).has_value());
    const auto in = look.Zoomed(texts, scene::ZoomFactor(1), 250, 250);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->X1, "-800.00");
    EXPECT_TRUE(player.session->Look(*in));
}

} // namespace

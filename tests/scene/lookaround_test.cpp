// Turning and zooming the remembered picture: the picture in the new view must be, byte for
// byte, the one that typing the new view's texts, Setting and the same Starts give; a view that
// faults is never shown and opens no box; the memory stays bounded.
#include "scriptactions.h"
#include "stackplayer.h"

#include "actionscript.h"
#include "drawnsegments.h"
#include "lookaround.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace scene_testing;
using K = TAction::TKind;
using scene::TAxis;
using scene::TFieldTexts;

namespace {

// The panel as the user leaves it after typing the view's texts: the angles and the window.
TScript TypedView(const TFieldTexts& texts) {
    return TScript{TypeAction("EditAlfa", texts.Alfa), TypeAction("EditBeta", texts.Beta),
                   TypeAction("EditX1", texts.X1),     TypeAction("EditX2", texts.X2),
                   TypeAction("EditY1", texts.Y1),     ActionOf(K::Leave)};
}

// A gesture on the session's picture; it returns the views to try, in order.
using TGesture = std::function<std::vector<TFieldTexts>(scene::TPanelSession&)>;

TGesture Drag(double x0, double y0, double x1, double y1) {
    return [=](scene::TPanelSession& session) -> std::vector<TFieldTexts> {
        session.LookAround().Press(session.Texts(), x0, y0);
        auto view = session.LookAround().DragTo(session.Texts(), x1, y1);
        session.LookAround().Release();
        return view ? std::vector<TFieldTexts>{*view} : std::vector<TFieldTexts>{};
    };
}

TGesture Zoom(double factor, double column, double row) {
    return [=](scene::TPanelSession& session) -> std::vector<TFieldTexts> {
        auto view = session.LookAround().Zoomed(session.Texts(), factor, column, row);
        return view ? std::vector<TFieldTexts>{*view} : std::vector<TFieldTexts>{};
    };
}

TGesture Key(double right, double down) {
    return [=](scene::TPanelSession& session) {
        return scene::TLookAround::KeyTurns(session.Texts(), right, down);
    };
}

// Shows the first of the gesture's views that draws; whether one did.
bool Look(scene::TPanelSession& session, const TGesture& gesture) {
    for (const TFieldTexts& view : gesture(session)) {
        if (session.Look(view)) return true;
    }
    return false;
}

struct TLookCase {
    const char* name;
    TScript before;   // from the start, ending with whole runs or a run going on
    TGesture gesture; // then this
    TScript after;    // then these (the rest of a run going on)
    TScript runs;     // what Setting must be followed by to give the same picture
    friend void PrintTo(const TLookCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<TLookCase> LookCases() {
    const TScript nested =
        TScript{StartAction(TAxis::Z)} + Ticks(10) + TScript{StartAction(TAxis::X)} + Ticks(160);
    TScript nested32;
    for (int k = 0; k < 32; ++k) nested32.push_back(StartAction(TAxis(k % 3)));
    nested32 = nested32 + Ticks(32 * 80);
    return {
        {"DragAcrossAfterOneRun",
         TScript{kSetting} + WholeRun(TAxis::Z),
         Drag(250, 250, 290, 250),
         {},
         WholeRun(TAxis::Z)},
        {"DragDiagonallyAfterRunsAboutTwoAxes",
         TScript{kSetting} + WholeRun(TAxis::X) + WholeRun(TAxis::Y),
         Drag(100, 400, 37, 331),
         {},
         WholeRun(TAxis::X) + WholeRun(TAxis::Y)},
        {"DragAfterNestedRuns", TScript{kSetting} + nested, Drag(10, 10, 90, 60), {}, nested},
        {"Drag32NestedRuns", TScript{kSetting} + nested32, Drag(250, 250, 200, 280), {}, nested32},
        {"DragUpPastTheHorizon",
         TScript{kSetting} + WholeRun(TAxis::Y),
         Drag(250, 250, 250, 150),
         {},
         WholeRun(TAxis::Y)},
        {"KeyRight", TScript{kSetting} + WholeRun(TAxis::Z), Key(5, 0), {}, WholeRun(TAxis::Z)},
        {"KeyUpFine", TScript{kSetting} + WholeRun(TAxis::X), Key(0, -1), {}, WholeRun(TAxis::X)},
        {"ZoomInAtAPoint", TScript{kSetting} + nested, Zoom(scene::kZoomIn, 120, 340), {}, nested},
        {"ZoomOutAtTheCentre",
         TScript{kSetting} + WholeRun(TAxis::Z),
         Zoom(scene::kZoomOut, 250, 250),
         {},
         WholeRun(TAxis::Z)},
        {"ZoomAtACorner",
         TScript{kSetting} + WholeRun(TAxis::Y),
         Zoom(0.5, 0, 500),
         {},
         WholeRun(TAxis::Y)},
        // A run going on keeps running and draws its later steps into the new view.
        {"DragDuringARun", TScript{kSetting, StartAction(TAxis::Z)} + Ticks(20),
         Drag(250, 250, 180, 230), Ticks(60), WholeRun(TAxis::Z)},
        {"ZoomDuringNestedRuns",
         TScript{kSetting, StartAction(TAxis::Z)} + Ticks(10) + TScript{StartAction(TAxis::X)} +
             Ticks(40),
         Zoom(scene::kZoomIn, 300, 200), Ticks(120), nested},
    };
}

class LookAroundTest : public testing::TestWithParam<TLookCase> {};

TEST_P(LookAroundTest, IsThePictureOfSettingAndTheSameRuns) {
    const TLookCase& c = GetParam();
    TStackPlayer looked;
    looked.Play(c.before);
    const TFieldTexts before = looked.session->Texts();
    ASSERT_TRUE(Look(*looked.session, c.gesture));
    looked.Play(c.after);
    const TFieldTexts& texts = looked.session->Texts();
    // The view moved, and its texts are what a user may type.
    EXPECT_TRUE(texts.Alfa != before.Alfa || texts.Beta != before.Beta || texts.X1 != before.X1);
    for (const std::string* text : {&texts.Alfa, &texts.Beta, &texts.X1, &texts.X2, &texts.Y1}) {
        EXPECT_LE(text->size() - text->find('.'), 3u) << *text;
    }

    TStackPlayer typed;
    typed.Play(TypedView(texts) + TScript{kSetting} + c.runs);
    // A zoom's upper y bound is the one leaving a bound gives; a turn keeps it.
    EXPECT_EQ(typed.session->Texts().Y2,
              texts.X1 != before.X1 ? texts.Y2 : scene::TFieldTexts{}.Y2 + ".00");
    EXPECT_FALSE(looked.session->Stack().FaultBoxOpen());
    EXPECT_TRUE(Bytes(looked.session->View().Surface) == Bytes(typed.session->View().Surface));
}

INSTANTIATE_TEST_SUITE_P(Gestures, LookAroundTest, testing::ValuesIn(LookCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TFieldTexts With(std::function<void(TFieldTexts&)> change) {
    TFieldTexts texts;
    change(texts);
    return texts;
}

struct TRefusedCase {
    const char* name;
    TFieldTexts view;
    friend void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.name; }
};

// Views that cannot be drawn: each is refused without a box, and the picture, the angles and
// the texts stay.
class RefusedViewTest : public testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedViewTest, LeavesThePictureAndOpensNoBox) {
    TStackPlayer player;
    player.Play(TScript{kSetting} + WholeRun(TAxis::Z));
    const auto picture = Bytes(player.session->View().Surface);
    const TFieldTexts texts = player.session->Texts();
    const double alfa = player.session->Alfa();
    const std::size_t logged = player.log.size();

    EXPECT_FALSE(player.session->Look(GetParam().view));
    EXPECT_FALSE(player.session->Stack().FaultBoxOpen());
    EXPECT_EQ(player.log.size(), logged); // no fault, no repaint
    EXPECT_TRUE(Bytes(player.session->View().Surface) == picture);
    EXPECT_EQ(player.session->Texts().Alfa, texts.Alfa);
    EXPECT_EQ(player.session->Texts().X1, texts.X1);
    EXPECT_EQ(player.session->Alfa(), alfa);
    // And the last good view still turns.
    EXPECT_TRUE(player.session->Look(With([](TFieldTexts& t) { t.Alfa = "40"; })));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedViewTest,
    testing::Values(
        TRefusedCase{"VerticalAngleZero", With([](TFieldTexts& t) { t.Beta = "0.00"; })},
        TRefusedCase{"HorizontalAngleZero", With([](TFieldTexts& t) { t.Alfa = "0"; })},
        TRefusedCase{"OverflowingAngle", With([](TFieldTexts& t) { t.Alfa = "1e400"; })},
        TRefusedCase{"EqualXBounds", With([](TFieldTexts& t) { t.X1 = t.X2 = "3.00"; })},
        TRefusedCase{"EqualYBounds", With([](TFieldTexts& t) { t.Y2 = t.Y1; })},
        TRefusedCase{"OverflowingBound", With([](TFieldTexts& t) { t.X2 = "1e309"; })},
        // Pixels beyond 32 bits: a window far smaller than a pixel of the old one.
        TRefusedCase{"TinyWindow", With([](TFieldTexts& t) {
                         t.X1 = "0", t.X2 = "1e-300", t.Y1 = "0", t.Y2 = "1e-300";
                     })},
        TRefusedCase{"LongerThanAField", With([](TFieldTexts& t) {
                         t.Alfa = "30.000000000000000000000000000000000000000";
                     })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookAround, DragAcrossTheFaultingVerticalAngleSkipsItWithoutABox) {
    TStackPlayer player;
    player.Play(TypedView(With([](TFieldTexts& t) { t.Beta = "10"; })) + TScript{kSetting} +
                WholeRun(TAxis::Z));
    scene::TLookAround& look = player.session->LookAround();
    look.Press(player.session->Texts(), 250, 250);
    std::vector<std::string> shown;
    // Upwards in steps of a pixel, half a degree each: 10, 9.5, ..., 0 (refused), -0.5, ...
    for (double y = 250; y >= 220; --y) {
        const auto view = look.DragTo(player.session->Texts(), 250, y);
        ASSERT_TRUE(view.has_value());
        if (player.session->Look(*view)) shown.push_back(player.session->Texts().Beta);
        ASSERT_FALSE(player.session->Stack().FaultBoxOpen());
    }
    look.Release();
    EXPECT_EQ(shown.size(), 30u);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "0.00"), shown.end());
    EXPECT_EQ(shown.back(), "-5.00");
    EXPECT_EQ(std::count_if(player.log.begin(), player.log.end(),
                            [](const TRecord& r) { return r.kind == 'F'; }),
              0);
}

struct TKeyCase {
    const char* name;
    const char* alfa;
    const char* beta;
    double right, down;
    const char* shownAlfa;
    const char* shownBeta;
    friend void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.name; }
};

// An arrow key steps a hundredth of a degree past an angle that cannot be drawn, and holds the
// vertical angle where the scene would go over the top.
class KeyTurnTest : public testing::TestWithParam<TKeyCase> {};

TEST_P(KeyTurnTest, ShowsTheAnglesItReached) {
    const TKeyCase& c = GetParam();
    TStackPlayer player;
    player.Play(TypedView(With([&](TFieldTexts& t) { t.Alfa = c.alfa, t.Beta = c.beta; })) +
                TScript{kSetting} + WholeRun(TAxis::Z));
    Look(*player.session, Key(c.right, c.down));
    EXPECT_EQ(player.session->Texts().Alfa, c.shownAlfa);
    EXPECT_EQ(player.session->Texts().Beta, c.shownBeta);
    EXPECT_FALSE(player.session->Stack().FaultBoxOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTurnTest,
    testing::Values(TKeyCase{"Plain", "30", "35", 5, 0, "25.00", "35.00"},
                    TKeyCase{"OverHorizontalZero", "5", "35", 5, 0, "359.99", "35.00"},
                    TKeyCase{"Round360", "358", "35", -5, 0, "3.00", "35.00"},
                    TKeyCase{"OverVerticalZero", "30", "1", 0, -1, "30.00", "-0.01"},
                    TKeyCase{"HeldToTheTop", "30", "87", 0, 5, "30.00", "90.00"},
                    TKeyCase{"HeldToTheBottom", "30", "-88", 0, -5, "30.00", "-90.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookAround, ZoomingInStopsBeforeTheWindowFaults) {
    TStackPlayer player;
    player.Play(TScript{kSetting} + WholeRun(TAxis::Z));
    int shown = 0;
    while (Look(*player.session, Zoom(scene::kZoomIn, 250, 250))) ASSERT_LT(++shown, 200);
    const TFieldTexts texts = player.session->Texts();
    EXPECT_GT(shown, 10);
    EXPECT_NE(texts.X1, texts.X2);
    EXPECT_FALSE(player.session->Stack().FaultBoxOpen());
    // Where it stopped is still exactly the picture of Setting.
    TStackPlayer typed;
    typed.Play(TypedView(texts) + TScript{kSetting} + WholeRun(TAxis::Z));
    EXPECT_TRUE(Bytes(player.session->View().Surface) == Bytes(typed.session->View().Surface));
}

TEST(LookAround, ZoomingOutStopsWhereTheFieldsEnd) {
    TStackPlayer player;
    player.Play(TScript{kSetting});
    int shown = 0;
    while (Look(*player.session, Zoom(4, 250, 250))) ASSERT_LT(++shown, 1000);
    // -28 ... 28 shows whole in the fields; -112.00 would not.
    const scene::TFieldTexts& texts = player.session->Texts();
    EXPECT_EQ(texts.X1, "-28.00");
    for (const scene::TFieldOfView& field : scene::kViewFields) {
        EXPECT_TRUE(scene::FitsFieldWidth(scene::PanelControl(field.name), texts.*field.text))
            << field.name << ' ' << texts.*field.text;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(player.session->Stack().FaultBoxOpen());
}

TEST(LookAround, NothingToTurnBeforeTheFirstSettingOrWhileTheBoxIsOpen) {
    TStackPlayer player;
    player.Play(WholeRun(TAxis::Z));
    EXPECT_FALSE(Look(*player.session, Key(5, 0)));
    // Setting faults after the picture was cleared: the box is open.
    player.Play(TypedView(With([](TFieldTexts& t) { t.Beta = "0"; })) + TScript{kSetting});
    ASSERT_TRUE(player.session->Stack().FaultBoxOpen());
    EXPECT_FALSE(player.session->Look(TFieldTexts{}));
    player.Play(TScript{ActionOf(K::Answer)});
    EXPECT_TRUE(player.session->Look(TFieldTexts{}));
}

// A wheel's notches: whole ones are exact products of one notch's factor, so both editions
// make the same window; a touchpad's part of a notch zooms in proportion.
TEST(LookAround, ZoomFactorOfNotches) {
    EXPECT_EQ(scene::ZoomFactor(0), 1.0);
    EXPECT_EQ(scene::ZoomFactor(1), scene::kZoomIn);
    EXPECT_EQ(scene::ZoomFactor(-1), scene::kZoomOut);
    EXPECT_EQ(scene::ZoomFactor(3), scene::kZoomIn * scene::kZoomIn * scene::kZoomIn);
    EXPECT_EQ(scene::ZoomFactor(-2), 1.5625);
    EXPECT_NEAR(scene::ZoomFactor(0.5), std::sqrt(0.8), 1e-15);
    EXPECT_NEAR(scene::ZoomFactor(-0.5) * scene::ZoomFactor(0.5), 1.0, 1e-15);
}

TEST(DrawnSegments, StopsAtItsBoundAndThePictureNoLongerTurns) {
    TDrawnSegments drawn;
    drawn.Restart();
    const TVector4 P{1, 2, 3, 0}, Q{-1, -2, -3, 0};
    for (std::size_t k = 0; k < TDrawnSegments::kCapacity; ++k) drawn.Add(P, Q);
    EXPECT_TRUE(drawn.Complete());
    EXPECT_LE(drawn.HeldBytes(), std::size_t{6} << 20);
    drawn.Add(P, Q);
    EXPECT_FALSE(drawn.Complete());
    EXPECT_EQ(drawn.Count(), TDrawnSegments::kCapacity);
    EXPECT_LE(drawn.HeldBytes(), std::size_t{16} << 20);

    TStackPlayer player;
    player.Play(TScript{kSetting});
    player.session->View().Drawn = drawn;
    EXPECT_FALSE(Look(*player.session, Key(5, 0)));
    player.Play(TScript{kSetting});
    EXPECT_TRUE(Look(*player.session, Key(5, 0)));
}

TEST(ViewAction, ReadsBackWhatItWrites) {
    TFieldTexts texts;
    texts.Alfa = "12.50", texts.Beta = "-3", texts.X1 = "a \"quoted\" \\ text";
    texts.X2 = "", texts.Y1 = " 1e3 ", texts.Y2 = "\xC3\xA9";
    const std::string line = scene::FormatAction(scene::ViewAction(texts));
    const auto action = scene::ParseAction(line);
    ASSERT_TRUE(action.has_value()) << line;
    EXPECT_EQ(scene::FormatAction(*action), line);
    EXPECT_EQ(action->view.X1, texts.X1);
    EXPECT_EQ(action->view.Y2, texts.Y2);
    for (const char* bad :
         {"view \"1\" \"2\" \"3\" \"4\" \"5\"", "view \"1\" \"2\" \"3\" \"4\" \"5\" \"6\" \"7\"",
          "view \"1\"\"2\" \"3\" \"4\" \"5\" \"6\"", "view \"1\" \"2\" \"3\" \"4\" \"5\" \"6"}) {
        EXPECT_FALSE(scene::ParseAction(bad).has_value()) << bad;
    }
}

TAction LinesAction(bool edge) {
    TAction action = ActionOf(K::Lines);
    action.edge = edge;
    return action;
}

// The same gestures with Lines up to the edge: the new view is still exactly the picture of
// typing it, Setting and the same runs, every line now drawn as far as it lies on the picture.
class EdgeLinesLookAroundTest : public testing::TestWithParam<TLookCase> {};

TEST_P(EdgeLinesLookAroundTest, IsThePictureOfSettingAndTheSameRuns) {
    const TLookCase& c = GetParam();
    TStackPlayer looked;
    looked.Play(TScript{LinesAction(true)} + c.before);
    ASSERT_TRUE(Look(*looked.session, c.gesture));
    looked.Play(c.after);
    TStackPlayer typed;
    typed.Play(TScript{LinesAction(true)} + TypedView(looked.session->Texts()) + TScript{kSetting} +
               c.runs);
    EXPECT_TRUE(Bytes(looked.session->View().Surface) == Bytes(typed.session->View().Surface));
    EXPECT_EQ(looked.session->View().Lines, typed.session->View().Lines);
    EXPECT_EQ(looked.session->View().Lines.leftOut, 0u);
}

INSTANTIATE_TEST_SUITE_P(Gestures, EdgeLinesLookAroundTest, testing::ValuesIn(LookCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Zooming in on the default run: the segments that reach beyond the picture are left out and
// counted, or, with the switch on, drawn up to the edge; switching it either way draws the
// picture again as if it had stood so from Setting on.
TEST(EdgeLines, ZoomedInDefaultRunLeavesOutLinesOnlyWithTheSwitchOff) {
    const TScript run = TScript{kSetting} + WholeRun(TAxis::Z);
    for (const int notches : {1, 3}) {
        SCOPED_TRACE(testing::Message() << notches << " notches");
        TStackPlayer whole, edge;
        whole.Play(run);
        edge.Play(TScript{LinesAction(true)} + run);
        // Nothing reaches beyond the default view.
        EXPECT_EQ(whole.session->View().Lines, (TViewState::TLineCount{84, 0}));
        EXPECT_TRUE(Bytes(whole.session->View().Surface) == Bytes(edge.session->View().Surface));
        for (TStackPlayer* player : {&whole, &edge}) {
            ASSERT_TRUE(Look(*player->session, Zoom(scene::ZoomFactor(notches), 250, 250)));
        }
        const TViewState::TLineCount left = whole.session->View().Lines;
        EXPECT_EQ(left.lines, 84u);
        // One notch leaves out about half of the 81 red segments, three all but a few.
        EXPECT_EQ(left.leftOut, notches == 1 ? 43u : 75u);
        EXPECT_EQ(edge.session->View().Lines, (TViewState::TLineCount{84, 0}));
        EXPECT_FALSE(Bytes(whole.session->View().Surface) == Bytes(edge.session->View().Surface));

        // The switch turned on and off over the zoomed picture.
        const std::vector<std::uint8_t> wholeBytes = Bytes(whole.session->View().Surface);
        const std::size_t repaints = whole.log.size();
        whole.Play(TScript{LinesAction(true)});
        EXPECT_EQ(whole.log.size(), repaints + 1) << "drawn again";
        EXPECT_TRUE(Bytes(whole.session->View().Surface) == Bytes(edge.session->View().Surface));
        EXPECT_EQ(whole.session->View().Lines, edge.session->View().Lines);
        EXPECT_EQ(whole.session->Texts().X1, edge.session->Texts().X1);
        whole.Play(TScript{LinesAction(false)});
        EXPECT_TRUE(Bytes(whole.session->View().Surface) == wholeBytes);
        EXPECT_EQ(whole.session->View().Lines, left);
    }
}

// Switching during a run draws the picture again, and the run's later steps follow the new rule:
// the same picture as a run that had it from the start, in the view of the picture shown even
// where a bound was left meanwhile.
TEST(EdgeLines, SwitchedDuringARunAfterABoundWasLeft) {
    const TScript zoomed =
        TypedView(With([](TFieldTexts& t) { t.X1 = "-2", t.X2 = "2", t.Y1 = "-2"; })) +
        TScript{kSetting, StartAction(TAxis::X)};
    TStackPlayer switched, fromStart;
    switched.Play(zoomed + Ticks(30) + TScript{TypeAction("EditX1", "-9"), ActionOf(K::Leave)});
    switched.Play(TScript{LinesAction(true)} + Ticks(50));
    fromStart.Play(TScript{LinesAction(true)} + zoomed + Ticks(80));
    EXPECT_TRUE(Bytes(switched.session->View().Surface) ==
                Bytes(fromStart.session->View().Surface));
    EXPECT_EQ(switched.session->View().Lines, fromStart.session->View().Lines);
    EXPECT_EQ(switched.session->View().A, fromStart.session->View().A);
}

TEST(EdgeLines, SwitchRefusedWhileTheBoxIsOpenAfterExitAndWhenItStandsSo) {
    TStackPlayer player;
    EXPECT_FALSE(player.session->SetEdgeLines(false));
    // Before the first Setting there is no picture to draw again, but the switch changes.
    const std::size_t before = player.log.size();
    EXPECT_TRUE(player.session->SetEdgeLines(true));
    EXPECT_EQ(player.log.size(), before);
    EXPECT_TRUE(player.session->View().EdgeLines);
    player.Play(TypedView(With([](TFieldTexts& t) { t.Beta = "0"; })) + TScript{kSetting});
    ASSERT_TRUE(player.session->Stack().FaultBoxOpen());
    EXPECT_FALSE(player.session->SetEdgeLines(false));
    EXPECT_TRUE(player.session->View().EdgeLines);
    player.Play(TScript{ActionOf(K::Answer), ActionOf(K::Exit)});
    EXPECT_FALSE(player.session->SetEdgeLines(false));
    EXPECT_TRUE(player.session->View().EdgeLines);
}

TEST(LinesAction, ReadsBackWhatItWrites) {
    for (const bool edge : {false, true}) {
        const std::string line = scene::FormatAction(LinesAction(edge));
        EXPECT_EQ(line, edge ? "lines edge" : "lines whole");
        const auto action = scene::ParseAction(line);
        ASSERT_TRUE(action.has_value());
        EXPECT_EQ(action->kind, K::Lines);
        EXPECT_EQ(action->edge, edge);
    }
    for (const char* bad : {"lines", "lines Edge", "lines edge ", "lines on"}) {
        EXPECT_FALSE(scene::ParseAction(bad).has_value()) << bad;
    }
}

// The figures' switches as a line: the axis, then those switched on in their order.
TEST(ActionScript, ShowLinesGoThereAndBack) {
    for (const char* line : {"show z", "show x gorge", "show y gorge,meridian,second,letters",
                             "show z second,letters"}) {
        const auto action = scene::ParseAction(line);
        ASSERT_TRUE(action.has_value()) << line;
        EXPECT_EQ(action->kind, scene::TAction::TKind::Show);
        EXPECT_EQ(scene::FormatAction(*action), line);
    }
    EXPECT_TRUE(scene::ParseAction("show y meridian")->show.meridian);
    for (const char* bad : {"show", "show w", "show z sun", "show z letters,gorge",
                            "show z gorge gorge", "show z gorge,"}) {
        EXPECT_FALSE(scene::ParseAction(bad).has_value()) << bad;
    }
}

} // namespace

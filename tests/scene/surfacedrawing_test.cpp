// The figures on the picture: the gorge circle where the traced lines' envelope is narrowest,
// the letters at the axes' ends, the second family turning with AB, and nothing at all with
// every switch off.
#include "surfacedrawing.h"

#include "lookaround.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

namespace {

using scene::TAxis;

bool Is(const TPixelSurface& surface, int column, int row, const scene::TColour& colour) {
    const std::uint8_t* p = surface.Row(row) + 3 * column;
    return p[2] == colour.red && p[1] == colour.green && p[0] == colour.blue;
}

bool SameBytes(const TPixelSurface& a, const TPixelSurface& b) {
    for (int r = 0; r < a.Height(); ++r) {
        if (std::memcmp(a.Row(r), b.Row(r), static_cast<std::size_t>(a.Stride())) != 0) {
            return false;
        }
    }
    return true;
}

constexpr scene::TColour kRed{255, 0, 0};

// Setting with the default fields but the angles given, then a whole run about z.
TViewState TracedPicture(const char* alfa, const char* beta) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    scene::TFieldTexts texts;
    texts.Alfa = alfa;
    texts.Beta = beta;
    double a = 0, b = 0;
    scene::Setting(view, a, b, texts);
    const TMatrix4 step = scene::StepMatrix(TAxis::Z);
    for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
    return view;
}

const scene::TSurfaceMeasures kDefault =
    *scene::DescribeSurface({3, -3, -5, 0}, {3, 3, 5, 0}, TAxis::Z).measures;

TEST(GorgeCircleOnThePicture, LiesWhereTheTracedLinesAreNarrowest) {
    for (const char* beta : {"5", "-8", "15"}) {
        SCOPED_TRACE(beta);
        TViewState view = TracedPicture("30", beta);
        // The red envelope's width in each row, before the circle covers any of it, between the
        // rows of the end circles' middles, where the outline is the surface's side.
        TScreenPoint topEnd, bottomEnd;
        view.ProjectPoint({0, 0, 5, 0}, topEnd);
        view.ProjectPoint({0, 0, -5, 0}, bottomEnd);
        const int firstRow = view.WorldToRow(topEnd.v), lastRow = view.WorldToRow(bottomEnd.v);
        ASSERT_LT(firstRow + 20, lastRow);
        // The rows of least width: the outline is flat there, so several rows may share it.
        int narrowestWidth = INT_MAX, firstNarrowest = -1, lastNarrowest = -1, left = 0, right = 0;
        for (int r = firstRow; r <= lastRow; ++r) {
            int first = -1, last = -1;
            for (int c = 0; c < view.Surface.Width(); ++c) {
                if (!Is(view.Surface, c, r, kRed)) continue;
                if (first < 0) first = c;
                last = c;
            }
            if (first < 0) continue;
            if (last - first < narrowestWidth) {
                narrowestWidth = last - first;
                firstNarrowest = lastNarrowest = r;
                left = first;
                right = last;
            } else if (last - first == narrowestWidth) {
                lastNarrowest = r;
            }
        }
        TFigureSwitches switches;
        switches.gorge = true;
        scene::DrawSurfaceFigures(view, kDefault, switches);
        int top = INT_MAX, bottom = -1, leftmost = INT_MAX, rightmost = -1;
        for (int r = 0; r < view.Surface.Height(); ++r) {
            for (int c = 0; c < view.Surface.Width(); ++c) {
                if (!Is(view.Surface, c, r, scene::kGorgeColour)) continue;
                top = std::min(top, r), bottom = std::max(bottom, r);
                leftmost = std::min(leftmost, c), rightmost = std::max(rightmost, c);
            }
        }
        ASSERT_GE(bottom, 0) << "no gorge circle drawn";
        // Seen nearly from the side the circle is a flat ellipse across the narrowest rows: it
        // spans the envelope's width there, to a pixel.
        // The outline is flat at its waist, over some rows either side of the narrowest one: the
        // circle's middle stands in the middle of them.
        EXPECT_LE(std::abs((top + bottom) - (firstNarrowest + lastNarrowest)), 4)
            << top << ".." << bottom << " against " << firstNarrowest << ".." << lastNarrowest;
        EXPECT_LE(std::abs(leftmost - left), 1);
        EXPECT_LE(std::abs(rightmost - right), 1);
    }
}

TEST(Figures, WithEverySwitchOffTheyDrawNothing) {
    TViewState view = TracedPicture("30", "35");
    const TViewState before = view;
    scene::DrawSurfaceFigures(view, kDefault, TFigureSwitches{});
    EXPECT_TRUE(SameBytes(view.Surface, before.Surface));
}

TEST(Figures, TheMeridianIsDrawnInItsOwnColour) {
    TViewState view = TracedPicture("30", "35");
    TFigureSwitches switches;
    switches.meridian = true;
    scene::DrawSurfaceFigures(view, kDefault, switches);
    int count = 0;
    for (int r = 0; r < view.Surface.Height(); ++r) {
        for (int c = 0; c < view.Surface.Width(); ++c) {
            count += Is(view.Surface, c, r, scene::kMeridianColour) ? 1 : 0;
        }
    }
    EXPECT_GT(count, 100); // two branches from z = -5 to 5
}

// The letters stand beside the axes' ends, wherever the view puts them.
TEST(Figures, TheLettersFollowTheAxesEnds) {
    for (const char* alfa : {"30", "120", "250"}) {
        SCOPED_TRACE(alfa);
        TViewState view = TracedPicture(alfa, "35");
        TFigureSwitches switches;
        switches.letters = true;
        scene::DrawSurfaceFigures(view, kDefault, switches);
        const TVector4 ends[] = {{5.6, 0, 0, 0}, {0, 5.6, 0, 0}, {0, 0, 5.6, 0}};
        int inBoxes = 0;
        for (const TVector4& end : ends) {
            TScreenPoint p;
            view.ProjectPoint(end, p);
            const int c = view.WorldToColumn(p.h) + 4, r = view.WorldToRow(p.v) - 12;
            int here = 0;
            for (int dr = 0; dr <= 8; ++dr) {
                for (int dc = 0; dc <= 6; ++dc) {
                    here += Is(view.Surface, c + dc, r + dr, scene::kLetterColour) ? 1 : 0;
                }
            }
            EXPECT_GE(here, 7); // a letter's strokes, at least one of its lines whole
            inBoxes += here;
        }
        int all = 0;
        for (int r = 0; r < view.Surface.Height(); ++r) {
            for (int c = 0; c < view.Surface.Width(); ++c) {
                all += Is(view.Surface, c, r, scene::kLetterColour) ? 1 : 0;
            }
        }
        EXPECT_EQ(all, inBoxes); // nowhere else
    }
}

TEST(Figures, TheSecondFamilyTurnsWithABAndComesBack) {
    TViewState view = TracedPicture("30", "35");
    scene::TSecondFamily second = scene::TSecondFamily::Of(view.A, view.B, TAxis::Z);
    const scene::TSecondFamily start = second;
    second.Draw(view);
    const TMatrix4 step = scene::StepMatrix(TAxis::Z);
    for (int k = 0; k < RotationStepCount; ++k) second.TurnStep(view, step);
    EXPECT_EQ(second.a.z, start.a.z); // heights stay exactly
    EXPECT_NEAR(second.a.x, start.a.x, 1e-12);
    EXPECT_NEAR(second.a.y, start.a.y, 1e-12);
    int count = 0;
    for (int r = 0; r < view.Surface.Height(); ++r) {
        for (int c = 0; c < view.Surface.Width(); ++c) {
            count += Is(view.Surface, c, r, scene::kSecondColour) ? 1 : 0;
        }
    }
    EXPECT_GT(count, 500);
}

// Setting and whole runs with the figures shown, in the view of `alfa`.
TViewState WithFigures(const TFigureSwitches& switches, const char* alfa, TAxis axis, int runs) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    scene::SetFigures(view, switches, axis);
    scene::TFieldTexts texts;
    texts.Alfa = alfa;
    double a = 0, b = 0;
    scene::Setting(view, a, b, texts);
    const TMatrix4 step = scene::StepMatrix(axis);
    for (int k = 0; k < runs * RotationStepCount; ++k) scene::TurnStep(view, step);
    return view;
}

int Count(const TPixelSurface& surface, const scene::TColour& colour) {
    int count = 0;
    for (int r = 0; r < surface.Height(); ++r) {
        for (int c = 0; c < surface.Width(); ++c) count += Is(surface, c, r, colour) ? 1 : 0;
    }
    return count;
}

// The picture remembers its figures: turned to another view, it is exactly what the same
// Setting and runs draw there, figures and both families included.
TEST(FiguresInThePicture, AreDrawnAgainExactlyInAnotherView) {
    const TFigureSwitches all{true, true, true, true};
    for (const TAxis axis : {TAxis::Z, TAxis::X}) {
        TViewState view = WithFigures(all, "30", axis, 1);
        EXPECT_GT(Count(view.Surface, scene::kSecondColour), 500);
        EXPECT_GT(Count(view.Surface, scene::kLetterColour), 20);
        scene::TLookAround look;
        scene::TFieldTexts texts, wanted;
        wanted.Alfa = "75";
        double alfa = 30, beta = 35;
        ASSERT_TRUE(look.Show(view, alfa, beta, texts, wanted));
        const TViewState direct = WithFigures(all, "75", axis, 1);
        EXPECT_TRUE(SameBytes(view.Surface, direct.Surface));
    }
}

// Each switch draws its own colour and nothing of the others'; all off draws what the program
// always drew.
TEST(FiguresInThePicture, EachSwitchDrawsItsOwnColourOnly) {
    const TViewState plain = WithFigures({}, "30", TAxis::Z, 1);
    const TViewState unset = [] {
        TViewState view;
        view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
        scene::TFieldTexts texts;
        double a = 0, b = 0;
        scene::Setting(view, a, b, texts);
        for (int k = 0; k < RotationStepCount; ++k) {
            scene::TurnStep(view, scene::StepMatrix(TAxis::Z));
        }
        return view;
    }();
    EXPECT_TRUE(SameBytes(plain.Surface, unset.Surface));
    const struct {
        TFigureSwitches switches;
        scene::TColour colour;
    } cases[] = {
        {{true, false, false, false}, scene::kGorgeColour},
        {{false, true, false, false}, scene::kMeridianColour},
        {{false, false, true, false}, scene::kSecondColour},
        {{false, false, false, true}, scene::kLetterColour},
    };
    for (const auto& c : cases) {
        const TViewState view = WithFigures(c.switches, "30", TAxis::Z, 1);
        for (const auto& other : cases) {
            const int count = Count(view.Surface, other.colour);
            if (&other == &c) {
                EXPECT_GT(count, 0);
            } else {
                EXPECT_EQ(count, 0);
            }
        }
    }
}

// Switched on during a run, the second family starts from AB where it is then.
TEST(FiguresInThePicture, TheSecondFamilyStartsWhereABIs) {
    TViewState view = WithFigures({}, "30", TAxis::Z, 0);
    const TMatrix4 step = scene::StepMatrix(TAxis::Z);
    for (int k = 0; k < 10; ++k) scene::TurnStep(view, step);
    scene::SetFigures(view, {false, false, true, false}, TAxis::Z);
    const auto mirror = scene::SecondFamilySegment(view.A, view.B, TAxis::Z);
    EXPECT_EQ(view.Figures.secondA, mirror.first);
    EXPECT_EQ(view.Figures.secondB, mirror.second);
    // Drawn at once: AB, 10 steps, then the second family's segment where AB is.
    EXPECT_EQ(view.Drawn.Count(), 12u);
    EXPECT_TRUE(view.Drawn.IsSecond(11));
    EXPECT_FALSE(view.Drawn.IsSecond(10));
    scene::TurnStep(view, step);
    EXPECT_EQ(view.Drawn.Count(), 14u); // and each step both families
    EXPECT_FALSE(view.Drawn.IsSecond(12));
    EXPECT_TRUE(view.Drawn.IsSecond(13));
}

TEST(FigureSwitches, ReadAndWriteTheirText) {
    EXPECT_EQ(scene::SwitchesText({}), "");
    EXPECT_EQ(scene::SwitchesText({true, true, true, true}), "gorge,meridian,second,letters");
    EXPECT_EQ(scene::SwitchesOfText("gorge,meridian,second,letters"),
              (TFigureSwitches{true, true, true, true}));
    EXPECT_EQ(scene::SwitchesOfText("letters,,sun,gorge"),
              (TFigureSwitches{true, false, false, true}));
    EXPECT_EQ(scene::SwitchesOfText(""), TFigureSwitches{});
}

} // namespace

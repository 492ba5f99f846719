// The figures on the picture: the gorge circle where the traced lines' envelope is narrowest,
// the letters at the axes' ends, the second family turning with AB, and nothing at all with
// every switch off.
#include "surfacedrawing.h"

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
        scene::TFigureSwitches switches;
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
    scene::DrawSurfaceFigures(view, kDefault, scene::TFigureSwitches{});
    EXPECT_TRUE(SameBytes(view.Surface, before.Surface));
}

TEST(Figures, TheMeridianIsDrawnInItsOwnColour) {
    TViewState view = TracedPicture("30", "35");
    scene::TFigureSwitches switches;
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
        scene::TFigureSwitches switches;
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

TEST(FigureSwitches, ReadAndWriteTheirText) {
    EXPECT_EQ(scene::SwitchesText({}), "");
    EXPECT_EQ(scene::SwitchesText({true, true, true, true}), "gorge,meridian,second,letters");
    EXPECT_EQ(scene::SwitchesOfText("gorge,meridian,second,letters"),
              (scene::TFigureSwitches{true, true, true, true}));
    EXPECT_EQ(scene::SwitchesOfText("letters,,sun,gorge"),
              (scene::TFigureSwitches{true, false, false, true}));
    EXPECT_EQ(scene::SwitchesOfText(""), scene::TFigureSwitches{});
}

} // namespace

// The rotation animation: Start, the paced wait, nested runs and Setting during a run.
#include "appfixture.h"
#include "transforms.h"
#include "widgettest.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

const TVector4 kTypedA{3, -3, -5, 0};
const TVector4 kTypedB{3, 3, 5, 0};

int CountRed(const TPixelSurface& surface) {
    int red = 0;
    for (int r = 0; r < surface.Height(); ++r) {
        for (int c = 0; c < surface.Width(); ++c) red += PixelAt(surface, c, r) == TRgb{255, 0, 0};
    }
    return red;
}

// Turns the point `steps` times about z, step by step as a run does.
TVector4 TurnedAboutZ(TVector4 point, int steps) {
    const TMatrix4 m = THomogeneous::RotationZ(RotationStep);
    for (int k = 0; k < steps; ++k) THomogeneous::TransformPoint(point, m, point);
    return point;
}

} // namespace

class TestAnimation : public TWindowsTest {
    Q_OBJECT

  private slots:
    void startBeforeSettingPaintsOnlyTheCornerPixel() {
        TPaintWatch paints(Draw3D->Image);
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(paints.count, 80);
        QVERIFY(app.faults.isEmpty());
        QCOMPARE(PixelAt(Draw3D->Surface, 0, 0), (TRgb{255, 0, 0}));
        QCOMPARE(CountRed(Draw3D->Surface), 1);
    }

    void aFullTurnAboutZBringsTheSegmentBack() {
        Control_Panel->SettingCP(nullptr);
        const int redAfterSetting = CountRed(Draw3D->Surface);
        TPaintWatch paints(Draw3D->Image);
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(paints.count, 80);
        QVERIFY(app.faults.isEmpty());
        // z is untouched to the last bit; x and y come back within rounding.
        QCOMPARE(Draw3D->A.z, kTypedA.z);
        QCOMPARE(Draw3D->B.z, kTypedB.z);
        for (int k = 0; k < 2; ++k) {
            QVERIFY(std::fabs(Draw3D->A[k] - kTypedA[k]) < 1e-12);
            QVERIFY(std::fabs(Draw3D->B[k] - kTypedB[k]) < 1e-12);
        }
        QCOMPARE(Draw3D->A.w, 0.0);
        QCOMPARE(Draw3D->Work1, Draw3D->A);
        QCOMPARE(Draw3D->Work2, Draw3D->B);
        // The surface was not cleared: the traced family covers far more than one segment.
        QVERIFY(CountRed(Draw3D->Surface) > 20 * redAfterSetting);
        QCOMPARE(PixelAt(Draw3D->Surface, 104, 419), (TRgb{255, 0, 0}));
    }

    void theWindowShowsEveryStep() {
        Control_Panel->SettingCP(nullptr);
        Control_Panel->Hyperboloid(nullptr);
        // Each repaint covers only what its step changed; together they leave the window's
        // backing store showing the surface exactly (its last column and row lie under the edge).
        const QImage shown = Draw3D->screen()->grabWindow(Draw3D->winId()).toImage();
        QCOMPARE(shown.size(), QSize(500, 500));
        const QString difference = FirstDifference(shown, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void eachRunBuildsItsMatrixFromTheCheckedAxis_data() {
        QTest::addColumn<int>("axis");
        QTest::newRow("x") << 0;
        QTest::newRow("y") << 1;
        QTest::newRow("z") << 2;
    }

    void eachRunBuildsItsMatrixFromTheCheckedAxis() {
        QFETCH(int, axis);
        QRadioButton* radios[] = {Control_Panel->RadioRotX, Control_Panel->RadioRotY,
                                  Control_Panel->RadioRotZ};
        radios[axis]->setChecked(true);
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        // A change of axis during the run does not touch the running run.
        paints.afterPaint = [&](int count) {
            if (count == 5) radios[(axis + 1) % 3]->setChecked(true);
        };
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(paints.count, 80);
        QCOMPARE(Draw3D->A[axis], kTypedA[axis]);
        QCOMPARE(Draw3D->B[axis], kTypedB[axis]);
    }

    void theTrackBarSetsThePeriodAtTheNextTick() {
        Control_Panel->TrackBar1->setValue(7);
        QCOMPARE(Control_Panel->Timer1->interval(), 1000);
        TimerTick = false;
        Control_Panel->Timer1Timer(nullptr);
        QCOMPARE(Control_Panel->Timer1->interval(), 140);
        QVERIFY(TimerTick);
        QVERIFY(Control_Panel->Timer1->isActive());
    }

    void aTickBeforeTheWaitDoesNotEndIt() {
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->Timer1Timer(nullptr);
        QVERIFY(TimerTick);
        int ticks = 0;
        QObject::connect(Control_Panel->Timer1, &QTimer::timeout, [&] { ++ticks; });
        WaitForTick();
        QCOMPARE(ticks, 1);
    }

    void startDuringARunNestsASecondRun() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        std::vector<int> depthAtPaint;
        paints.afterPaint = [&](int count) {
            depthAtPaint.push_back(Control_Panel->RunningRuns());
            if (count == 10) {
                QTimer::singleShot(0, Control_Panel, [] {
                    QTest::mouseClick(Control_Panel->Start_Button, Qt::LeftButton);
                });
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        // The first run's repaint right after the nested run finds nothing new to paint.
        QCOMPARE(paints.count, 159);
        // The click is handled in the wait of the first run's step 11: ten steps of the first run,
        // all 80 of the nested one, then the first run's other 69 that have something new.
        const auto depth = [&](int first, int last, int value) {
            for (int k = first; k <= last; ++k) {
                if (depthAtPaint[k - 1] != value) return false;
            }
            return true;
        };
        QVERIFY(depth(1, 10, 1));
        QVERIFY(depth(11, 90, 2));
        QVERIFY(depth(91, 159, 1));
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        // Two full turns on the shared points.
        QCOMPARE(Draw3D->A.z, kTypedA.z);
        QVERIFY(std::fabs(Draw3D->A.x - kTypedA.x) < 1e-12);
    }

    void settingDuringARunRestartsThePicture() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        TViewState atSetting;
        paints.afterPaint = [&](int count) {
            // Handled in the wait of step 30.
            if (count == 29) {
                QTimer::singleShot(0, Control_Panel, [&] {
                    Control_Panel->EditAlfa->setText(QStringLiteral("60"));
                    QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
                    atSetting = *Draw3D;
                });
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        // Setting repaints the whole picture in the wait of step 30, which leaves that step's own
        // repaint nothing new: 79 steps and the Setting.
        QCOMPARE(paints.count, 80);
        QCOMPARE(Alfa, 60.0);
        QCOMPARE(atSetting.A, kTypedA);
        // The run went on from the typed segment for its remaining 50 steps only, drawing them
        // over the new picture in the new view; the 30 positions before it are gone.
        const TMatrix4 m = THomogeneous::RotationZ(RotationStep);
        for (int k = 0; k < 50; ++k) {
            atSetting.TransformPoint(atSetting.A, m, atSetting.A);
            atSetting.TransformPoint(atSetting.B, m, atSetting.B);
            atSetting.DrawSegment(atSetting.A, atSetting.B, 255, 0, 0);
        }
        QCOMPARE(Draw3D->A, atSetting.A);
        QCOMPARE(Draw3D->B, atSetting.B);
        QCOMPARE(Draw3D->A, TurnedAboutZ(kTypedA, 50));
        QVERIFY(SameBytes(Draw3D->Surface, atSetting.Surface));
    }

    void aFaultEndsOnlyItsOwnRun() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        TVector4 lastGoodA;
        paints.afterPaint = [&](int count) {
            if (count == 3) {
                QTimer::singleShot(0, Control_Panel, [&] {
                    const TVector4 a = Draw3D->A, b = Draw3D->B;
                    // A point far outside: the nested run's first segment has no 32-bit pixel.
                    Draw3D->A = {1e15, 0, 0, 0};
                    Control_Panel->Hyperboloid(nullptr);
                    lastGoodA = Draw3D->A;
                    Draw3D->A = a;
                    Draw3D->B = b;
                });
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(app.faults, QStringList{"Invalid floating point operation."});
        QCOMPARE(lastGoodA, (TVector4{1e15, 0, 0, 0})); // no step of the failed run completed
        QCOMPARE(paints.count, 80);
        QCOMPARE(Draw3D->A.z, kTypedA.z);
    }

    void nestingStopsHarmlesslyAtItsBound() {
        Control_Panel->SettingCP(nullptr);
        int deepest = 0;
        int refused = 0;
        TPaintWatch paints(Draw3D->Image);
        // Every run starts another from its first wait; past the bound a Start is refused.
        paints.afterPaint = [&](int) {
            deepest = std::max(deepest, Control_Panel->RunningRuns());
            if (Control_Panel->RunningRuns() < scene::kMaxNestedRuns) {
                QTimer::singleShot(0, Control_Panel, [] { Control_Panel->Hyperboloid(nullptr); });
            } else if (refused == 0) {
                ++refused;
                Control_Panel->Hyperboloid(nullptr); // refused at once
                QCOMPARE(Control_Panel->RunningRuns(), scene::kMaxNestedRuns);
                // Let every run end at its next step.
                Draw3D->A = {1e15, 0, 0, 0};
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(deepest, scene::kMaxNestedRuns);
        QCOMPARE(refused, 1);
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        QCOMPARE(app.faults.size(), scene::kMaxNestedRuns);
    }

    void aBadSettingDuringNestedRunsFailsEveryRunToo() {
        Control_Panel->SettingCP(nullptr);
        bool settingDone = false;
        TPaintWatch paints(Draw3D->Image);
        // Runs nest to the bound; then a Setting whose segment has no 32-bit pixel. Each run turns
        // that segment at its next step and fails there.
        paints.afterPaint = [&](int) {
            if (Control_Panel->RunningRuns() < scene::kMaxNestedRuns) {
                QTimer::singleShot(0, Control_Panel, [] { Control_Panel->Hyperboloid(nullptr); });
            } else if (!settingDone) {
                settingDone = true;
                QTimer::singleShot(0, Control_Panel, [] {
                    Type(Control_Panel->EditA1, QStringLiteral("1e15"));
                    QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
                });
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        QVERIFY(settingDone);
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        QCOMPARE(app.faults, QStringList(scene::kMaxNestedRuns + 1,
                                         QStringLiteral("Invalid floating point operation.")));
    }
};

HYPERBOLOID_WIDGET_TEST(TestAnimation, TTestApplication::Widgets)
#include "tst_animation.moc"

// The picture under a scale factor the desktop sets for Qt programs (QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS, given to this test by the test runner): the windows grow by the factor,
// and the picture fills its place, every surface pixel a square of screen pixels.
#include "appfixture.h"
#include "widgettest.h"

#include <QBackingStore>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

// The factor the environment asks for; 0 when it asks for none.
double RequestedFactor() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(name)) return qEnvironmentVariable(name).toDouble();
    }
    return 0;
}

} // namespace

class TestScaling : public TWindowsTest {
    Q_OBJECT

  private slots:
    void theFactorIsInEffect() {
        const double factor = RequestedFactor();
        QVERIFY2(factor > 1, "run with QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS above 1");
        QCOMPARE(Draw3D->devicePixelRatioF(), factor);
        QCOMPARE(Control_Panel->devicePixelRatioF(), factor);
        // Sizes in the windows' own units are those of an unscaled screen.
        QCOMPARE(Draw3D->size(), QSize(500, 500));
        QCOMPARE(Draw3D->Image->geometry(), QRect(1, 1, 500, 500));
        QCOMPARE(Shown().size(), QSize(500, 500) * factor);
    }

    // On a 1280 by 1024 screen the factor leaves too little room for the view window's place: it
    // comes inside, moved no further than needed, while the panel, which fits, stays at its own.
    void bothWindowsStayOnTheScreen() {
        const double factor = RequestedFactor();
        const QRect area = Draw3D->screen()->availableGeometry();
        QCOMPARE(area, QRect(QPoint(0, 0), QSize(1280, 1024) / factor));
        const QSize outer = Draw3D->frameGeometry().size();
        QVERIFY(110 + outer.height() > area.height() || 380 + outer.width() > area.width());
        const QPoint inside(std::min(380, area.width() - outer.width()),
                            std::min(110, area.height() - outer.height()));
        QTRY_COMPARE(Draw3D->frameGeometry().topLeft(), inside);
        QVERIFY(area.contains(Draw3D->frameGeometry()));
        QCOMPARE(Control_Panel->frameGeometry().topLeft(), QPoint(8, 108));
    }

    void thePictureFillsItsPlace() {
        Control_Panel->SettingCP(nullptr);
        const QString difference = FirstDifference(Shown(), RequestedFactor());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A run repaints only what each step changed; those parts, too, land where they belong.
    void aRunsRepaintsFillTheirPlaces() {
        Control_Panel->SettingCP(nullptr);
        Control_Panel->Hyperboloid(nullptr);
        const QString difference = FirstDifference(Shown(), RequestedFactor());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

HYPERBOLOID_WIDGET_TEST(TestScaling, TTestApplication::Widgets)
#include "tst_scaling.moc"

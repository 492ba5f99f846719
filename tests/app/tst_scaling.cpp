// The picture under a scale factor the desktop sets for Qt programs (QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS, given to this test by the test runner): the windows grow by the factor,
// and the picture fills its place, every surface pixel a square of screen pixels.
#include "appfixture.h"

#include <QBackingStore>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// The factor the environment asks for; 0 when it asks for none.
double RequestedFactor() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(name)) return qEnvironmentVariable(name).toDouble();
    }
    return 0;
}

// The surface columns (or rows) under the centre of screen column (or row) k: one, or the two
// that meet there when the centre lies on their common edge. The image stands at (1, 1) in the
// panel.
std::vector<int> Under(int k, double factor) {
    const double at = (k + 0.5) / factor - 1;
    if (at == std::floor(at)) return {int(at) - 1, int(at)};
    return {int(std::floor(at))};
}

// Every screen pixel of the picture's place holds a surface pixel under its centre; the panel
// shows surface columns and rows 0 to 498.
QString FirstDifference(const QImage& shown, double factor) {
    const int first = int(std::ceil(factor)), end = int(std::floor(500 * factor));
    for (int y = first; y < end; ++y) {
        for (int x = first; x < end; ++x) {
            const QRgb actual = shown.pixel(x, y);
            bool found = false;
            for (int r : Under(y, factor)) {
                for (int c : Under(x, factor)) {
                    if (c < 0 || r < 0 || c >= 500 || r >= 500) continue;
                    const TRgb expected = PixelAt(Draw3D->Surface, c, r);
                    found =
                        found || (qRed(actual) == expected[0] && qGreen(actual) == expected[1] &&
                                  qBlue(actual) == expected[2]);
                }
            }
            if (!found) return QStringLiteral("screen pixel %1, %2").arg(x).arg(y);
        }
    }
    return {};
}

// What the window's backing store holds, in screen pixels: what the screen shows. (The offscreen
// platform's window grab copies only as many screen pixels as the window has units.)
QImage Shown() {
    const auto* store = dynamic_cast<const QImage*>(Draw3D->backingStore()->paintDevice());
    return store != nullptr ? store->copy() : QImage();
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    void init() { app.SetUp(); }
    void cleanup() { app.TearDown(); }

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

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"

// The picture alone on the whole screen: F11 or the picture menu's entry, and back with Escape,
// F11 or the entry. On the 1280 by 1024 screen the largest whole scale is 2: every surface pixel
// a block of 2 by 2 screen pixels, the picture centred on black. Runs, turning and zooming go on
// there, the pointer's place divided by the scale.
#include "appfixture.h"
#include "lookaround.h"
#include "scene.h"
#include "widgettest.h"

#include <QAction>
#include <QBackingStore>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

namespace {

constexpr int kScale = 2;
const QRect kScreen(0, 0, 1280, 1024);
const QRect kShownPicture(140, 12, 1000, 1000); // centred: (1280 - 1000) / 2, (1024 - 1000) / 2

// Lines up to the edge's notice, which stands over the picture while lines are left out.
QLabel* LineNotice() {
    return Draw3D->Image->findChild<QLabel*>(QStringLiteral("LineNotice"));
}

// The first screen pixel that is not the surface pixel whose block it lies in, or black around
// the picture; empty when every one is. The notice, where it is shown, is passed over.
QString FirstWrongPixel(const QImage& shown) {
    if (shown.size() != kScreen.size()) return QStringLiteral("the screen's size");
    QRect notice;
    if (QLabel* label = LineNotice(); label != nullptr && label->isVisible()) {
        notice = QRect(label->mapTo(Draw3D, QPoint(0, 0)), label->size());
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (notice.contains(x, y)) continue;
            const QRgb actual = shown.pixel(x, y);
            TRgb expected = {0, 0, 0};
            if (kShownPicture.contains(x, y)) {
                expected = PixelAt(Draw3D->Surface, (x - kShownPicture.left()) / kScale,
                                   (y - kShownPicture.top()) / kScale);
            }
            if (qRed(actual) != expected[0] || qGreen(actual) != expected[1] ||
                qBlue(actual) != expected[2]) {
                return QStringLiteral("screen pixel %1, %2").arg(x).arg(y);
            }
        }
    }
    return {};
}

void Ask(const QString& how) {
    if (how == QLatin1String("menu")) {
        QAction* entry = MenuEntry(QStringLiteral("Full screen"));
        QVERIFY(entry != nullptr);
        entry->trigger();
    } else {
        QTest::keyClick(Draw3D->windowHandle(),
                        how == QLatin1String("F11") ? Qt::Key_F11 : Qt::Key_Escape);
    }
}

QPoint OnScreen(QPointF picturePoint) {
    return kShownPicture.topLeft() + (picturePoint * kScale).toPoint();
}

// Setting with the fields as they are now, then whole runs about z, computed here.
TViewState SettingAndRuns(int runs) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    double alfa = 0, beta = 0;
    scene::Setting(view, alfa, beta, Control_Panel->FieldTexts());
    for (int k = 0; k < runs * RotationStepCount; ++k) {
        scene::TurnStep(view, scene::StepMatrix(scene::TAxis::Z));
    }
    return view;
}

} // namespace

class TestFullScreen : public TWindowsTest {
    Q_OBJECT

    void Enter(const QString& how) {
        QVERIFY(Activate(Draw3D));
        Ask(how);
        QTRY_VERIFY(Draw3D->isFullScreen());
        QTRY_COMPARE(Draw3D->geometry(), kScreen);
        QTRY_COMPARE(Draw3D->Panel->geometry(), kShownPicture);
    }

  private slots:
    void thereAndBack_data() {
        QTest::addColumn<QString>("there");
        QTest::addColumn<QString>("back");
        QTest::newRow("F11, Escape") << "F11"
                                     << "Escape";
        QTest::newRow("F11, F11") << "F11"
                                  << "F11";
        QTest::newRow("menu, menu") << "menu"
                                    << "menu";
        QTest::newRow("menu, Escape") << "menu"
                                      << "Escape";
    }

    void thereAndBack() {
        QFETCH(QString, there);
        QFETCH(QString, back);
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->SettingCP(nullptr);
        Control_Panel->Hyperboloid(nullptr);
        const QRect window = Draw3D->geometry();
        const QRect panel = Draw3D->Panel->geometry();
        const QRect image = Draw3D->Image->geometry();

        Enter(there);
        QCOMPARE(Draw3D->Image->Scale(), kScale);
        QCOMPARE(Draw3D->Image->geometry(), QRect(QPoint(0, 0), kShownPicture.size()));
        QCOMPARE(Draw3D->Surface.Width(), scene::kPictureSize); // the surface stays
        QVERIFY(MenuEntry(QStringLiteral("Full screen"))->isChecked());
        QVERIFY(Activate(Draw3D));
        QTRY_VERIFY(Draw3D->backingStore() != nullptr && Shown().size() == kScreen.size());
        const QString wrong = FirstWrongPixel(Shown());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        Ask(back);
        QTRY_VERIFY(!Draw3D->isFullScreen());
        QTRY_COMPARE(Draw3D->geometry(), window);
        QCOMPARE(Draw3D->Panel->geometry(), panel);
        QCOMPARE(Draw3D->Image->geometry(), image);
        QCOMPARE(Draw3D->Panel->frameStyle(), int(QFrame::Panel | QFrame::Raised));
        QCOMPARE(Draw3D->Image->Scale(), 1);
        QVERIFY(!MenuEntry(QStringLiteral("Full screen"))->isChecked());
        QVERIFY(EventsPostedSoFarHandled());
        const QString difference = FirstDifference(Shown(), 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Escape outside full screen does nothing to the window.
    void escapeAloneChangesNothing() {
        const QRect window = Draw3D->geometry();
        QVERIFY(Activate(Draw3D));
        QTest::keyClick(Draw3D->windowHandle(), Qt::Key_Escape);
        QVERIFY(EventsPostedSoFarHandled());
        QVERIFY(!Draw3D->isFullScreen());
        QCOMPARE(Draw3D->geometry(), window);
    }

    // A run started in full screen repaints only what each step changed: those blocks land
    // where they belong too.
    void aRunInFullScreen() {
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->SettingCP(nullptr);
        Enter(QStringLiteral("F11"));
        QTRY_VERIFY(Shown().size() == kScreen.size());
        Control_Panel->Hyperboloid(nullptr);
        QVERIFY(app.faults.isEmpty());
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns(1).Surface));
        const QString wrong = FirstWrongPixel(Shown());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A drag of 40 screen pixels is 20 picture pixels, 10 degrees; the wheel zooms about the
    // picture point under the pointer; Home goes back to the Setting's view.
    void turningZoomingAndResettingInFullScreen() {
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->SettingCP(nullptr);
        Control_Panel->Hyperboloid(nullptr);
        Enter(QStringLiteral("F11"));
        QWindow* window = Draw3D->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, OnScreen({250, 250}));
        QTest::mouseMove(window, OnScreen({260, 250}));
        QTest::mouseMove(window, OnScreen({270, 250}));
        QTest::mouseRelease(window, Qt::LeftButton, {}, OnScreen({270, 250}));
        QCOMPARE(Control_Panel->EditAlfa->text(), QStringLiteral("20.00"));

        const scene::TFieldTexts before = Control_Panel->FieldTexts();
        const QPointF at(120, 340);
        const auto expected = scene::TLookAround().Zoomed(before, scene::kZoomIn, at.x(), at.y());
        QVERIFY(expected.has_value());
        const QPoint screenAt = OnScreen(at);
        QWheelEvent wheel(QPointF(screenAt - kShownPicture.topLeft()), QPointF(screenAt), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Draw3D->Image, &wheel);
        QCOMPARE(Control_Panel->EditX1->text().toStdString(), expected->X1);
        QCOMPARE(Control_Panel->EditY2->text().toStdString(), expected->Y2);
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns(1).Surface));
        // Zoomed in, the run leaves lines out, which the notice over the picture says.
        QVERIFY(LineNotice() != nullptr && LineNotice()->isVisible());
        QString wrong = FirstWrongPixel(Shown());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        QTest::keyClick(window, Qt::Key_Home);
        QCOMPARE(Control_Panel->EditAlfa->text(), QStringLiteral("30"));
        QCOMPARE(Control_Panel->EditX1->text(), QStringLiteral("-7"));
        QVERIFY(app.faults.isEmpty());
        QVERIFY(Draw3D->isFullScreen());
        wrong = FirstWrongPixel(Shown());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

HYPERBOLOID_WIDGET_TEST(TestFullScreen, TTestApplication::Widgets)
#include "tst_fullscreen.moc"

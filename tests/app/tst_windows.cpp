// The two windows: which one ends the program, minimising together, Exit, and the panel's outer
// size.
#include "appfixture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Drives the program's two global windows, Draw3D and Control_Panel, and checks what closing,
// minimising, resizing and Exit do to each. Qt Test calls init and cleanup around each slot, so a
// window closed or moved in one test is set up again for the next. Tests about ending the program
// queue their action on a timer and then enter the event loop, whose return is the thing under
// test; the others call the windows directly and look at the result.
class TestWindows : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    void init() { app.SetUp(); }
    void cleanup() { app.TearDown(); }

    void closingTheViewWindowEndsTheEventLoop() {
        bool visibleAtClose = false;
        // A zero timer fires only once exec() is running, so the close finds a loop to end.
        // Visibility is read in the same callback, before exec() can return.
        QTimer::singleShot(0, [&] {
            Draw3D->close();
            visibleAtClose = Draw3D->isVisible();
        });
        QCOMPARE(QApplication::exec(), 0);
        // The window stays on the screen until the loop has ended; so does the panel.
        QVERIFY(visibleAtClose);
        QVERIFY(Draw3D->isVisible());
        QVERIFY(Control_Panel->isVisible());
    }

    void closingThePanelOnlyHidesIt() {
        bool loopRanOn = false;
        QTimer::singleShot(0, [] { Control_Panel->close(); });
        // If closing the panel ended the loop, exec() would return before these 50 ms were up and
        // loopRanOn would stay false. The view's close then ends the loop.
        QTimer::singleShot(50, [&] {
            loopRanOn = true;
            Draw3D->close();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(loopRanOn);
        QVERIFY(!Control_Panel->isVisible());
        QVERIFY(Draw3D->isVisible());
    }

    void closingTheViewDuringARunEndsAfterTheRun() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        paints.afterPaint = [](int count) {
            // Closes the view from inside the fifth paint, in the middle of the run.
            if (count == 5) Draw3D->close();
        };
        QTimer::singleShot(0, [] { Control_Panel->Hyperboloid(nullptr); });
        QCOMPARE(QApplication::exec(), 0);
        // All 80 paints of the run happen, 75 of them after the close, so the loop's end waits for
        // the run.
        QCOMPARE(paints.count, 80);
    }

    void thePanelIsOuterSizeWithItsFrame() {
        // The offscreen platform draws a thin frame, known as soon as the window is shown.
        QTRY_COMPARE(Control_Panel->frameGeometry().size(), QSize(366, 185));
        const QSize frame = Control_Panel->frameGeometry().size() - Control_Panel->size();
        QVERIFY(frame.width() > 0 && frame.height() > 0);
        // At most 7 by 30 goes to the frame, which leaves the controls at least 359 by 155 of the
        // outer 366 by 185.
        QVERIFY(frame.width() < 8 && frame.height() < 31);
        QCOMPARE(Control_Panel->frameGeometry().topLeft(), QPoint(8, 108));
        for (QWidget* control : Control_Panel->findChildren<QWidget*>()) {
            QVERIFY2(Control_Panel->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
        // A size the user gives the panel stays, even when the panel is moved afterwards.
        Control_Panel->resize(400, 200);
        Control_Panel->move(20, 120);
        QTRY_COMPARE(Control_Panel->frameGeometry().topLeft(), QPoint(20, 120));
        QCOMPARE(Control_Panel->size(), QSize(400, 200));
    }

    void minimisingTheViewMinimisesThePanelToo() {
        Draw3D->showMinimized();
        // No events are awaited in between, so the panel has to follow within the call itself.
        QVERIFY(Control_Panel->isMinimized());
        Draw3D->showNormal();
        QVERIFY(!Control_Panel->isMinimized());
        QVERIFY(Control_Panel->isVisible());
    }

    void restoringBringsBackOnlyWhatWasShowing() {
        Control_Panel->close();
        Draw3D->showMinimized();
        Draw3D->showNormal();
        QVERIFY(!Control_Panel->isVisible());
    }

    void enlargingTheViewKeepsThePictureInTheCorner() {
        Draw3D->resize(700, 640);
        QCOMPARE(Draw3D->Panel->geometry(), QRect(0, 0, 500, 500));
        QCOMPARE(Draw3D->Image->geometry(), QRect(1, 1, 500, 500));
        const QImage shown = Draw3D->grab().toImage();
        // The point (600, 550) lies outside the 500 by 500 panel in both directions, so it shows
        // the window's own background.
        QCOMPARE(shown.pixelColor(600, 550), QColor(Qt::white));
    }

    void exitHidesTheViewAndHaltsWithZero() {
        QTest::mouseClick(Control_Panel->Exit_Button, Qt::LeftButton);
        QVERIFY(!Draw3D->isVisible());
        QCOMPARE(app.halts, std::vector<int>{0});
    }

    void exitDuringARunHaltsBeforeTheNextStep() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        // No paint count is -1, so a handler that is never called cannot pass the check for 3.
        int paintsAtHalt = -1;
        SetHaltHandler([&](int code) {
            app.halts.push_back(code);
            paintsAtHalt = paints.count;
        });
        paints.afterPaint = [](int count) {
            if (count == 3) {
                // The click is queued, not made inside the paint; it arrives when the run next
                // handles events, before a fourth paint.
                QTimer::singleShot(
                    0, [] { QTest::mouseClick(Control_Panel->Exit_Button, Qt::LeftButton); });
            }
        };
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(app.halts, std::vector<int>{0});
        QCOMPARE(paintsAtHalt, 3);
        QVERIFY(!Draw3D->isVisible());
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

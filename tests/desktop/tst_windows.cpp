// The two windows: which one ends the program, minimising together, Exit, and the panel's outer
// size.
#include "appfixture.h"
#include "onscreenrule.h"
#include "widgettest.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Answers the real error boxes that come up while the event loop runs. When a box is first seen,
// `onShown` runs with its number (from 1); the box is answered at the next look, so that what
// `onShown` did has been handled by then.
class TBoxAnswerer {
  public:
    // One entry for each box, in the order seen; its size is the number `onShown` gets.
    QStringList texts;
    // Counted apart from `texts`, so a box that vanished before its second look shows up as a
    // difference between the two.
    int answered = 0;
    std::function<void(int)> onShown;

    // An error box runs its own event loop, in which this timer goes on firing; that is how a box
    // can be answered while the code that opened it still waits.
    TBoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Look(); });
        timer_.start(10);
    }

  private:
    // Takes two looks for each box: with a tick of 10 ms, a box seen at one tick is recorded and
    // announced, and clicked away about 10 ms later.
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (box != current_) {
            current_ = box;
            texts << box->text();
            if (onShown) onShown(int(texts.size()));
            return;
        }
        ++answered;
        // Forgotten before the click, so that a later box is taken as new even if it is created at
        // the same address.
        current_ = nullptr;
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    QMessageBox* current_ = nullptr;
};

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    // QtTest calls `init` before each test function and each data row, and `cleanup` after it, so
    // no test sees the windows or fields another one left.
    void init() { app.SetUp(); }
    void cleanup() { app.TearDown(); }

    void closingTheViewWindowEndsTheEventLoop() {
        bool visibleAtClose = false;
        // A timer of 0 fires once `exec` is running; a close made before that would not test the
        // ending of the loop.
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
        // If closing the panel ended the loop, `exec` would return before these 50 ms are over and
        // `loopRanOn` would stay false.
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
        // The close comes at paint 5, in the middle of a run that paints 80 times. The count of 80
        // after `exec` shows that the loop's end waited for the other 75.
        paints.afterPaint = [](int count) {
            if (count == 5) Draw3D->close();
        };
        QTimer::singleShot(0, [] { Control_Panel->Hyperboloid(nullptr); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(paints.count, 80);
    }

    void afterTheCloseTheRunsGoOnAndStartDoesNothing() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        QString title;
        std::vector<Qt::CursorShape> cursors;
        // Stays -1 if the click below never happens, which the comparison with 2 then reports.
        int runsAtRefusedStart = -1;
        paints.afterPaint = [&](int count) {
            if (count == 3) {
                // Posted rather than clicked here, so that the nested run starts from the outer
                // run's event handling and not from inside a paint.
                QTimer::singleShot(0, Control_Panel, [] {
                    QTest::mouseClick(Control_Panel->Start_Button, Qt::LeftButton);
                });
            }
            // In the nested run.
            if (count == 20) Draw3D->close();
            // One paint after the close, while both runs are still under way: the title and the
            // cursors must already tell the user that the program is closing.
            if (count == 21) {
                title = Draw3D->windowTitle();
                for (QWidget* widget :
                     {static_cast<QWidget*>(Draw3D), static_cast<QWidget*>(Draw3D->Image),
                      static_cast<QWidget*>(Control_Panel)}) {
                    cursors.push_back(widget->cursor().shape());
                }
                QTimer::singleShot(0, Control_Panel, [&] {
                    QTest::mouseClick(Control_Panel->Start_Button, Qt::LeftButton);
                    // Read right after the click: the outer and the nested run make 2, and a third
                    // run begun by Start would make 3.
                    runsAtRefusedStart = Control_Panel->RunningRuns();
                });
            }
        };
        QTimer::singleShot(0, Control_Panel, [] { Control_Panel->Hyperboloid(nullptr); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(title, QStringLiteral("Rotational Hyperboloid (closing)"));
        QCOMPARE(cursors, std::vector<Qt::CursorShape>(3, Qt::BusyCursor));
        QCOMPARE(runsAtRefusedStart, 2);
        // Both runs went on to their 80th step and no third one began: 80 and 80 steps, less the
        // outer run's repaint right after the nested run, which has nothing new.
        QCOMPARE(paints.count, 159);
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        QVERIFY(Draw3D->isVisible());
    }

    void aFaultAfterTheCloseIsShownBeforeTheEnd() {
        // The real boxes are wanted here, since the test is about the loop's end waiting for their
        // answers.
        SetFaultSink(ShowErrorBox);
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        paints.afterPaint = [](int count) {
            if (count == 5) Draw3D->close();
            // A Setting whose segment has no 32-bit pixel: it fails, and so does the run's next
            // step, which turns that segment.
            if (count == 10) {
                QTimer::singleShot(0, Control_Panel, [] {
                    Type(Control_Panel->EditA1, QStringLiteral("1e15"));
                    QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
                });
            }
        };
        TBoxAnswerer boxes;
        QTimer::singleShot(0, Control_Panel, [] { Control_Panel->Hyperboloid(nullptr); });
        QCOMPARE(QApplication::exec(), 0);
        const QString fault = QStringLiteral("Invalid floating point operation.");
        // The same text twice: once from the pressed Setting, once from the run's failing step.
        QCOMPARE(boxes.texts, QStringList({fault, fault}));
        QCOMPARE(boxes.answered, 2);
        // The run repainted step 11 (the Setting's white picture with its axes) and failed in
        // step 12.
        QCOMPARE(paints.count, 11);
        QCOMPARE(Control_Panel->RunningRuns(), 0);
    }

    void aCloseWhileAnErrorBoxIsOpenEndsAfterTheAnswer() {
        SetFaultSink(ShowErrorBox);
        // The lower x bound starts as -7, so this makes both bounds equal and Setting divides by
        // their difference, zero.
        Type(Control_Panel->EditX2, QStringLiteral("-7"));
        TBoxAnswerer boxes;
        QString titleWhileOpen;
        // Closes the view while the box is still open. `TBoxAnswerer` presses OK only at its next
        // look, so the close has to wait for that answer.
        boxes.onShown = [&](int) {
            Draw3D->close();
            titleWhileOpen = Draw3D->windowTitle();
        };
        QTimer::singleShot(0, Control_Panel,
                           [] { QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(boxes.texts, QStringList{"Floating point division by zero."});
        // Answered by the user, not taken away by the end.
        QCOMPARE(boxes.answered, 1);
        QCOMPARE(titleWhileOpen, QStringLiteral("Rotational Hyperboloid (closing)"));
    }

    void thePanelIsOuterSizeWithItsFrame() {
        // The offscreen platform draws a thin frame, known as soon as the window is shown.
        QTRY_COMPARE(Control_Panel->frameGeometry().size(), QSize(366, 185));
        // The outer size less the inner one is what the frame takes on both sides together.
        const QSize frame = Control_Panel->frameGeometry().size() - Control_Panel->size();
        QVERIFY(frame.width() > 0 && frame.height() > 0);
        // With an outer size of 366 by 185, these limits leave the controls an inner area of more
        // than 358 by 154.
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

    // Each row gives a window's outer rectangle, the free area of a screen, and the top left
    // corner expected after placing. The size is not part of the result.
    void placeInsideMovesOnlyWhatLeavesTheArea_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect view(380, 110, 502, 525), screen(0, 0, 1280, 1024);
        QTest::newRow("fits") << view << screen << QPoint(380, 110);
        QTest::newRow("fits exactly") << QRect(0, 0, 1280, 1024) << screen << QPoint(0, 0);
        // The view would end at 380 + 502 = 882, beyond 853, so x becomes 853 - 502 = 351. It ends
        // at 110 + 525 = 635 downwards, within 683, so y stays.
        QTest::newRow("beyond the right") << view << QRect(0, 0, 853, 683) << QPoint(351, 110);
        QTest::newRow("beyond the right and the bottom")
            << view << QRect(0, 0, 640, 600) << QPoint(138, 75);
        // Aligning the bottom would give y = 512 - 525 = -13. The top edge wins, so y is 0 and the
        // title bar stays within reach.
        QTest::newRow("larger than the area") << view << QRect(0, 0, 640, 512) << QPoint(138, 0);
        QTest::newRow("beyond the left and the top")
            << QRect(-40, -5, 366, 185) << screen << QPoint(0, 0);
        // Here the area itself begins at y = 30: the limit is the area's top, not the screen's 0.
        QTest::newRow("under a panel along the top")
            << QRect(8, 10, 366, 185) << QRect(0, 30, 1280, 994) << QPoint(8, 30);
        // The right end is 1280 + 1280 = 2560, so x = 2560 - 502 = 2058, and y = 1024 - 525 = 499.
        // Leaving out the area's own left edge would put the window on the first screen.
        QTest::newRow("on a second screen")
            << QRect(2500, 900, 502, 525) << QRect(1280, 0, 1280, 1024) << QPoint(2058, 499);
    }

    void placeInsideMovesOnlyWhatLeavesTheArea() {
        QFETCH(QRect, outer);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceInside(outer, area), place);
    }

    // The panel's state is checked right after each call, without waiting, so it has to follow
    // within the view's own change of state.
    void minimisingTheViewMinimisesThePanelToo() {
        Draw3D->showMinimized();
        QVERIFY(Control_Panel->isMinimized());
        Draw3D->showNormal();
        QVERIFY(!Control_Panel->isMinimized());
        QVERIFY(Control_Panel->isVisible());
    }

    void restoringBringsBackOnlyWhatWasShowing() {
        // Closed by the user beforehand, the panel was not showing when the view was minimised,
        // and so must not come back with it.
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
        // The point lies right of and below the 500 by 500 picture, in the part gained by
        // enlarging, which has to be white.
        QCOMPARE(shown.pixelColor(600, 550), QColor(Qt::white));
    }

    void exitHidesTheViewAndHaltsWithZero() {
        QTest::mouseClick(Control_Panel->Exit_Button, Qt::LeftButton);
        QVERIFY(!Draw3D->isVisible());
        // Halting hands its code to a handler, so the test process lives on and can check that
        // there was exactly one halt, with code 0.
        QCOMPARE(app.halts, std::vector<int>{0});
    }

    void exitDuringARunHaltsBeforeTheNextStep() {
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        int paintsAtHalt = -1;
        // Replaces the handler to note also how many paints had been made at the moment of the
        // halt; -1 would mean that it never came.
        SetHaltHandler([&](int code) {
            app.halts.push_back(code);
            paintsAtHalt = paints.count;
        });
        paints.afterPaint = [](int count) {
            if (count == 3) {
                QTimer::singleShot(
                    0, [] { QTest::mouseClick(Control_Panel->Exit_Button, Qt::LeftButton); });
            }
        };
        // Called directly, without `exec`: the posted click is handled by the run's own event
        // processing between two steps.
        Control_Panel->Hyperboloid(nullptr);
        QCOMPARE(app.halts, std::vector<int>{0});
        QCOMPARE(paintsAtHalt, 3);
        QVERIFY(!Draw3D->isVisible());
    }
};

HYPERBOLOID_WIDGET_TEST(TestWindows, TTestApplication::Widgets)
#include "tst_windows.moc"

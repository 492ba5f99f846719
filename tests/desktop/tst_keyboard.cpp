// The keyboard on the control panel: Enter presses the focused push button, and nothing else.
#include "appfixture.h"
#include "widgettest.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

// Sends Enter to single controls of the panel and compares the program's state afterwards with
// what that control should cause. A slot with a _data twin runs once per row: the row gives an
// object name, a key and modifiers, and the test looks the control up by that name. Focus comes
// before the key in each test, and a paint watch, where there is one, is made after Focus, so that
// it counts from just before the key. The held key is built from raw events, since it needs the
// auto-repeat flag.
class TestKeyboard : public TWindowsTest {
    Q_OBJECT

    void Focus(QWidget* control) {
        QVERIFY(Activate(Control_Panel));
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
    }

    static void AddEnterKeys(const char* control) {
        // Each control gets two rows, named like "Button1, Return", because Qt reports the main
        // Enter key and the keypad's as different keys. The casts to int match the column types,
        // which must also be the types QFETCH names.
        QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(control)))
            << QString::fromLatin1(control) << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(qPrintable(QStringLiteral("%1, keypad Enter").arg(control)))
            << QString::fromLatin1(control) << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    static void EnterColumns() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
    }

  private slots:
    void enterPressesTheFocusedButton_data() {
        EnterColumns();
        for (const char* button : {"Start_Button", "Button1", "Exit_Button"}) AddEnterKeys(button);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* button = Control_Panel->findChild<QPushButton*>(control);
        QVERIFY(button != nullptr);
        Focus(button);
        TPaintWatch paints(Draw3D->Image);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, 1);
        // What the button's own handler does, and nothing more.
        if (button == Control_Panel->Start_Button) {
            QCOMPARE(paints.count, 80); // a whole run
            // Still 0: the run did not read the fields, whose angle is 30, as Button1's handler
            // does.
            QCOMPARE(Alfa, 0.0);
        } else if (button == Control_Panel->Button1) {
            QCOMPARE(paints.count, 1);
            QCOMPARE(Alfa, 30.0); // Setting read the fields
        } else {
            // Exactly one halt, with code 0; a second one would make the list longer and fail.
            QCOMPARE(app.halts, std::vector<int>{0});
            QVERIFY(!Draw3D->isVisible());
        }
        if (button != Control_Panel->Exit_Button) QVERIFY(app.halts.empty());
        QVERIFY(app.faults.isEmpty());
    }

    // A held Enter presses once, as a held Space does.
    void aHeldEnterPressesOnce() {
        QPushButton* button = Control_Panel->Button1;
        Focus(button);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        // One first press and three auto-repeats, then a single release below: four presses must
        // give one click. QTest::keyClick would release after each press, so it cannot stand for a
        // held key.
        for (bool repeated : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                            repeated);
            QApplication::sendEvent(button, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(button, &release);
        QCOMPARE(clicks, 1);
    }

    void enterElsewhereDoesNothing_data() {
        EnterColumns();
        for (const char* control :
             {"EditA1", "EditAlfa", "EditX1", "EditX2", "EditY1", "RadioRotZ", "TrackBar1"}) {
            AddEnterKeys(control);
        }
    }

    void enterElsewhereDoesNothing() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget* widget = Control_Panel->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        Type(Control_Panel->EditX2, QStringLiteral("10")); // a bound SetY2 would change
        Focus(widget);
        TPaintWatch paints(Draw3D->Image);
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(EventsPostedSoFarHandled()); // anything posted by the key has run
        QVERIFY(widget->hasFocus());
        QCOMPARE(paints.count, 0);
        QCOMPARE(Alfa, 0.0);
        // SetY2 would have written 10.00 here, from the bounds -7, 10 and -7; the untouched 7
        // shows that Enter did not run it.
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("7"));
        QCOMPARE(Control_Panel->EditX2->text(), QStringLiteral("10"));
        QVERIFY(Control_Panel->RadioRotZ->isChecked());
        QCOMPARE(Control_Panel->TrackBar1->value(), 1);
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        QVERIFY(app.halts.empty());
        QVERIFY(app.faults.isEmpty());
    }
};

HYPERBOLOID_WIDGET_TEST(TestKeyboard, TTestApplication::Widgets)
#include "tst_keyboard.moc"

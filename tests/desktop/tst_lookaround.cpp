// Turning and zooming the picture on the desktop: drags, the wheel and keys, as the windowing
// system delivers them. Each new view must be, byte for byte, the picture of Setting with the
// fields it shows followed by the same runs; a view that faults opens no box.
#include "appfixture.h"
#include "lookaround.h"
#include "paneltable.h"
#include "scene.h"
#include "widgettest.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

QPoint InWindow(QPoint at) {
    return Draw3D->Image->mapTo(Draw3D, at);
}

void Drag(Qt::MouseButton button, QPoint from, const std::vector<QPoint>& through) {
    QWindow* window = Draw3D->windowHandle();
    QTest::mousePress(window, button, {}, InWindow(from));
    for (const QPoint& at : through) QTest::mouseMove(window, InWindow(at));
    QTest::mouseRelease(window, button, {}, InWindow(through.back()));
}

// Setting with the fields as they are now, then whole runs about these axes, computed here.
TViewState SettingAndRuns(const std::vector<scene::TAxis>& runs) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    double alfa = 0, beta = 0;
    scene::Setting(view, alfa, beta, Control_Panel->FieldTexts());
    for (const scene::TAxis axis : runs) {
        for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, scene::StepMatrix(axis));
    }
    return view;
}

QString Angles() {
    return Control_Panel->EditAlfa->text() + QLatin1Char(' ') + Control_Panel->EditBeta->text();
}

QString Window() {
    return Control_Panel->EditX1->text() + QLatin1Char(' ') + Control_Panel->EditX2->text() +
           QLatin1Char(' ') + Control_Panel->EditY1->text() + QLatin1Char(' ') +
           Control_Panel->EditY2->text();
}

// Whether the field shows the text whole: with the cursor at its end the text has not scrolled,
// so the cursor stands as far from where it stood at the start as the text is wide.
bool ShowsWhole(QLineEdit* field, const QString& text) {
    const QString before = field->text();
    field->setText(text);
    field->setCursorPosition(0);
    const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field->setCursorPosition(int(text.size()));
    const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field->setText(before);
    field->setCursorPosition(0);
    const int width = field->fontMetrics().horizontalAdvance(text);
    return end - start >= width - 1 && end < field->width();
}

} // namespace

class TestLookAround : public TWindowsTest {
    Q_OBJECT

  private slots:
    void gesturesShowThePictureOfSetting_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("angles");
        QTest::addColumn<QString>("window");
        // From 30 and 35 degrees and the window -7 .. 7; a turn keeps the window's texts.
        QTest::newRow("drag right and down") << "drag"
                                             << "20.00 45.00"
                                             << "-7 7 -7 7";
        QTest::newRow("wheel in at a point") << "wheel"
                                             << "30 35"
                                             << "-5.88 5.32 -5.88 5.32";
        QTest::newRow("right arrow") << "Right"
                                     << "25.00 35.00"
                                     << "-7 7 -7 7";
        QTest::newRow("shift up arrow") << "Shift+Up"
                                        << "30.00 34.00"
                                        << "-7 7 -7 7";
        QTest::newRow("minus") << "-"
                               << "30 35"
                               << "-8.75 8.75 -8.75 8.75";
        QTest::newRow("ctrl plus") << "Ctrl++"
                                   << "30 35"
                                   << "-5.60 5.60 -5.60 5.60";
    }

    void gesturesShowThePictureOfSetting() {
        QFETCH(QString, gesture);
        QFETCH(QString, angles);
        QFETCH(QString, window);
        SettingAndOneRun();
        QVERIFY(Activate(Draw3D));
        Draw3D->Image->setFocus();
        if (gesture == QLatin1String("drag")) {
            Drag(Qt::LeftButton, {250, 250}, {{260, 255}, {270, 270}});
        } else if (gesture == QLatin1String("finger")) {
            static QPointingDevice* screen = QTest::createTouchDevice();
            QWindow* window = Draw3D->windowHandle();
            QTest::touchEvent(window, screen).press(0, InWindow({250, 250}));
            QTest::touchEvent(window, screen).move(0, InWindow({260, 255}));
            QTest::touchEvent(window, screen).move(0, InWindow({270, 260}));
            QTest::touchEvent(window, screen).release(0, InWindow({270, 260}));
        } else if (gesture == QLatin1String("wheel")) {
            Wheel({200, 300}, 1);
        } else {
            QTest::keySequence(Draw3D->Image, QKeySequence(gesture));
        }
        QCOMPARE(Angles(), angles);
        QCOMPARE(Window(), window);
        QVERIFY(app.faults.isEmpty());
        const TViewState expected = SettingAndRuns({scene::TAxis::Z});
        QVERIFY(SameBytes(Draw3D->Surface, expected.Surface));
        // The window that was typed reads back as shown.
        QCOMPARE(Draw3D->X1, expected.X1);
        QCOMPARE(Draw3D->Y2, expected.Y2);
        // A screen reader hears the view, each number with two decimals.
        const QStringList said = (angles + QLatin1Char(' ') + window).split(' ');
        QString sentence = QStringLiteral("Seen from a horizontal angle of %1° and a vertical "
                                          "angle of %2°; x from %3 to %4, y from %5 to %6.");
        for (const QString& number : said) {
            sentence = sentence.arg(QString::number(number.toDouble(), 'f', 2));
        }
        QVERIFY2(Draw3D->Image->accessibleDescription().endsWith(sentence),
                 qPrintable(Draw3D->Image->accessibleDescription()));
    }

    // A drag during a run: the run goes on into the new view, and the whole is the picture of
    // Setting in that view and the whole run.
    void aRunGoingOnDrawsIntoTheNewView() {
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->RadioRotZ->setChecked(true);
        Control_Panel->SettingCP(nullptr);
        TPaintWatch paints(Draw3D->Image);
        bool dragged = false;
        paints.afterPaint = [&](int count) {
            if (count != 20) return;
            QTimer::singleShot(0, [&] {
                Drag(Qt::LeftButton, {100, 100}, {{60, 140}});
                dragged = true;
            });
        };
        Control_Panel->Hyperboloid(nullptr);
        QVERIFY(dragged);
        QCOMPARE(Angles(), QStringLiteral("50.00 55.00"));
        QVERIFY(app.faults.isEmpty());
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns({scene::TAxis::Z}).Surface));
    }

    // Upwards from 10 degrees through 0, which cannot be drawn: no box, and 0 is never shown.
    void aDragAcrossAFaultingAngleOpensNoBox() {
        Control_Panel->EditBeta->setText(QStringLiteral("10"));
        SettingAndOneRun();
        QStringList shown;
        QWindow* window = Draw3D->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, InWindow({250, 250}));
        for (int y = 249; y >= 225; --y) {
            QTest::mouseMove(window, InWindow({250, y}));
            shown << Control_Panel->EditBeta->text();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow({250, 225}));
        QVERIFY(app.faults.isEmpty());
        QVERIFY2(!shown.contains(QStringLiteral("0.00")), qPrintable(shown.join(' ')));
        QCOMPARE(shown.at(18), QStringLiteral("0.50"));
        QCOMPARE(shown.at(19), QStringLiteral("0.50")); // 0 is not shown: the view stays
        QCOMPARE(shown.at(20), QStringLiteral("-0.50"));
        QCOMPARE(shown.back(), QStringLiteral("-2.50"));
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns({scene::TAxis::Z}).Surface));
    }

    // The right button keeps its menu and turns nothing.
    void theRightButtonDoesNotTurn() {
        SettingAndOneRun();
        const QString before = Angles();
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        Drag(Qt::RightButton, {250, 250}, {{300, 300}});
        QCOMPARE(Angles(), before);
    }

    // While a message box is open the picture stays as it is, as in the page, whose fault dialog
    // is modal.
    void nothingTurnsWhileABoxIsOpen() {
        SettingAndOneRun();
        QString during;
        QTimer::singleShot(0, [&] {
            Drag(Qt::LeftButton, {250, 250}, {{300, 300}});
            during = Angles();
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        ShowMessageBox(QMessageBox::Critical, Control_Panel, QStringLiteral("A box"));
        QCOMPARE(during, QStringLiteral("30 35"));
        Drag(Qt::LeftButton, {250, 250}, {{300, 300}});
        QCOMPARE(Angles(), QStringLiteral("5.00 60.00"));
    }

    // Reset view, from the picture's menu or with Home: the fields the last Setting read, and
    // the picture of that Setting and the runs since.
    void resetViewGoesBackToTheLastSetting_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Home") << "Home";
        QTest::newRow("menu") << "menu";
    }

    void resetViewGoesBackToTheLastSetting() {
        QFETCH(QString, how);
        Control_Panel->EditAlfa->setText(QStringLiteral("40"));
        Control_Panel->EditX2->setText(QStringLiteral("10"));
        Control_Panel->SetY2(nullptr);
        SettingAndOneRun();
        QVERIFY(Activate(Draw3D));
        Draw3D->Image->setFocus();
        Drag(Qt::LeftButton, {250, 250}, {{300, 280}});
        Wheel({100, 100}, -2);
        Control_Panel->EditBeta->setText(QStringLiteral("70")); // typed, not set
        QVERIFY(Angles() != QStringLiteral("40 35"));
        if (how == QLatin1String("menu")) {
            QAction* reset = MenuEntry(QStringLiteral("Reset view"));
            QVERIFY(reset != nullptr);
            QCOMPARE(reset->shortcut(), QKeySequence(Qt::Key_Home));
            QVERIFY(reset->isEnabled());
            reset->trigger();
        } else {
            QTest::keyClick(Draw3D->windowHandle(), Qt::Key_Home);
        }
        QCOMPARE(Angles(), QStringLiteral("40 35"));
        QCOMPARE(Window(), QStringLiteral("-7 10 -7 10.00"));
        QVERIFY(app.faults.isEmpty());
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns({scene::TAxis::Z}).Surface));
        QCOMPARE(Draw3D->X2, 10.0);
    }

    // Before any Setting there is no view to go back to: the entry is disabled, Home does
    // nothing; the first Setting enables it.
    void resetViewWaitsForTheFirstSetting() {
        Control_Panel->EditAlfa->setText(QStringLiteral("50"));
        QAction* reset = MenuEntry(QStringLiteral("Reset view"));
        QVERIFY(reset != nullptr);
        QVERIFY(!reset->isEnabled());
        QVERIFY(Activate(Draw3D));
        QTest::keyClick(Draw3D->windowHandle(), Qt::Key_Home);
        QVERIFY(EventsPostedSoFarHandled());
        QCOMPARE(Angles(), QStringLiteral("50 35"));
        Control_Panel->SettingCP(nullptr);
        QVERIFY(reset->isEnabled());
    }

    // Zooming out stops while every bound still shows whole in its field: a field's text, from
    // its start to its end, is as wide as the face sets it.
    void zoomingOutStopsWhileTheBoundsShowWhole() {
        SettingAndOneRun();
        QVERIFY(Activate(Draw3D));
        Draw3D->Image->setFocus();
        for (int k = 0; k < 30; ++k) QTest::keyClick(Draw3D->Image, Qt::Key_Minus);
        QCOMPARE(Window(), QStringLiteral("-81.50 81.50 -81.50 81.50"));
        QVERIFY(app.faults.isEmpty());
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRuns({scene::TAxis::Z}).Surface));
        // The widest two-decimal texts the rule lets each field hold show whole there.
        for (QLineEdit* field : {Control_Panel->EditX1, Control_Panel->EditX2,
                                 Control_Panel->EditY1, Control_Panel->EditY2}) {
            for (const char* text : {"-81.50", "-99.99", "99.99"}) {
                const scene::TPanelControl& control =
                    scene::PanelControl(field->objectName().toStdString());
                QVERIFY(scene::FitsFieldWidth(control, text));
                QVERIFY2(ShowsWhole(field, QString::fromLatin1(text)),
                         qPrintable(field->objectName() + QLatin1Char(' ') + text));
            }
            // And the measure sees a text that is not shown whole.
            QVERIFY(!ShowsWhole(field, QStringLiteral("-109649.12")));
        }
    }

    // Before the first Setting nothing was drawn, so there is nothing to turn.
    void nothingTurnsBeforeTheFirstSetting() {
        Drag(Qt::LeftButton, {250, 250}, {{300, 300}});
        Wheel({250, 250}, 1);
        QCOMPARE(Angles(), QStringLiteral("30 35"));
        QCOMPARE(Control_Panel->EditX1->text(), QStringLiteral("-7"));
    }
};

HYPERBOLOID_WIDGET_TEST(TestLookAround, TTestApplication::Widgets)
#include "tst_lookaround.moc"

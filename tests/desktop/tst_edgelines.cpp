// Lines up to the edge on the desktop: the picture menu's checkable entry, the picture drawn
// again by the switch's rule, exactly as Setting and the same runs draw it with the switch set
// alike, the notice over the picture that says how many lines the picture leaves out (without
// touching its pixels or the window's size), and the switch carried by a view's link.
#include "appfixture.h"
#include "edgelines.h"
#include "lookaround.h"
#include "panellink.h"
#include "scene.h"
#include "widgettest.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

namespace {

// The menu's entry, found by its text as the user reads it.
QAction* EdgeEntry(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Lines up to the edge")) return action;
    }
    return nullptr;
}

// Setting with the fields as they are now and one whole run about z, with the switch as given,
// computed here.
TViewState SettingAndRun(bool edge) {
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    view.EdgeLines = edge;
    double alfa = 0, beta = 0;
    scene::Setting(view, alfa, beta, Control_Panel->FieldTexts());
    for (int k = 0; k < RotationStepCount; ++k) {
        scene::TurnStep(view, scene::StepMatrix(scene::TAxis::Z));
    }
    return view;
}

QLabel* Notice() {
    return Draw3D->Image->findChild<QLabel*>(QStringLiteral("LineNotice"));
}

} // namespace

class TestEdgeLines : public TWindowsTest {
    Q_OBJECT

    // Switches through the picture's menu, as a user does; the entry's check before.
    bool SwitchFromTheMenu() {
        QMenu* menu = RightClick(QPoint(250, 250));
        if (menu == nullptr) return false;
        QAction* entry = EdgeEntry(menu);
        if (entry == nullptr || !entry->isCheckable() || !entry->isEnabled()) return false;
        const bool before = entry->isChecked();
        entry->trigger();
        menu->close();
        return entry->isChecked() == !before && Draw3D->EdgeLines == !before;
    }

  private slots:
    void theEntryIsOffAtStart() {
        QMenu* menu = RightClick(QPoint(250, 250));
        QVERIFY(menu != nullptr);
        QAction* entry = EdgeEntry(menu);
        QVERIFY(entry != nullptr);
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        QVERIFY(!Draw3D->EdgeLines);
        menu->close();
        QVERIFY(Notice() != nullptr);
        QVERIFY(!Notice()->isVisible());
    }

    // Three wheel notches in after the default run leave out most lines: the notice says how
    // many, the picture is still the one Setting gives without the switch, and the window keeps
    // its size. The entry draws every line up to the edge, as Setting with the switch on, and
    // the notice goes; switched off again, both come back.
    void zoomedInPictureSaysWhatItLeavesOutUntilSwitched() {
        SettingAndOneRun();
        QVERIFY(!Notice()->isVisible()); // nothing reaches beyond the default view
        const QSize window = Draw3D->size(), image = Draw3D->Image->size();
        Wheel({250, 250}, 3);
        QCOMPARE(Control_Panel->EditX1->text(), QStringLiteral("-3.58"));
        const TViewState whole = SettingAndRun(false), edge = SettingAndRun(true);
        QVERIFY(whole.Lines.leftOut > 0);
        QVERIFY(SameBytes(Draw3D->Surface, whole.Surface));
        QVERIFY(Notice()->isVisible());
        QCOMPARE(Notice()->text(), QStringLiteral("%1 of %2 lines reach beyond the picture: switch "
                                                  "on Lines up to the edge")
                                       .arg(whole.Lines.leftOut)
                                       .arg(whole.Lines.lines));
        QVERIFY(Draw3D->Image->rect().contains(Notice()->geometry()));
        QCOMPARE(Notice()->geometry().bottom(), Draw3D->Image->rect().bottom());
        QCOMPARE(Draw3D->size(), window);
        QCOMPARE(Draw3D->Image->size(), image);

        QVERIFY(SwitchFromTheMenu());
        QVERIFY(SameBytes(Draw3D->Surface, edge.Surface));
        QVERIFY(!SameBytes(edge.Surface, whole.Surface));
        QVERIFY(!Notice()->isVisible());
        QCOMPARE(Draw3D->size(), window);

        QVERIFY(SwitchFromTheMenu());
        QVERIFY(SameBytes(Draw3D->Surface, whole.Surface));
        QVERIFY(Notice()->isVisible());
        QCOMPARE(Draw3D->size(), window);
    }

    // With the switch on, a turn after zooming is the picture of Setting and the same run.
    void turnedWithTheSwitchOnIsThePictureOfSetting() {
        QVERIFY(SwitchFromTheMenu());
        SettingAndOneRun();
        Wheel({180, 320}, 2);
        QVERIFY(Activate(Draw3D));
        Draw3D->Image->setFocus();
        QTest::keyClick(Draw3D->Image, Qt::Key_Right);
        QCOMPARE(Control_Panel->EditAlfa->text(), QStringLiteral("25.00"));
        QVERIFY(SameBytes(Draw3D->Surface, SettingAndRun(true).Surface));
        QCOMPARE(Draw3D->Lines.leftOut, 0u);
        QVERIFY(!Notice()->isVisible());
    }

    // The notice lets the pointer through: a drag that starts on it turns the picture.
    void aDragOnTheNoticeTurns() {
        SettingAndOneRun();
        Wheel({250, 250}, 3);
        QVERIFY(Notice()->isVisible());
        const QPoint on = Notice()->geometry().center();
        QWindow* window = Draw3D->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, Draw3D->Image->mapTo(Draw3D, on));
        QTest::mouseMove(window, Draw3D->Image->mapTo(Draw3D, on + QPoint(10, 0)));
        QTest::mouseRelease(window, Qt::LeftButton, {},
                            Draw3D->Image->mapTo(Draw3D, on + QPoint(10, 0)));
        QCOMPARE(Control_Panel->EditAlfa->text(), QStringLiteral("25.00"));
    }

    // While a message box is open the entry is shown as it stands and cannot be chosen.
    void theSwitchStaysWhileABoxIsOpen() {
        SettingAndOneRun();
        bool enabled = true, switched = true;
        QTimer::singleShot(0, [&] {
            QMenu* menu = RightClick(QPoint(250, 250));
            if (menu != nullptr) {
                enabled = EdgeEntry(menu)->isEnabled();
                menu->close();
            }
            switched = SetEdgeLines(*Draw3D, true);
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        ShowMessageBox(QMessageBox::Critical, Control_Panel, QStringLiteral("A box"));
        QVERIFY(!enabled);
        QVERIFY(!switched);
        QVERIFY(!Draw3D->EdgeLines);
    }

    // Copy link writes the switch, and opening a link sets it (before its Setting), the menu
    // showing it; a link without it switches it off.
    void aLinkCarriesTheSwitch() {
        QVERIFY(!QString::fromStdString(PanelLink(*Control_Panel)).contains("lines"));
        QVERIFY(SwitchFromTheMenu());
        QVERIFY(QString::fromStdString(PanelLink(*Control_Panel)).endsWith("&lines=edge"));
        QVERIFY(SwitchFromTheMenu());

        OpenPanelLink(*Control_Panel, "x=-3,3&y=-3&lines=edge");
        QVERIFY(Draw3D->EdgeLines);
        TViewState expected;
        expected.SetImageSize(scene::kPictureSize, scene::kPictureSize);
        expected.EdgeLines = true;
        double alfa = 0, beta = 0;
        scene::Setting(expected, alfa, beta, Control_Panel->FieldTexts());
        QVERIFY(SameBytes(Draw3D->Surface, expected.Surface));
        QMenu* menu = RightClick(QPoint(250, 250));
        QVERIFY(menu != nullptr);
        QVERIFY(EdgeEntry(menu)->isChecked());
        menu->close();

        OpenPanelLink(*Control_Panel, "x=-3,3&y=-3");
        QVERIFY(!Draw3D->EdgeLines);
    }
};

HYPERBOLOID_WIDGET_TEST(TestEdgeLines, TTestApplication::Widgets)
#include "tst_edgelines.moc"

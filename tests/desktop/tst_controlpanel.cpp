// The control panel's fields, defaults, Setting and the upper y bound.
#include "appfixture.h"
#include "linerasteriser.h"
#include "paneltable.h"
#include "widgettest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// What Setting must draw with the default fields: white, three blue axes from the origin's pixel,
// then the red segment; the end pixels are those the default scene maps to.
TPixelSurface DefaultPicture() {
    TPixelSurface expected;
    expected.Reset(500, 500);
    for (TPixel end : {TPixel{150, 349}, TPixel{423, 307}, TPixel{250, 86}}) {
        DrawLine(expected, {250, 250}, end, 0, 0, 255);
    }
    DrawLine(expected, {104, 419}, {289, 188}, 255, 0, 0);
    return expected;
}

// The labels as designed. The original's static texts size themselves to their captions, so the
// designed widths are also the captions' widths in the original face.
struct TDesignedLabel {
    const char* name;
    const char* caption;
    QRect place;
};
const TDesignedLabel kDesignedLabels[] = {
    {"StaticText1", "A =", {7, 26, 23, 20}},
    {"StaticText3", "B =", {7, 52, 23, 20}},
    {"StaticText4", "Line", {33, 7, 29, 20}},
    {"StaticText10", "View", {33, 78, 33, 20}},
    {"StaticText11", "Horiz. angle", {7, 98, 75, 20}},
    {"StaticText12", "Vertical angle", {7, 124, 86, 20}},
    {"StaticText14", "Scale", {195, 7, 39, 20}},
    {"StaticText15", "x =", {169, 26, 20, 20}},
    {"StaticText16", "y =", {169, 52, 21, 20}},
    {"StaticText23", "Speed", {287, 7, 45, 20}},
    {"StaticText24", "max", {321, 31, 29, 20}},
    {"StaticText25", "min", {325, 128, 25, 20}},
};

} // namespace

class TestControlPanel : public TWindowsTest {
    Q_OBJECT

    // Gives the field the focus and leaves it with the Tab key, as a user would.
    void Leave(QLineEdit* field) {
        QVERIFY(Activate(Control_Panel));
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
    }

  private slots:
    void startUpShowsBothWindowsAsDescribed() {
        QVERIFY(QTest::qWaitForWindowExposed(Draw3D));
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Rotational Hyperboloid"));
        QCOMPARE(Draw3D->size(), QSize(500, 500));
        QCOMPARE(Draw3D->pos(), QPoint(380, 110));
        QCOMPARE(Control_Panel->windowTitle(), QStringLiteral("Control panel"));
        QCOMPARE(Control_Panel->pos(), QPoint(8, 108));
        QVERIFY(Control_Panel->isVisible());
        // The panel at the window's corner, the image inside its one-pixel bevel, both 500 by 500.
        QCOMPARE(Draw3D->Panel->geometry(), QRect(0, 0, 500, 500));
        QCOMPARE(Draw3D->Image->geometry(), QRect(1, 1, 500, 500));
        QVERIFY(!Draw3D->MemoryImage->isVisible());
        QCOMPARE(Draw3D->Surface.Width(), 500);
        QCOMPARE(Draw3D->Surface.Height(), 500);
        QVERIFY(AllWhite(Draw3D->Surface));
        // Every control lies inside the panel's client area.
        for (QWidget* control : Control_Panel->findChildren<QWidget*>()) {
            QVERIFY2(Control_Panel->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    void controlsHaveTheirDefaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, const char* text, QRect geometry) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text)
                                << geometry;
        };
        // Every control with a text of its own, as the panel table places and fills it.
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            if (control.kind == scene::TControlKind::Label ||
                control.kind == scene::TControlKind::TrackBar) {
                continue;
            }
            const scene::TPanelPlace& p = control.place;
            row(control.name, control.text, QRect(p.left, p.top, p.width, p.height));
        }
    }

    void controlsHaveTheirDefaults() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QWidget* control = Control_Panel->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
        QString shown;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) shown = edit->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text();
        QCOMPARE(shown, text);
    }

    // Every label of the 15-pixel family: one face and one size; a caption the face makes wider
    // than its designed place widens its label rightwards, just enough, instead of shrinking.
    void labelsShareOneFontAndKeepTheirCaptionsWhole() {
        QCOMPARE(Control_Panel->findChildren<QLabel*>().size(),
                 qsizetype(std::size(kDesignedLabels)));
        for (const TDesignedLabel& designed : kDesignedLabels) {
            auto* label = Control_Panel->findChild<QLabel*>(QString::fromLatin1(designed.name));
            QVERIFY2(label != nullptr, designed.name);
            QCOMPARE(label->text(), QString::fromLatin1(designed.caption));
            QCOMPARE(label->font().pixelSize(), 15);
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
            const int caption = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QCOMPARE(label->geometry().topLeft(), designed.place.topLeft());
            QCOMPARE(label->height(), designed.place.height());
            QCOMPARE(label->width(), std::max(designed.place.width(), caption));
        }
        // These two are the ones the face does not fit.
        QVERIFY(Control_Panel->StaticText11->width() > 75);
        QVERIFY(Control_Panel->StaticText12->width() > 86);
    }

    // The face that stands in for the original is, of the faces installed, the one whose caption
    // widths come closest to the original's.
    void theLabelFaceIsTheClosestInstalledToTheOriginal() {
        const auto error = [](const QFont& face) {
            QFont font = face;
            font.setPixelSize(15);
            const QFontMetrics metrics(font);
            double sum = 0;
            for (const TDesignedLabel& designed : kDesignedLabels) {
                const int d = metrics.horizontalAdvance(QString::fromLatin1(designed.caption)) -
                              designed.place.width();
                sum += double(d) * d;
            }
            return sum;
        };
        const double chosen = error(Control_Panel->StaticText1->font());
        QStringList families;
        for (QString family : QFontDatabase::families()) {
            if (QFontDatabase::isFixedPitch(family)) continue;
            // "Nimbus Sans [urw]": the family as an application asks for it.
            family = family.section(QStringLiteral(" ["), 0, 0);
            if (!families.contains(family)) families << family;
        }
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
        for (const QString& family : families) {
            QVERIFY2(chosen <= error(QFont(family)), qPrintable(family));
        }
    }

    void otherControlsAreSetUp() {
        QVERIFY(!Control_Panel->EditY2->isEnabled());
        QVERIFY(Control_Panel->RadioRotZ->isChecked());
        QVERIFY(!Control_Panel->RadioRotX->isChecked() && !Control_Panel->RadioRotY->isChecked());
        QSlider* bar = Control_Panel->TrackBar1;
        QCOMPARE(bar->orientation(), Qt::Vertical);
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(bar->tickPosition(), QSlider::TicksRight);
        QCOMPARE(bar->tickInterval(), 1);
        QVERIFY(bar->invertedAppearance()); // 1 at the top, beside "max"
        QCOMPARE(bar->geometry(), QRect(289, 26, 32, 127));
        QVERIFY(Control_Panel->Timer1->isActive());
        QCOMPARE(Control_Panel->Timer1->interval(), 1000);
        QCOMPARE(Control_Panel->focusWidget(), Control_Panel->Start_Button);
    }

    void tabVisitsTheFieldsInOrder() {
        QVERIFY(Activate(Control_Panel));
        Control_Panel->Start_Button->setFocus(Qt::TabFocusReason);
        const QStringList expected = {"EditA1",    "EditA2",  "EditA3",    "EditB1",
                                      "EditB2",    "EditB3",  "EditAlfa",  "EditBeta",
                                      "EditX1",    "EditX2",  "EditY1",    "Exit_Button",
                                      "RadioRotZ", "Button1", "TrackBar1", "Start_Button"};
        QStringList visited;
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // EditY2 takes no focus; of the radio group only the checked button is a tab stop.
        QCOMPARE(visited, expected);

        // Choosing another axis moves the group's tab stop to it.
        QTest::mouseClick(Control_Panel->RadioRotX, Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(Control_Panel->RadioRotX->isChecked());
        QVERIFY(!Control_Panel->RadioRotZ->isChecked());
        Control_Panel->Exit_Button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Control_Panel->Exit_Button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control_Panel->RadioRotX);
    }

    void leavingABoundRecomputesTheUpperBound_data() {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("x2");
        QTest::addColumn<QString>("y1");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("x2 = 10") << "-7"
                                 << "10"
                                 << "-7"
                                 << "10.00" << 10.0;
        QTest::newRow("x1 cleared") << ""
                                    << "7"
                                    << "-7"
                                    << "0.00" << 0.0;
        QTest::newRow("0.015 wide") << "0"
                                    << "0.015"
                                    << "0"
                                    << "0.02" << 0.015;
        QTest::newRow("mirrored") << "7"
                                  << "-7"
                                  << "0"
                                  << "-14.00" << -14.0;
        QTest::newRow("text no number") << "abc"
                                        << "1,5"
                                        << "-7 "
                                        << "-6.00" << -6.0;
    }

    void leavingABoundRecomputesTheUpperBound() {
        QFETCH(QString, x1);
        QFETCH(QString, x2);
        QFETCH(QString, y1);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        Type(Control_Panel->EditX1, x1);
        Type(Control_Panel->EditX2, x2);
        Type(Control_Panel->EditY1, y1);
        Leave(Control_Panel->EditX2);
        QCOMPARE(Control_Panel->EditY2->text(), shown);
        QCOMPARE(Draw3D->Y2, stored);
        QVERIFY(Control_Panel->EditY2->isVisible());
        QVERIFY(app.faults.isEmpty());
    }

    void theUpperBoundShowsTheStartOfItsText() {
        Type(Control_Panel->EditY1, QStringLiteral("-124.5"));
        Leave(Control_Panel->EditY1);
        QLineEdit* field = Control_Panel->EditY2;
        QCOMPARE(field->text(), QStringLiteral("-110.50"));
        QCOMPARE(field->cursorPosition(), 0);
        // Two fields like it, one scrolled to the start of the text and one to its end: the text is
        // wider than the field, and the field shows its start, minus sign included.
        const auto twin = [&](int cursor) {
            QLineEdit edit(field->text(), Control_Panel);
            edit.setGeometry(field->geometry());
            edit.setEnabled(false);
            edit.setCursorPosition(cursor);
            return edit.grab().toImage();
        };
        const QImage fromStart = twin(0);
        QVERIFY(fromStart != twin(int(field->text().size())));
        QCOMPARE(field->grab().toImage(), fromStart);
    }

    void everyBoundRecomputesEvenWithoutAChange() {
        for (QLineEdit* bound :
             {Control_Panel->EditX1, Control_Panel->EditX2, Control_Panel->EditY1}) {
            Control_Panel->EditY2->setText(QStringLiteral("stale"));
            Draw3D->X2 = 99;
            Leave(bound);
            QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("7.00"));
            QCOMPARE(Draw3D->X2, 7.0);
        }
    }

    void switchingWindowsDoesNotLeaveTheField() {
        QVERIFY(Activate(Control_Panel));
        Control_Panel->EditX2->setFocus(Qt::MouseFocusReason);
        Type(Control_Panel->EditX2, QStringLiteral("10"));
        QVERIFY(Activate(Draw3D));
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("7"));
        // Back in the panel, the field still has the focus; leaving it now counts.
        QVERIFY(Activate(Control_Panel));
        QVERIFY(Control_Panel->EditX2->hasFocus());
        QTest::keyClick(Control_Panel->EditX2, Qt::Key_Tab);
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("10.00"));
    }

    void clickingSettingLeavesTheFieldFirst() {
        QVERIFY(Activate(Control_Panel));
        Control_Panel->EditX2->setFocus(Qt::MouseFocusReason);
        Type(Control_Panel->EditX2, QStringLiteral("10"));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("10.00"));
        // Setting read the recomputed text: the window runs from -7 to 10 both ways.
        QCOMPARE(Draw3D->X2, 10.0);
        QCOMPARE(Draw3D->Y2, 10.0);
        QCOMPARE(Draw3D->ScaleX, 500.0 / 17.0);
        QCOMPARE(Draw3D->ScaleY, 500.0 / 17.0);
    }

    void settingReadsTheUpperBoundAsShown() {
        Type(Control_Panel->EditX1, QStringLiteral("0"));
        Type(Control_Panel->EditX2, QStringLiteral("0.015"));
        Type(Control_Panel->EditY1, QStringLiteral("0"));
        Leave(Control_Panel->EditX2);
        QCOMPARE(Draw3D->Y2, 0.015);
        Control_Panel->SettingCP(nullptr);
        // Two decimals, as the field shows it, not the computed value.
        QCOMPARE(Draw3D->Y2, 0.02);
        QCOMPARE(Draw3D->X2, 0.015);
        QCOMPARE(Draw3D->ScaleY, 500 / 0.02);
        QVERIFY(app.faults.isEmpty());
    }

    void settingDrawsTheDefaultScene() {
        TPaintWatch paints(Draw3D->Image);
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        QVERIFY(app.faults.isEmpty());
        QVERIFY(SameBytes(Draw3D->Surface, DefaultPicture()));
        QCOMPARE(paints.count, 1);
        QCOMPARE(Alfa, 30.0);
        QCOMPARE(Beta, 35.0);
        QCOMPARE(Draw3D->A, (TVector4{3, -3, -5, 0}));
        QCOMPARE(Draw3D->B, (TVector4{3, 3, 5, 0}));
        // 0.8 held to extended precision: 0.8 * 7 in doubles would be one unit above 5.6.
        QCOMPARE(Draw3D->Work1, (TVector4{5.6, 0, 0, 0}));
        QCOMPARE(Draw3D->Work2, (TVector4{0, 5.6, 0, 0}));
        QCOMPARE(Draw3D->Work3, (TVector4{0, 0, 5.6, 0}));
        QCOMPARE(Draw3D->Y2, 7.0); // from the initial text of EditY2
    }

    void theWindowShowsTheSurfaceUnscaled() {
        Control_Panel->SettingCP(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Draw3D));
        const QImage shown = Draw3D->grab().toImage();
        // Surface pixel (c, r) stands at window pixel (c + 1, r + 1); column and row 499 are cut
        // off.
        for (TPixel p : {TPixel{104, 419}, TPixel{289, 188}, TPixel{250, 250}, TPixel{0, 0},
                         TPixel{498, 498}, TPixel{150, 349}}) {
            const TRgb expected = PixelAt(Draw3D->Surface, p.x, p.y);
            const QColor actual = shown.pixelColor(p.x + 1, p.y + 1);
            QCOMPARE(actual.red(), int(expected[0]));
            QCOMPARE(actual.green(), int(expected[1]));
            QCOMPARE(actual.blue(), int(expected[2]));
        }
        QCOMPARE(shown.pixelColor(105, 420), QColor(255, 0, 0));
    }

    void settingTwiceGivesTheSamePicture() {
        Control_Panel->SettingCP(nullptr);
        TPixelSurface first = Draw3D->Surface;
        Draw3D->A = {1, 2, 3, 0}; // as an animation would have moved it
        Control_Panel->SettingCP(nullptr);
        QVERIFY(SameBytes(Draw3D->Surface, first));
    }

    void textThatIsNoNumberIsTakenSilently() {
        Type(Control_Panel->EditA1, QStringLiteral("1,5"));
        Type(Control_Panel->EditA2, QStringLiteral("abc"));
        Type(Control_Panel->EditA3, QStringLiteral("-7 "));
        Control_Panel->SettingCP(nullptr);
        QVERIFY(app.faults.isEmpty());
        QCOMPARE(Draw3D->A, (TVector4{1, 0, -7, 0}));
        QCOMPARE(Control_Panel->EditA1->text(), QStringLiteral("1,5"));
    }

    void equalBoundsFaultAndKeepThePicture() {
        Control_Panel->SettingCP(nullptr);
        const TPixelSurface before = Draw3D->Surface;
        TPaintWatch paints(Draw3D->Image);
        Type(Control_Panel->EditX2, QStringLiteral("-7"));
        Type(Control_Panel->EditA1, QStringLiteral("4"));
        Control_Panel->SettingCP(nullptr);
        QCOMPARE(app.faults, QStringList{"Floating point division by zero."});
        QVERIFY(SameBytes(Draw3D->Surface, before));
        QCOMPARE(paints.count, 0);
        // Fields read before the fault hold their new values.
        QCOMPARE(Draw3D->X2, -7.0);
        QCOMPARE(Draw3D->A.x, 4.0);
        QCOMPARE(Draw3D->ScaleX, 500.0 / 14.0);
    }

    void aZeroAngleLeavesTheSurfaceWhite_data() {
        QTest::addColumn<QString>("alfa");
        QTest::addColumn<QString>("beta");
        QTest::newRow("vertical 0") << "30"
                                    << "0";
        QTest::newRow("horizontal 0") << "0"
                                      << "35";
        QTest::newRow("horizontal -0") << "-0"
                                       << "35";
    }

    void aZeroAngleLeavesTheSurfaceWhite() {
        QFETCH(QString, alfa);
        QFETCH(QString, beta);
        Control_Panel->SettingCP(nullptr);
        const TScreenPoint projX = Draw3D->ProjX, projY = Draw3D->ProjY, projZ = Draw3D->ProjZ;
        TPaintWatch paints(Draw3D->Image);
        Type(Control_Panel->EditAlfa, alfa);
        Type(Control_Panel->EditBeta, beta);
        Control_Panel->SettingCP(nullptr);
        QCOMPARE(app.faults, QStringList{"Floating point division by zero."});
        QVERIFY(AllWhite(Draw3D->Surface));
        QCOMPARE(paints.count, 0);
        QCOMPARE(Draw3D->ProjX, projX);
        QCOMPARE(Draw3D->ProjY, projY);
        QCOMPARE(Draw3D->ProjZ, projZ);
    }

    void anOverflowingBoundKeepsItsOldValue() {
        Type(Control_Panel->EditX2, QStringLiteral("1e400"));
        Leave(Control_Panel->EditX2);
        QCOMPARE(app.faults, QStringList{"Floating point overflow."});
        QCOMPARE(Draw3D->X1, -7.0); // read before the fault
        QCOMPARE(Draw3D->X2, 0.0);
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("7"));
    }

    void anUpperBoundBeyondTheRangeKeepsItsText() {
        Type(Control_Panel->EditX1, QStringLiteral("-1e308"));
        Type(Control_Panel->EditX2, QStringLiteral("1.7e308"));
        Leave(Control_Panel->EditY1);
        QCOMPARE(app.faults, QStringList{"Floating point overflow."});
        QCOMPARE(Draw3D->X2, 1.7e308);
        QCOMPARE(Draw3D->Y2, 0.0);
        QCOMPARE(Control_Panel->EditY2->text(), QStringLiteral("7"));
    }

    void aPixelBeyond32BitsStopsTheDrawing() {
        Type(Control_Panel->EditB1, QStringLiteral("1e12"));
        TPaintWatch paints(Draw3D->Image);
        Control_Panel->SettingCP(nullptr);
        QCOMPARE(app.faults, QStringList{"Invalid floating point operation."});
        QCOMPARE(paints.count, 0);
        // The axes were drawn before the segment failed; the segment was not.
        TPixelSurface axesOnly;
        axesOnly.Reset(500, 500);
        for (TPixel end : {TPixel{150, 349}, TPixel{423, 307}, TPixel{250, 86}}) {
            DrawLine(axesOnly, {250, 250}, end, 0, 0, 255);
        }
        QVERIFY(SameBytes(Draw3D->Surface, axesOnly));
    }
};

HYPERBOLOID_WIDGET_TEST(TestControlPanel, TTestApplication::Widgets)
#include "tst_controlpanel.moc"

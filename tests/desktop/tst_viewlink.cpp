// A view's link on the desktop: opening one fills the fields and draws exactly what typing the
// same texts and pressing Setting (and Start) draws; a link whose values would fault opens no
// box; and "Copy link" in the picture's menu puts the link of the fields on the clipboard, which
// opens the same view again.
#include "appfixture.h"
#include "panellink.h"
#include "widgettest.h"

#include <QAction>
#include <QClipboard>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

QLineEdit* Field(const QString& name) {
    return Control_Panel->findChild<QLineEdit*>(name);
}

// Every field's text, by name.
QMap<QString, QString> FieldTexts() {
    QMap<QString, QString> texts;
    for (QLineEdit* field : Control_Panel->findChildren<QLineEdit*>()) {
        texts[field->objectName()] = field->text();
    }
    return texts;
}

struct TPicture {
    TPixelSurface surface;
    QMap<QString, QString> fields;
    double alfa, beta;
};

TPicture Now() {
    TPixelSurface copy;
    copy.Reset(Draw3D->Surface.Width(), Draw3D->Surface.Height());
    for (int r = 0; r < copy.Height(); ++r) {
        std::copy(Draw3D->Surface.Row(r), Draw3D->Surface.Row(r) + copy.Stride(), copy.Row(r));
    }
    return {std::move(copy), FieldTexts(), Alfa, Beta};
}

QAction* MenuAction(const QString& text) {
    for (QAction* action : Draw3D->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

} // namespace

class TestViewLink : public TWindowsTest {
    Q_OBJECT

    // Types the text into the field as a user does, and leaves it with Tab.
    void TypeAndLeave(const QString& name, const QString& text) {
        QLineEdit* field = Field(name);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void Restart() {
        app.TearDown();
        app.SetUp();
        QVERIFY(Activate(Control_Panel));
    }

  private slots:
    // The link, and the fields a user types to the same effect.
    void aLinkDrawsWhatTypingAndSettingDraw_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("typed"); // name, text, name, text, ...
        QTest::addColumn<QString>("radio");
        QTest::newRow("every field")
            << "A=2,-4,-6&B=1,5,3&view=60,25&x=-9,8&y=-6&axis=x"
            << QStringList{"EditA1", "2",  "EditA2", "-4", "EditA3",   "-6", "EditB1",   "1",
                           "EditB2", "5",  "EditB3", "3",  "EditAlfa", "60", "EditBeta", "25",
                           "EditX1", "-9", "EditX2", "8",  "EditY1",   "-6"}
            << "RadioRotX";
        QTest::newRow("texts that are no numbers")
            << "A=1%2C5,abc,-7%20&view=%2045"
            << QStringList{"EditA1", "1,5", "EditA2", "abc", "EditA3", "-7 ", "EditAlfa", " 45"}
            << "RadioRotZ";
        // Repeated keys (the last counts), unknown ones, empty parts, a broken escape, a long
        // value cut to the field's 40 characters.
        QTest::newRow("a hostile mix")
            << "lang=de&A=4&A=2,%zz,&x=-10&zz=1&view=45&axis=q&x=-9,9&&y=-9." + QString(300, '0') +
                   "&axis=y"
            << QStringList{"EditA1",   "2",
                           "EditA2",   "%zz",
                           "EditA3",   "",
                           "EditAlfa", "45",
                           "EditX1",   "-9",
                           "EditX2",   "9",
                           "EditY1",   "-9." + QString(37, '0')}
            << "RadioRotY";
    }

    void aLinkDrawsWhatTypingAndSettingDraw() {
        QFETCH(QString, link);
        QFETCH(QStringList, typed);
        QFETCH(QString, radio);
        OpenPanelLink(*Control_Panel, link.toStdString());
        const TPicture opened = Now();
        QCOMPARE(app.faults, QStringList());
        QVERIFY(Control_Panel->findChild<QRadioButton*>(radio)->isChecked());

        Restart();
        for (qsizetype k = 0; k < typed.size(); k += 2) TypeAndLeave(typed[k], typed[k + 1]);
        // The upper y bound follows, as after a bound is left.
        TypeAndLeave(QStringLiteral("EditX1"), Field(QStringLiteral("EditX1"))->text());
        QTest::mouseClick(Control_Panel->findChild<QRadioButton*>(radio), Qt::LeftButton, {},
                          QPoint(6, 7));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        const TPicture typedPicture = Now();
        QCOMPARE(opened.fields, typedPicture.fields);
        QCOMPARE(opened.alfa, typedPicture.alfa);
        QCOMPARE(opened.beta, typedPicture.beta);
        QVERIFY(!AllWhite(opened.surface));
        QVERIFY(SameBytes(opened.surface, typedPicture.surface));
        QVERIFY(app.faults.isEmpty());
    }

    // Start, asked for, runs as a click on Start does, from the event loop.
    void aLinkAskingForStartRunsAsAClickedStart() {
        TPaintWatch paints(Draw3D->Image);
        int deepest = 0;
        paints.afterPaint = [&](int) { deepest = std::max(deepest, Control_Panel->RunningRuns()); };
        OpenPanelLink(*Control_Panel, "view=50,20&axis=y&start");
        QCOMPARE(Control_Panel->RunningRuns(), 0); // not inside the opening
        // The run goes on inside the wait's event loop, and ends there.
        QTRY_VERIFY_WITH_TIMEOUT(deepest == 1 && Control_Panel->RunningRuns() == 0, 60000);
        const TPicture opened = Now();

        Restart();
        TypeAndLeave(QStringLiteral("EditAlfa"), QStringLiteral("50"));
        TypeAndLeave(QStringLiteral("EditBeta"), QStringLiteral("20"));
        TypeAndLeave(QStringLiteral("EditX1"), QStringLiteral("-7"));
        QTest::mouseClick(Control_Panel->RadioRotY, Qt::LeftButton, {}, QPoint(6, 7));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        Control_Panel->Hyperboloid(Control_Panel->Start_Button);
        QVERIFY(SameBytes(opened.surface, Now().surface));
    }

    // Values that would fault: the fields show them, nothing is pressed, no box opens; a
    // Setting pressed then shows the fault as for typed values.
    void aLinkThatWouldFaultOpensNoBox_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("equal bounds") << "x=2,2&start"
                                      << "EditX2"
                                      << "2"
                                      << "Floating point division by zero.";
        QTest::newRow("a vertical angle of 0") << "view=30,0&start"
                                               << "EditBeta"
                                               << "0"
                                               << "Floating point division by zero.";
        QTest::newRow("an overflowing bound") << "x=1e400"
                                              << "EditX1"
                                              << "1e400"
                                              << "Floating point overflow.";
        QTest::newRow("a pixel beyond 32 bits") << "A=1e300,0,0"
                                                << "EditA1"
                                                << "1e300"
                                                << "Invalid floating point operation.";
    }

    void aLinkThatWouldFaultOpensNoBox() {
        QFETCH(QString, link);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        OpenPanelLink(*Control_Panel, link.toStdString());
        QVERIFY(EventsPostedSoFarHandled()); // a Start it wrongly asked for would have begun
        QCOMPARE(Control_Panel->RunningRuns(), 0);
        QCOMPARE(app.faults, QStringList());
        QCOMPARE(Field(field)->text(), text);
        QVERIFY(AllWhite(Draw3D->Surface));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        QCOMPARE(app.faults, QStringList{fault});
    }

    // The menu's entry writes the fields as typed and the axis; the link opens the same view in
    // a program started afresh.
    void copyLinkOpensTheSameView() {
        QVERIFY(Activate(Control_Panel));
        TypeAndLeave(QStringLiteral("EditA1"), QStringLiteral("1,5"));
        TypeAndLeave(QStringLiteral("EditB3"), QStringLiteral("2.5E-1"));
        TypeAndLeave(QStringLiteral("EditAlfa"), QStringLiteral("-40"));
        TypeAndLeave(QStringLiteral("EditX2"), QStringLiteral("9"));
        QTest::mouseClick(Control_Panel->RadioRotX, Qt::LeftButton, {}, QPoint(6, 7));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        const TPicture typed = Now();
        QAction* copy = MenuAction(QStringLiteral("Copy link"));
        QVERIFY(copy != nullptr);
        copy->trigger();
        const QString link = QGuiApplication::clipboard()->text();
        QCOMPARE(link, QStringLiteral("A=1%2C5,-3,-5&B=3,3,2.5E-1&view=-40,35&x=-7,9&y=-7&axis=x"));

        Restart();
        OpenPanelLink(*Control_Panel, link.toStdString());
        const TPicture opened = Now();
        QCOMPARE(opened.fields, typed.fields);
        QVERIFY(SameBytes(opened.surface, typed.surface));
        QVERIFY(Control_Panel->RadioRotX->isChecked());
    }

    // The runs since the last Setting and the speed travel with the link: opened afresh, it
    // makes them one after another at that speed and draws the same picture.
    void copyLinkCarriesTheRunsAndTheSpeed() {
        QVERIFY(Activate(Control_Panel));
        TypeAndLeave(QStringLiteral("EditA1"), QStringLiteral("1"));
        TypeAndLeave(QStringLiteral("EditBeta"), QStringLiteral("25"));
        QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        Control_Panel->Hyperboloid(Control_Panel->Start_Button); // about z, the one checked
        QTest::mouseClick(Control_Panel->RadioRotX, Qt::LeftButton, {}, QPoint(6, 7));
        Control_Panel->Hyperboloid(Control_Panel->Start_Button);
        const TPicture sent = Now();
        Control_Panel->TrackBar1->setValue(2);
        QAction* copy = MenuAction(QStringLiteral("Copy link"));
        QVERIFY(copy != nullptr);
        copy->trigger();
        const QString link = QGuiApplication::clipboard()->text();
        QCOMPARE(link,
                 QStringLiteral("A=1,-3,-5&B=3,3,5&view=30,25&x=-7,7&y=-7&axis=x&speed=2&runs=zx"));

        Restart();
        QCOMPARE(Control_Panel->TrackBar1->value(), 1);
        OpenPanelLink(*Control_Panel, link.toStdString());
        QCOMPARE(Control_Panel->TrackBar1->value(), 2);
        // The fastest pace again, which changes no pixel and keeps the test short.
        Control_Panel->TrackBar1->setValue(1);
        // A link copied during the first run carries the one still to come too.
        QString during;
        TPaintWatch paints(Draw3D->Image);
        paints.afterPaint = [&](int) {
            if (during.isEmpty() && Control_Panel->RunningRuns() == 1) {
                during = QString::fromStdString(PanelLink(*Control_Panel));
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            Control_Panel->Runs().size() == 2 && Control_Panel->RunningRuns() == 0, 60000);
        QCOMPARE(during,
                 QString(link).replace(QStringLiteral("speed=2"), QStringLiteral("speed=1")));
        const TPicture opened = Now();
        QCOMPARE(opened.fields, sent.fields);
        QVERIFY(SameBytes(opened.surface, sent.surface));
        QVERIFY(Control_Panel->RadioRotX->isChecked());
        QCOMPARE(app.faults, QStringList());
    }
};

HYPERBOLOID_WIDGET_TEST(TestViewLink, TTestApplication::Widgets)
#include "tst_viewlink.moc"

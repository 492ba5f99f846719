// What a screen reader gets for each control: read back through Qt's accessibility interfaces,
// as an assistive tool would.
#include "appfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <map>

namespace {

// The widget a row of the table means: a control of the panel by its object name, or one of the
// view window's parts.
QWidget* Lookup(const QString& key) {
    if (key == QLatin1String("Control_Panel")) return Control_Panel;
    if (key == QLatin1String("Draw3D")) return Draw3D;
    if (key == QLatin1String("Draw3D.Panel")) return Draw3D->Panel;
    if (key == QLatin1String("Draw3D.Image")) return Draw3D->Image;
    return Control_Panel->findChild<QWidget*>(key, Qt::FindDirectChildrenOnly);
}

QString Read(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(which) : QStringLiteral("<no interface>");
}

// Every widget a user can meet: both windows and whatever is visible inside them.
QList<QWidget*> VisibleWidgets() {
    QList<QWidget*> all;
    for (QWidget* window : {static_cast<QWidget*>(Control_Panel), static_cast<QWidget*>(Draw3D)}) {
        all << window;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisibleTo(window)) all << child;
        }
    }
    return all;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    TAppFixture app;

  private slots:
    void init() { app.SetUp(); }
    void cleanup() { app.TearDown(); }

    void nameAndDescription_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        auto row = [](const char* key, const char* name, const char* description) {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(name)
                               << QString::fromLatin1(description);
        };
        row("Control_Panel", "Control panel",
            "The segment's end points, the viewing angles, the world window, the axis of "
            "rotation and the speed");
        row("StaticText4", "Line", "Heading of the segment's two end points");
        row("StaticText1", "Point A", "The three fields to the right hold x, y and z of A");
        row("EditA1", "A, x coordinate", "x coordinate of the segment's first end point");
        row("EditA2", "A, y coordinate", "y coordinate of the segment's first end point");
        row("EditA3", "A, z coordinate", "z coordinate of the segment's first end point");
        row("StaticText3", "Point B", "The three fields to the right hold x, y and z of B");
        row("EditB1", "B, x coordinate", "x coordinate of the segment's second end point");
        row("EditB2", "B, y coordinate", "y coordinate of the segment's second end point");
        row("EditB3", "B, z coordinate", "z coordinate of the segment's second end point");
        row("StaticText10", "View", "Heading of the two viewing angles");
        row("StaticText11", "Horizontal angle", "Label of the horizontal viewing angle");
        row("EditAlfa", "Horizontal viewing angle, degrees",
            "Direction of view, turned from the x axis towards the y axis");
        row("StaticText12", "Vertical angle", "Label of the vertical viewing angle");
        row("EditBeta", "Vertical viewing angle, degrees",
            "Height of the view above the x y plane");
        row("StaticText14", "Scale", "Heading of the bounds of the world window");
        row("StaticText15", "x bounds", "The two fields to the right hold the x bounds");
        row("EditX1", "Lower x bound", "x at the left edge of the picture");
        row("EditX2", "Upper x bound", "x at the right edge of the picture");
        row("StaticText16", "y bounds", "The two fields to the right hold the y bounds");
        row("EditY1", "Lower y bound", "y at the bottom edge of the picture");
        row("EditY2", "Upper y bound, computed",
            "y at the top edge of the picture; not editable, it follows from the other bounds and "
            "the picture's shape when you leave one of them");
        row("RadioRotX", "Rotate about the x axis", "Start turns the segment about x");
        row("RadioRotY", "Rotate about the y axis", "Start turns the segment about y");
        row("RadioRotZ", "Rotate about the z axis", "Start turns the segment about z");
        row("StaticText23", "Speed", "Heading of the speed bar");
        row("StaticText24", "Fastest", "The top end of the speed bar");
        row("StaticText25", "Slowest", "The bottom end of the speed bar");
        row("TrackBar1", "Speed, 1 fastest, 10 slowest",
            "Time between two steps of the turn: the position times 20 milliseconds");
        row("Button1", "Setting",
            "Reads the fields, clears the picture and draws the axes and the segment");
        row("Start_Button", "Start",
            "Turns the segment once about the chosen axis in 80 steps, drawing every position "
            "over the picture");
        row("Exit_Button", "Exit", "Ends the program");
        row("Draw3D", "Rotational Hyperboloid", "The view window; it holds the picture");
        row("Draw3D.Panel", "Picture frame", "The raised frame around the picture");
        row("Draw3D.Image", "Picture of the hyperboloid",
            "The coordinate axes in blue and every position of the segment in red, in a parallel "
            "projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show "
            "the control panel. Drag it or use the arrow keys to turn the view; the wheel, + and - "
            "zoom.");
    }

    void nameAndDescription() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = Lookup(key);
        QVERIFY2(widget != nullptr, qPrintable(key));
        QCOMPARE(Read(widget, QAccessible::Name), name);
        QCOMPARE(Read(widget, QAccessible::Description), description);
    }

    // A control added to either window without a description shows up here.
    void everyVisibleWidgetIsNamedAndDescribed() {
        for (QWidget* widget : VisibleWidgets()) {
            const QString who = widget->objectName() + QLatin1Char(' ') +
                                QString::fromLatin1(widget->metaObject()->className());
            QVERIFY2(!Read(widget, QAccessible::Name).isEmpty(), qPrintable(who));
            QVERIFY2(!Read(widget, QAccessible::Description).isEmpty(), qPrintable(who));
        }
    }

    // A listener must be able to tell any two of them apart by name alone.
    void namesAreDistinct() {
        std::map<QString, QString> owner;
        for (QWidget* widget : VisibleWidgets()) {
            const QString name = Read(widget, QAccessible::Name);
            const auto [it, fresh] = owner.emplace(name, widget->objectName());
            QVERIFY2(fresh, qPrintable(name + QStringLiteral(": ") + it->second +
                                       QStringLiteral(" and ") + widget->objectName()));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// What a screen reader gets for each control: read back through Qt's accessibility interfaces,
// as an assistive tool would.
#include "appfixture.h"
#include "paneltable.h"
#include "widgettest.h"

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

class TestAccessibility : public TWindowsTest {
    Q_OBJECT

  private slots:
    void nameAndDescription_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        auto row = [](const char* key, const char* name, const char* description) {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(name)
                               << QString::fromLatin1(description);
        };
        // The panel's, as its table gives them (the tests run in English).
        row("Control_Panel", scene::kPanelAccessibleName, scene::kPanelAccessibleDescription);
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            row(control.name, control.accessibleName, control.accessibleDescription);
        }
        // The view window's own.
        row("Draw3D", "Rotational Hyperboloid", "The view window; it holds the picture");
        row("Draw3D.Panel", "Picture frame", "The raised frame around the picture");
        row("Draw3D.Image", "Picture of the hyperboloid",
            "The coordinate axes in blue and every position of the segment in red, in a parallel "
            "projection. The Menu key or Shift+F10 opens its menu: copy, save, copy a link, show "
            "the control panel, reset the view, full screen. Drag it or use the arrow keys to turn "
            "the view; the wheel, + and - zoom.");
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

HYPERBOLOID_WIDGET_TEST(TestAccessibility, TTestApplication::Widgets)
#include "tst_accessibility.moc"

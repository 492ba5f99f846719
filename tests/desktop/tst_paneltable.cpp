// The desktop's control panel against the panel table, which the web edition's page is generated
// from too: every control, and nothing else, with its row's kind, text, place, tab position,
// accessible name and description and bound, read back from the widgets as a user meets them.
#include "appfixture.h"
#include "panelcontrols.h"
#include "paneltable.h"
#include "widgettest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

// The class that shows the kind.
bool IsOfKind(QWidget* widget, scene::TControlKind kind) {
    switch (kind) {
    case scene::TControlKind::Button:
        return qobject_cast<QPushButton*>(widget) != nullptr;
    case scene::TControlKind::Edit:
        return qobject_cast<QLineEdit*>(widget) != nullptr;
    case scene::TControlKind::Label:
        return qobject_cast<QLabel*>(widget) != nullptr;
    case scene::TControlKind::Radio:
        return qobject_cast<QRadioButton*>(widget) != nullptr;
    case scene::TControlKind::TrackBar:
        return qobject_cast<QSlider*>(widget) != nullptr;
    }
    return false;
}

} // namespace

class TestPanelTable : public TWindowsTest {
    Q_OBJECT

  private slots:
    void everyControlIsItsRow_data() {
        QTest::addColumn<int>("row");
        for (std::size_t k = 0; k < scene::kPanelControls.size(); ++k) {
            QTest::newRow(scene::kPanelControls[k].name) << int(k);
        }
    }

    void everyControlIsItsRow() {
        QFETCH(int, row);
        const scene::TPanelControl& control = scene::kPanelControls[std::size_t(row)];
        auto* widget = Control_Panel->findChild<QWidget*>(QString::fromLatin1(control.name),
                                                          Qt::FindDirectChildrenOnly);
        QVERIFY(widget != nullptr);
        QVERIFY(IsOfKind(widget, control.kind));
        QCOMPARE(Shown(widget), QString::fromUtf8(control.text));

        const scene::TPanelPlace& place = control.place;
        QCOMPARE(widget->pos(), QPoint(place.left, place.top));
        QCOMPARE(widget->height(), place.height);
        // A label grows to its caption; every other control has its place exactly.
        if (control.kind == scene::TControlKind::Label) {
            QVERIFY(widget->width() >= place.width);
        } else {
            QCOMPARE(widget->width(), place.width);
        }

        QCOMPARE(ReadAccessible(widget, QAccessible::Name),
                 QString::fromUtf8(control.accessibleName));
        QCOMPARE(ReadAccessible(widget, QAccessible::Description),
                 QString::fromUtf8(control.accessibleDescription));
        QCOMPARE(widget->isEnabled(), control.enabled);

        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Qt's own bound where the table sets none.
            QCOMPARE(edit->maxLength(), control.maxLength > 0 ? control.maxLength : 32767);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QCOMPARE(radio->isChecked(), control.value != 0);
        }
        if (auto* bar = qobject_cast<QSlider*>(widget)) {
            QCOMPARE(bar->minimum(), control.minimum);
            QCOMPARE(bar->maximum(), control.maximum);
            QCOMPARE(bar->value(), control.value);
        }
    }

    // The table's controls are all there is, and the focus chain holds the tab stops in the
    // table's tab positions.
    void thePanelHoldsTheTableAndItsTabOrder() {
        QStringList made;
        for (QWidget* child :
             Control_Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            made << child->objectName();
        }
        QStringList rows;
        std::vector<std::pair<int, QString>> stops;
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            rows << QString::fromLatin1(control.name);
            if (control.tabStop) {
                stops.emplace_back(scene::TabPosition(control), QString::fromLatin1(control.name));
            }
        }
        QCOMPARE(made, rows); // made in the table's order
        std::sort(stops.begin(), stops.end());

        QStringList chain;
        QWidget* widget = Control_Panel->Start_Button;
        do {
            if (widget->parentWidget() == Control_Panel && widget->focusPolicy() != Qt::NoFocus &&
                !qobject_cast<QLabel*>(widget)) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != Control_Panel->Start_Button);
        QStringList expected;
        for (const auto& [tab, name] : stops) expected << name;
        QCOMPARE(chain, expected);
    }

    void thePanelWindowIsTheTables() {
        QCOMPARE(Control_Panel->windowTitle(), QString::fromUtf8(scene::kPanelTitle));
        QCOMPARE(ReadAccessible(Control_Panel, QAccessible::Name),
                 QString::fromUtf8(scene::kPanelAccessibleName));
        QCOMPARE(ReadAccessible(Control_Panel, QAccessible::Description),
                 QString::fromUtf8(scene::kPanelAccessibleDescription));
    }
};

HYPERBOLOID_WIDGET_TEST(TestPanelTable, TTestApplication::Widgets)
#include "tst_paneltable.moc"

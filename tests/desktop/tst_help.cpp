// The program explains itself: the tooltips of the panel's acting controls and of the picture,
// F1 and the picture menu's Help with the guide, About, and the key list the shortcuts are made
// from.
#include "appfixture.h"
#include "guidewindow.h"
#include "keylist.h"
#include "paneltable.h"
#include "programidentity.h"
#include "translations.h"
#include "uselanguage.h"
#include "widgettest.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include <set>

namespace {

QTextBrowser* TextWindow(const char* name) {
    return Draw3D->findChild<QTextBrowser*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// What hovering over `widget` shows, as Qt's tooltip; empty where it shows none.
QString Hover(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Every key of the list's rows of these uses, as Qt's portable text.
std::set<QString> ListedKeys(std::initializer_list<scene::TKeyUse> uses) {
    std::set<QString> keys;
    for (const scene::TKeyRow& row : scene::kKeyRows) {
        if (std::find(uses.begin(), uses.end(), row.use) == uses.end()) continue;
        for (const QString& key : QString::fromLatin1(row.keys).split(QStringLiteral(", "))) {
            // As Qt writes it back: "Escape" is "Esc".
            keys.insert(QKeySequence::fromString(key, QKeySequence::PortableText)
                            .toString(QKeySequence::PortableText));
        }
    }
    return keys;
}

} // namespace

class TestHelp : public TWindowsTest {
    Q_OBJECT

  private slots:
    void initTestCase() { SetProgramIdentity(); }

    // The buttons, the axis and the speed bar say what they do when hovered, in the words a
    // screen reader reads; the fields and the labels show nothing.
    void theActingControlsHaveTooltips() {
        QVERIFY(Activate(Control_Panel));
        int shown = 0;
        for (const scene::TPanelControl& control : scene::kPanelControls) {
            auto* widget = Control_Panel->findChild<QWidget*>(QLatin1String(control.name));
            QVERIFY(widget != nullptr);
            if (scene::HasTooltip(control)) {
                const QString tip = Hover(widget);
                QCOMPARE(tip, QString::fromUtf8(control.accessibleDescription));
                ++shown;
            } else {
                QVERIFY2(widget->toolTip().isEmpty(), control.name);
            }
        }
        QCOMPARE(shown, 7); // Setting, Start, Exit, three axes, the speed bar
    }

    void thePictureSaysHowToLookAround() {
        QVERIFY(Activate(Draw3D));
        QCOMPARE(Hover(Draw3D->Image),
                 QStringLiteral("Drag to turn, wheel to zoom, right-click for more"));
    }

    // F1 opens the guide from either window, a field with the focus included.
    void f1OpensTheGuide_data() {
        QTest::addColumn<bool>("fromPanel");
        QTest::newRow("in a field of the panel") << true;
        QTest::newRow("on the picture") << false;
    }

    void f1OpensTheGuide() {
        QFETCH(bool, fromPanel);
        QVERIFY(TextWindow("GuideWindow") == nullptr);
        QWidget* target = fromPanel ? static_cast<QWidget*>(Control_Panel->EditA1)
                                    : static_cast<QWidget*>(Draw3D->Image);
        QVERIFY(Activate(target->window()));
        target->setFocus();
        QTest::keyClick(target->window()->windowHandle(), Qt::Key_F1);
        QTextBrowser* guide = TextWindow("GuideWindow");
        QVERIFY(guide != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(guide->windowTitle(), QStringLiteral("Help"));
        const QString text = guide->toPlainText();
        for (const char* heading : {"Setting and Start", "The fields", "Axis and speed",
                                    "Looking around", "Copying, saving and sharing"}) {
            QVERIFY2(text.contains(QLatin1String(heading)), heading);
        }
        for (const scene::TKeyRow& row : scene::kKeyRows) {
            QVERIFY2(text.contains(QString::fromLatin1(row.keys)), row.keys);
            QVERIFY2(text.contains(QString::fromUtf8(row.what)), row.what);
        }
        // The upper y bound's rule, which a student would not guess.
        QVERIFY(text.contains(QStringLiteral("the upper y bound is computed when you leave")));
        // A second F1 shows the same window again rather than another.
        guide->close();
        QVERIFY(Activate(target->window()));
        QTest::keyClick(target->window()->windowHandle(), Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(Draw3D->findChildren<QTextBrowser*>(QStringLiteral("GuideWindow")).size(), 1);
    }

    // The menu's Help is the guide, About tells the version, the licence, the source and the
    // languages.
    void theMenuOpensHelpAndAbout() {
        QAction* help = MenuEntry(QStringLiteral("Help"));
        QVERIFY(help != nullptr);
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        help->trigger();
        QVERIFY(TextWindow("GuideWindow") != nullptr);
        QVERIFY(TextWindow("GuideWindow")->isVisible());

        QAction* about = MenuEntry(QStringLiteral("About"));
        QVERIFY(about != nullptr);
        about->trigger();
        QTextBrowser* window = TextWindow("AboutWindow");
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString text = window->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Rotational Hyperboloid ") +
                               QString::fromLatin1(kProgramVersion)),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("MIT licence")));
        QVERIFY(text.contains(QStringLiteral(HYPERBOLOID_SOURCE_URL)));
        QVERIFY(text.contains(QStringLiteral("Languages: English")));
    }

    // About names every language there is a catalogue of, as its speakers do.
    void aboutNamesTheLanguages() {
        const QStringList names = LanguageNames(kCatalogues);
        QCOMPARE(names.value(0), QStringLiteral("English"));
        for (const char* name : {"Deutsch", "español", "français", "italiano", "polski",
                                 "português do Brasil", "русский", "українська", "简体中文"}) {
            QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        }
        // And no other: one for each catalogue there is.
        QCOMPARE(names.size(), TTranslations::Catalogues(kCatalogues).size() + 1);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    // The view window's shortcuts are the key list's: none bound that the list (and so --help,
    // the guide and the manual) lacks, and none listed that is not bound.
    void theShortcutsAreTheKeyList() {
        std::set<QString> bound;
        for (const QAction* action : Draw3D->findChildren<QAction*>()) {
            for (const QKeySequence& keys : action->shortcuts()) {
                bound.insert(keys.toString(QKeySequence::PortableText));
            }
        }
        for (const QShortcut* shortcut : Draw3D->findChildren<QShortcut*>()) {
            bound.insert(shortcut->key().toString(QKeySequence::PortableText));
        }
        const std::set<QString> listed =
            ListedKeys({scene::TKeyUse::Shortcut, scene::TKeyUse::Everywhere});
        QCOMPARE(QStringList(bound.begin(), bound.end()),
                 QStringList(listed.begin(), listed.end()));
        QCOMPARE(listed.count(QStringLiteral("F1")), std::size_t(1));
    }
};

HYPERBOLOID_WIDGET_TEST(TestHelp, TTestApplication::Widgets)
#include "tst_help.moc"

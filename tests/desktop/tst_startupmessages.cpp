// What the program prints when Qt cannot open a window at start-up.
#include "startupmessages.h"
#include "widgettest.h"

#include <QtTest>

#include <vector>

namespace {

// Qt's own words for a failed platform plugin.
const QString kNoPlugin = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, offscreen, xcb.");
// Each row about a display holds this message after the failed connection, and none of their
// expected lines repeats it: one line naming the display is all that should be printed.
const TStartupMessage kXcbNotLoaded{
    QtWarningMsg, QStringLiteral("qt.qpa.plugin"),
    QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                   "found.")};

// An empty display leaves the text ending in a space, "could not connect to display ", while ":93"
// gives "could not connect to display :93". The rows with no name expect the colon directly after
// "display", so the trailing space must not reach the printed line.
TStartupMessage NoConnection(const QString& display) {
    return {QtWarningMsg, QStringLiteral("qt.qpa.xcb"),
            QStringLiteral("could not connect to display ") + display};
}

} // namespace

using TMessages = std::vector<TStartupMessage>;
// The macro specialises a Qt template, so it has to stand at global scope, which is why the
// unnamed namespace is closed before it and opened again after. Without it the type cannot be a
// column of test data.
Q_DECLARE_METATYPE(TMessages)
Q_DECLARE_METATYPE(TDisplayRequest)

namespace {

TDisplayRequest FromEnvironment(const QString& display) {
    return {display, false};
}

// True marks a display given by -display, which turns the expected hint from the "DISPLAY=:93"
// form to the "-display :99" form.
TDisplayRequest FromOption(const QString& display) {
    return {display, true};
}

} // namespace

class TestStartupMessages : public QObject {
    Q_OBJECT

  private slots:
    void failureLines_data() {
        QTest::addColumn<TMessages>("held");
        QTest::addColumn<TDisplayRequest>("display");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("DISPLAY not set")
            << TMessages{NoConnection(QString()), kXcbNotLoaded} << FromEnvironment(QString())
            << QStringList{"prog: could not connect to display: no display could be reached "
                           "(DISPLAY is not set)"};
        // QString("") is empty but not null, whereas the row above passes a null QString. That
        // difference alone separates "is empty" from "is not set", so isEmpty() by itself could
        // not tell the two rows apart.
        QTest::newRow("DISPLAY empty")
            << TMessages{NoConnection(QString()), kXcbNotLoaded} << FromEnvironment("")
            << QStringList{"prog: could not connect to display: no display could be reached "
                           "(DISPLAY is empty)"};
        QTest::newRow("no server on the display")
            << TMessages{NoConnection(":93"), kXcbNotLoaded} << FromEnvironment(":93")
            << QStringList{"prog: could not connect to display :93: no display could be reached "
                           "(is DISPLAY=:93 a running X server?)"};
        // -display overrides DISPLAY: the hint names the display that was asked for.
        QTest::newRow("no server on the display of -display")
            << TMessages{NoConnection(":99"), kXcbNotLoaded} << FromOption(":99")
            << QStringList{"prog: could not connect to display :99: no display could be reached "
                           "(is -display :99 a running X server?)"};
        QTest::newRow("-display empty")
            << TMessages{NoConnection(QString()), kXcbNotLoaded} << FromOption("")
            << QStringList{"prog: could not connect to display: no display could be reached "
                           "(-display is empty)"};
        // Not the display: Qt's reason and its list of platforms, line by line.
        QTest::newRow("unknown platform")
            << TMessages{{QtWarningMsg, "qt.qpa.plugin",
                          "Could not find the Qt platform plugin \"nosuch\" in \"\""}}
            << FromEnvironment(":0")
            << QStringList{"prog: Could not find the Qt platform plugin \"nosuch\" in \"\"",
                           "prog: This application failed to start because no Qt platform "
                           "plugin could be initialized. Reinstalling the application may fix "
                           "this problem.",
                           "prog: Available platform plugins are: minimal, offscreen, xcb."};
        // Only the critical message survives of the three. It does not speak of a failed
        // connection, so Qt's own text follows it, split at its line breaks, with the blank line
        // dropped and "prog: " before each line.
        QTest::newRow("debug and info left out")
            << TMessages{{QtDebugMsg, "qt.qpa.plugin", "looking in /usr/lib"},
                         {QtInfoMsg, "qt.qpa", "trying xcb"},
                         {QtCriticalMsg, "qt.qpa.xcb", "the X server lacks an extension"}}
            << FromEnvironment(":0")
            << QStringList{"prog: the X server lacks an extension",
                           "prog: This application failed to start because no Qt platform "
                           "plugin could be initialized. Reinstalling the application may fix "
                           "this problem.",
                           "prog: Available platform plugins are: minimal, offscreen, xcb."};
    }

    void failureLines() {
        QFETCH(TMessages, held);
        QFETCH(TDisplayRequest, display);
        QFETCH(QStringList, lines);
        QCOMPARE(StartupFailureLines(QStringLiteral("prog"), held, kNoPlugin, display), lines);
    }
};

HYPERBOLOID_WIDGET_TEST(TestStartupMessages, TTestApplication::Core)
#include "tst_startupmessages.moc"

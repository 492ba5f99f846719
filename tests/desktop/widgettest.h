// Every widget test class is in one program, so that the tests are compiled, moc'ed and linked
// once: `desktop_tests NAME [QtTest's arguments]` runs the class of tst_NAME.cpp, in a program of
// its own as a QtTest main would.
#pragma once

#include <QObject>

#include <functional>

enum class TTestApplication { Widgets, Core }; // QTEST_MAIN's and QTEST_GUILESS_MAIN's

// Registers the class of the source file `file` (tst_NAME.cpp) under NAME.
bool RegisterWidgetTest(const char* file, TTestApplication application,
                        std::function<QObject*()> make);

#define HYPERBOLOID_WIDGET_TEST(Class, application)                                                \
    namespace {                                                                                    \
    const bool registered##Class = RegisterWidgetTest(                                             \
        __FILE__, application, [] { return static_cast<QObject*>(new Class); });                   \
    }

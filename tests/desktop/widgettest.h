// Every widget test class is in one program, so that the tests are compiled, moc'ed and linked
// once: `desktop_tests NAME [QtTest's arguments]` runs the class registered as NAME, in a program
// of its own as a QtTest main would.
#pragma once

#include <QObject>

#include <functional>

enum class TTestApplication { Widgets, Core }; // QTEST_MAIN's and QTEST_GUILESS_MAIN's

bool RegisterWidgetTest(const char* name, TTestApplication application,
                        std::function<QObject*()> make);

#define HYPERBOLOID_WIDGET_TEST(Class, name, application)                                          \
    namespace {                                                                                    \
    const bool registered##Class =                                                                 \
        RegisterWidgetTest(name, application, [] { return static_cast<QObject*>(new Class); });    \
    }

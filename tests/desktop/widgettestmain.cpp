// The main of the widget tests: the test class named first, then QtTest's own arguments.
#include "widgettest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TEntry {
    TTestApplication application;
    std::function<QObject*()> make;
};

// Filled as the test sources' statics start, before main, in whatever order they start.
std::map<std::string, TEntry>& Registry() {
    static std::map<std::string, TEntry> registry;
    return registry;
}

} // namespace

bool RegisterWidgetTest(const char* file, TTestApplication application,
                        std::function<QObject*()> make) {
    std::string_view name = file;
    name.remove_prefix(name.find_last_of('/') + 1); // npos + 1: no folder
    name.remove_prefix(name.starts_with("tst_") ? 4 : 0);
    name.remove_suffix(name.ends_with(".cpp") ? 4 : 0);
    return Registry().emplace(name, TEntry{application, std::move(make)}).second;
}

int main(int argc, char** argv) {
    const auto found = argc > 1 ? Registry().find(argv[1]) : Registry().end();
    if (found == Registry().end()) {
        std::fprintf(stderr, "usage: %s TEST [QtTest's options]; the tests:", argv[0]);
        for (const auto& entry : Registry()) std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // QtTest sees the program's name and its own arguments, as under its own main.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    std::unique_ptr<QCoreApplication> application;
    if (found->second.application == TTestApplication::Widgets) {
        application = std::make_unique<QApplication>(count, arguments.data());
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    } else {
        application = std::make_unique<QCoreApplication>(count, arguments.data());
    }
    const std::unique_ptr<QObject> test(found->second.make());
    return QTest::qExec(test.get(), count, arguments.data());
}

// The command line: what the program answers, and what it hands on to Qt.
#include "commandline.h"
#include "programidentity.h"

#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    // Qt reads its options' values only from the next argument (and -style=STYLE); every form the
    // program takes reaches Qt as that one.
    void qtOptionsReachQtAsQtReadsThem_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("qtArguments");
        QTest::addColumn<QString>("display");
        const auto row = [](const char* name, QStringList arguments, QStringList qt,
                            QString display) {
            arguments.prepend(QStringLiteral("/usr/bin/hyperboloid"));
            qt.prepend(QStringLiteral("/usr/bin/hyperboloid"));
            QTest::newRow(name) << arguments << qt << display;
        };
        row("none", {}, {}, QString());
        row("-platform NAME", {"-platform", "offscreen"}, {"-platform", "offscreen"}, QString());
        row("--platform NAME", {"--platform", "offscreen"}, {"-platform", "offscreen"}, QString());
        row("--platform=NAME", {"--platform=offscreen"}, {"-platform", "offscreen"}, QString());
        row("-platform=NAME with options", {"-platform=offscreen:configfile=a=b.json"},
            {"-platform", "offscreen:configfile=a=b.json"}, QString());
        row("-display", {"-display", ":99"}, {"-display", ":99"}, ":99");
        row("--display=", {"--display=:99"}, {"-display", ":99"}, ":99");
        row("-display empty", {"-display", ""}, {"-display", ""}, "");
        row("the last -display", {"--display=:98", "-display", ":99"},
            {"-display", ":98", "-display", ":99"}, ":99");
        row("-style=", {"-style=fusion"}, {"-style", "fusion"}, QString());
        row("switches", {"--reverse", "-widgetcount"}, {"-reverse", "-widgetcount"}, QString());
        row("-session", {"-session", "1234_5678"}, {"-session", "1234_5678"}, QString());
    }

    void qtOptionsReachQtAsQtReadsThem() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, qtArguments);
        QFETCH(QString, display);
        const TCommandLine line = ReadCommandLine(arguments);
        QVERIFY(!line.exitCode.has_value());
        QVERIFY(line.output.isEmpty());
        QVERIFY(line.error.isEmpty());
        QCOMPARE(line.qtArguments, qtArguments);
        QCOMPARE(line.display, display);
        QCOMPARE(line.display.isNull(), display.isNull());
    }

    // Every mistake in one style: the program's name, a clause naming what was typed, and where
    // to look; nothing for Qt.
    void mistakesAreToldInOneStyle_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown long")
            << QStringList{"--frobnicate"} << "unknown option '--frobnicate'";
        QTest::newRow("unknown with a value")
            << QStringList{"--frobnicate=3"} << "unknown option '--frobnicate'";
        QTest::newRow("unknown short") << QStringList{"-x"} << "unknown option '-x'";
        QTest::newRow("an X11 option not taken")
            << QStringList{"-title", "t"} << "unknown option '-title'";
        QTest::newRow("missing value")
            << QStringList{"-platform"} << "missing value after '-platform'";
        QTest::newRow("value for a switch")
            << QStringList{"--reverse=yes"} << "unexpected value after '--reverse'";
        QTest::newRow("argument") << QStringList{"picture.png"}
                                  << "unexpected argument 'picture.png'";
        QTest::newRow("a view without its link")
            << QStringList{"--view"} << "missing value after '--view'";
    }

    void mistakesAreToldInOneStyle() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        arguments.prepend(QStringLiteral("hyperboloid"));
        const TCommandLine line = ReadCommandLine(arguments);
        QCOMPARE(line.exitCode, std::optional<int>(2));
        QCOMPARE(line.error, QStringLiteral("hyperboloid: %1\nTry 'hyperboloid --help' for more "
                                            "information.\n")
                                 .arg(message));
        QVERIFY(line.output.isEmpty());
        QVERIFY(line.qtArguments.isEmpty());
    }

    // The view's link in each form the option takes, the last one counting; never for Qt.
    void aViewIsTakenInEveryForm_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("view");
        const QString link = QStringLiteral("A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("--view LINK") << QStringList{"--view", link} << link;
        QTest::newRow("--view=LINK") << QStringList{"--view=" + link} << link;
        QTest::newRow("-view LINK") << QStringList{"-view", link} << link;
        QTest::newRow("an equals sign in the link")
            << QStringList{"--view=x=1,2&lang=de"} << QStringLiteral("x=1,2&lang=de");
        QTest::newRow("the last --view")
            << QStringList{"--view=x=1", "--view", "x=2"} << QStringLiteral("x=2");
        QTest::newRow("empty") << QStringList{"--view="} << QStringLiteral("");
        QTest::newRow("among Qt's options")
            << QStringList{"-platform", "offscreen", "--view", "-x"} << QStringLiteral("-x");
    }

    void aViewIsTakenInEveryForm() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, view);
        arguments.prepend(QStringLiteral("hyperboloid"));
        const TCommandLine line = ReadCommandLine(arguments);
        QVERIFY(!line.exitCode.has_value());
        QVERIFY(line.error.isEmpty());
        QCOMPARE(line.view, view);
        QCOMPARE(line.view.isNull(), view.isNull());
        QVERIFY(!line.qtArguments.join(QLatin1Char(' ')).contains(QStringLiteral("view")));
    }

    void helpAndVersionAnswerOnStandardOutput() {
        const TCommandLine help = ReadCommandLine({"hyperboloid", "--platform=xcb", "--help"});
        QCOMPARE(help.exitCode, std::optional<int>(0));
        QVERIFY(help.output.startsWith(QStringLiteral("Usage: hyperboloid [options]\n")));
        QVERIFY(help.output.contains(QStringLiteral("  --view <LINK>  ")));
        QVERIFY(help.error.isEmpty());
        const TCommandLine version = ReadCommandLine({"hyperboloid", "-v"});
        QCOMPARE(version.exitCode, std::optional<int>(0));
        QCOMPARE(version.output,
                 QStringLiteral("hyperboloid %1\n").arg(QString::fromLatin1(kProgramVersion)));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

// The command line: what the program answers, and what it hands on to Qt.
#include "commandline.h"
#include "programidentity.h"
#include "translations.h"
#include "uselanguage.h"
#include "widgettest.h"

#include <QtTest>

namespace {

// The columns a terminal gives the line: two for a wide character of the East Asian scripts.
qsizetype Columns(const QString& line) {
    qsizetype columns = 0;
    for (const char32_t c : line.toUcs4()) {
        columns += (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ? 2 : 1;
    }
    return columns;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    // Qt reads its options' values only from the next argument (and -style=STYLE); every form the
    // program takes reaches Qt as that one.
    void qtOptionsReachQtAsQtReadsThem_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("qtArguments");
        QTest::addColumn<QString>("display");
        // Both lists are taken by value and gain the program path: the parser expects it as the
        // first argument, as in argv, and must hand it on to Qt in the same place.
        const auto row = [](const char* name, QStringList arguments, QStringList qt,
                            QString display) {
            arguments.prepend(QStringLiteral("/usr/bin/hyperboloid"));
            qt.prepend(QStringLiteral("/usr/bin/hyperboloid"));
            QTest::newRow(name) << arguments << qt << display;
        };
        // A null display means that the option was not given; the row "-display empty" expects an
        // empty string that is not null.
        row("none", {}, {}, QString());
        row("-platform NAME", {"-platform", "offscreen"}, {"-platform", "offscreen"}, QString());
        row("--platform NAME", {"--platform", "offscreen"}, {"-platform", "offscreen"}, QString());
        row("--platform=NAME", {"--platform=offscreen"}, {"-platform", "offscreen"}, QString());
        // Only the first equals sign separates option and value: the two later ones stay in
        // "offscreen:configfile=a=b.json".
        row("-platform=NAME with options", {"-platform=offscreen:configfile=a=b.json"},
            {"-platform", "offscreen:configfile=a=b.json"}, QString());
        row("-display", {"-display", ":99"}, {"-display", ":99"}, ":99");
        row("--display=", {"--display=:99"}, {"-display", ":99"}, ":99");
        row("-display empty", {"-display", ""}, {"-display", ""}, "");
        // Qt gets both displays in the order typed, while the display field holds just the last,
        // ":99".
        row("the last -display", {"--display=:98", "-display", ":99"},
            {"-display", ":98", "-display", ":99"}, ":99");
        row("-style=", {"-style=fusion"}, {"-style", "fusion"}, QString());
        // Switches take no value, so "-widgetcount" right after "--reverse" is an option of its
        // own and not a value.
        row("switches", {"--reverse", "-widgetcount"}, {"-reverse", "-widgetcount"}, QString());
        row("-session", {"-session", "1234_5678"}, {"-session", "1234_5678"}, QString());
    }

    void qtOptionsReachQtAsQtReadsThem() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, qtArguments);
        QFETCH(QString, display);
        const TCommandLine line = ReadCommandLine(arguments, kCatalogues);
        // An empty exitCode tells the caller to go on and start the program; help, version and
        // mistakes set it.
        QVERIFY(!line.exitCode.has_value());
        QVERIFY(line.output.isEmpty());
        QVERIFY(line.error.isEmpty());
        QCOMPARE(line.qtArguments, qtArguments);
        QCOMPARE(line.display, display);
        // QString compares null and empty as equal, so the line above can't tell a display not
        // given from one given as "". This one can.
        QCOMPARE(line.display.isNull(), display.isNull());
    }

    // Every mistake in one style: the program's name, a clause naming what was typed, and where
    // to look; nothing for Qt.
    void mistakesAreToldInOneStyle_data() {
        QTest::addColumn<QStringList>("arguments");
        // Holds only the middle clause; the test adds the "hyperboloid: " in front and the hint
        // about --help behind it.
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown long")
            << QStringList{"--frobnicate"} << "unknown option '--frobnicate'";
        // The name is cut at the equals sign before it is quoted, so the "=3" does not appear in
        // the message.
        QTest::newRow("unknown with a value")
            << QStringList{"--frobnicate=3"} << "unknown option '--frobnicate'";
        QTest::newRow("unknown short") << QStringList{"-x"} << "unknown option '-x'";
        // The stray "t" would be a mistake too, but the expected text has room for one clause: the
        // first mistake is the one told.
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
        const TCommandLine line = ReadCommandLine(arguments, kCatalogues);
        // An accepted line has an empty optional, which differs from 2, so this also fails when a
        // mistake goes unnoticed.
        QCOMPARE(line.exitCode, std::optional<int>(2));
        QCOMPARE(line.error, QStringLiteral("hyperboloid: %1\nTry 'hyperboloid --help' for more "
                                            "information.\n")
                                 .arg(message));
        QVERIFY(line.output.isEmpty());
        QVERIFY(line.qtArguments.isEmpty());
    }

    // Qt Test calls this after each test function and, where there is a table, after each row.
    // Without it a row with --lang de could leave German behind for a later row that expects
    // English messages.
    void cleanup() {
        TTranslations::Load(QString(), kCatalogues);
        QLocale::setDefault(QLocale::c());
    }

    // --lang speaks from the command line on: the help, and the mistakes, also those before it.
    void theLanguageAskedForAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("answer"); // the start of what is printed
        QTest::newRow("German help") << QStringList{"--lang", "de", "--help"} << 0
                                     << QStringLiteral("Aufruf: hyperboloid [Optionen]\n"
                                                       "Zeigt, wie ein Rotationshyperboloid");
        QTest::newRow("the help lists --lang")
            << QStringList{"--help", "--lang=uk"} << 0
            << QStringLiteral("Використання: hyperboloid [параметри]\n");
        QTest::newRow("English asked for") << QStringList{"--lang", "en", "-h"} << 0
                                           << QStringLiteral("Usage: hyperboloid [options]\n");
        QTest::newRow("a country's own form")
            << QStringList{"--lang", "de-AT", "--reverse=yes"} << 2
            << QStringLiteral("hyperboloid: unerwarteter Wert nach „--reverse“\n"
                              "„hyperboloid --help“ gibt weitere Informationen.\n");
        QTest::newRow("an unknown option before it")
            << QStringList{"-x", "--lang=pt_BR"} << 2
            << QStringLiteral("hyperboloid: opção desconhecida '-x'\n"
                              "Tente 'hyperboloid --help' para mais informações.\n");
        QTest::newRow("an argument")
            << QStringList{"-lang", "zh-CN", "picture.png"} << 2
            << QStringLiteral("hyperboloid: 意外的参数“picture.png”\n"
                              "请尝试执行“hyperboloid --help”来获取更多信息。\n");
        QTest::newRow("the last --lang")
            << QStringList{"--lang", "de", "--lang", "fr", "-x"} << 2
            << QStringLiteral("hyperboloid: option inconnue «\u00a0-x\u00a0»\n");
        const QString languages = QStringLiteral(
            "the languages are: cs (čeština), de (Deutsch), en (English), es (español), fr "
            "(français), hr (hrvatski), hu (magyar), it (italiano), ja (日本語), ko (한국어), nl "
            "(Nederlands), pl (polski), pt_BR (português do Brasil), ru (русский), sk "
            "(slovenčina), tr (Türkçe), uk (українська), zh_CN (简体中文)\nTry 'hyperboloid "
            "--help' for more information.\n");
        QTest::newRow("no translation")
            << QStringList{"--lang", "sv"} << 2
            << QStringLiteral("hyperboloid: no translation into 'sv'; ") + languages;
        QTest::newRow("traditional characters")
            << QStringList{"--lang", "zh_TW"} << 2
            << QStringLiteral("hyperboloid: no translation into 'zh_TW'; ") + languages;
        QTest::newRow("not a language")
            << QStringList{"--lang", "xyz!"} << 2
            << QStringLiteral("hyperboloid: no translation into 'xyz!'; ") + languages;
        QTest::newRow("no value") << QStringList{"--lang"} << 2
                                  << QStringLiteral("hyperboloid: missing value after '--lang'\n");
    }

    void theLanguageAskedForAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, answer);
        arguments.prepend(QStringLiteral("hyperboloid"));
        const TCommandLine line = ReadCommandLine(arguments, kCatalogues);
        QCOMPARE(line.exitCode, std::optional<int>(exitCode));
        // The exit code picks the stream: 0 means the text belongs in output, anything else in
        // error. The last check then requires the other one to be empty.
        const QString printed = exitCode == 0 ? line.output : line.error;
        QVERIFY2(printed.startsWith(answer), qPrintable(printed));
        QVERIFY((exitCode == 0 ? line.error : line.output).isEmpty());
    }

    // The help names every language, each in its own words, and keeps within 79 columns.
    void theHelpListsTheLanguages() {
        const QString help =
            ReadCommandLine({"hyperboloid", "--help", "--lang", "en"}, kCatalogues).output;
        const QString nbsp(QChar(0x00a0));
        QVERIFY2(
            help.contains(
                QStringLiteral("  --lang <language>  Show the program in this language.\n\n"
                               "Languages: cs (čeština), de (Deutsch), en (English), es "
                               "(español),\nfr (français), hr (hrvatski), hu (magyar), it "
                               "(italiano), ja (日本語),\nko (한국어), nl (Nederlands), pl "
                               "(polski), pt_BR (português do Brasil),\nru (русский), sk "
                               "(slovenčina), tr (Türkçe), uk (українська), zh_CN (简体中文).\n")
                    .replace(QStringLiteral(" ("), nbsp + QLatin1Char('('))
                    .replace(QStringLiteral("português do Brasil"),
                             QStringLiteral("português%1do%1Brasil").arg(nbsp))),
            qPrintable(help));
        for (const QString& line : help.split(QLatin1Char('\n'))) {
            QVERIFY2(Columns(line) <= 79, qPrintable(line));
        }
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
        // The value runs from the first equals sign to the end, so the "lang=de" inside it is part
        // of the link and does not choose a language.
        QTest::newRow("an equals sign in the link")
            << QStringList{"--view=x=1,2&lang=de"} << QStringLiteral("x=1,2&lang=de");
        QTest::newRow("the last --view")
            << QStringList{"--view=x=1", "--view", "x=2"} << QStringLiteral("x=2");
        // An empty value after the equals sign is accepted and passed on, whereas a bare "--view"
        // at the end of the line is a mistake.
        QTest::newRow("empty") << QStringList{"--view="} << QStringLiteral("");
        // The argument after --view is its value even when it begins with a dash; standing alone,
        // "-x" is an unknown option.
        QTest::newRow("among Qt's options")
            << QStringList{"-platform", "offscreen", "--view", "-x"} << QStringLiteral("-x");
    }

    void aViewIsTakenInEveryForm() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, view);
        arguments.prepend(QStringLiteral("hyperboloid"));
        const TCommandLine line = ReadCommandLine(arguments, kCatalogues);
        QVERIFY(!line.exitCode.has_value());
        QVERIFY(line.error.isEmpty());
        QCOMPARE(line.view, view);
        // Tells a view not given (null) from one given empty, which the comparison above treats as
        // equal.
        QCOMPARE(line.view.isNull(), view.isNull());
        // Joining the arguments lets one search cover them all. It finds the option's name and
        // also a link that slipped through with its own "view=" part.
        QVERIFY(!line.qtArguments.join(QLatin1Char(' ')).contains(QStringLiteral("view")));
    }

    void helpAndVersionAnswerOnStandardOutput() {
        // An option meant for Qt in front of --help does not keep the help from being answered.
        const TCommandLine help =
            ReadCommandLine({"hyperboloid", "--platform=xcb", "--help"}, kCatalogues);
        QCOMPARE(help.exitCode, std::optional<int>(0));
        QVERIFY(help.output.startsWith(QStringLiteral("Usage: hyperboloid [options]\n")));
        QVERIFY(help.output.contains(QStringLiteral("  --view <link>  ")));
        QVERIFY(help.error.isEmpty());
        const TCommandLine version = ReadCommandLine({"hyperboloid", "-v"}, kCatalogues);
        QCOMPARE(version.exitCode, std::optional<int>(0));
        QCOMPARE(version.output,
                 QStringLiteral("hyperboloid %1\n").arg(QString::fromLatin1(kProgramVersion)));
    }
};

HYPERBOLOID_WIDGET_TEST(TestCommandLine, TTestApplication::Core)
#include "tst_commandline.moc"

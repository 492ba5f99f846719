#include "commandline.h"

#include "programidentity.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// Qt's common options, which the application object takes out of argv: desktop sessions restart
// programs with -session, and -platform, -display or -style are what users of Qt programs know.
const char* const kQtOptionsWithValue[] = {
    "display", "geometry",      "platform",        "platformpluginpath", "platformtheme",
    "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",        "qwindowtitle",
    "session", "style",         "stylesheet",
};
const char* const kQtSwitches[] = {"reverse", "widgetcount"};

QString Name() {
    return QString::fromLatin1(kCommandName);
}

QString Mistake(const QString& message) {
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(Name(), message);
}

// The parser's sentences ("Missing value after '-platform'.") as the clauses our messages use.
QString AsClause(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.'))) sentence.chop(1);
    if (sentence.size() > 1 && sentence[1].isLower()) sentence[0] = sentence[0].toLower();
    return sentence;
}

// The option as the user typed it, without its value: the parser names it without dashes.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString typed = arguments[k].section(QLatin1Char('='), 0, 0);
        QString bare = typed;
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (typed.startsWith(QLatin1Char('-')) && bare == name) return typed;
    }
    return QLatin1Char('-') + name;
}

QString HelpText(const QCommandLineParser& parser) {
    // The parser names the program after argv[0] only once an application object exists.
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options]").arg(Name()));
    text +=
        QStringLiteral(
            "\nQt's common options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
            "are passed on to Qt, also with two dashes and as --platform=NAME; the manual\n"
            "page %1(1) lists them.\n")
            .arg(Name());
    return text;
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options have one dash and whole words (-platform); so may ours (-help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Shows how a rotational hyperboloid arises as the surface swept by a\n"
                       "straight line segment turning about a coordinate axis."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption view(
        QStringLiteral("view"),
        QStringLiteral("Open the view that LINK describes, as \"Copy link\" in the\n"
                       "picture's menu writes it: fill the panel's fields from it\n"
                       "and press Setting (and Start where it says \"start\"); for\n"
                       "example 'A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z'."),
        QStringLiteral("LINK"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(view);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    TCommandLine result;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.error = Mistake(
            unknown.isEmpty()
                ? AsClause(parser.errorText())
                : QStringLiteral("unknown option '%1'").arg(AsTyped(arguments, unknown.first())));
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        result.output = HelpText(parser);
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        result.output = QStringLiteral("%1 %2\n").arg(Name(), QString::fromLatin1(kProgramVersion));
        result.exitCode = 0;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = Mistake(QStringLiteral("unexpected argument '%1'")
                                   .arg(parser.positionalArguments().constFirst()));
        result.exitCode = 2;
        return result;
    }

    // Qt reads a value only from the argument after its option; "--display=:99" would be passed
    // over without a word, so every value is handed on in that one form.
    result.qtArguments << arguments.value(0, Name());
    for (const char* name : kQtOptionsWithValue) {
        const QString option = QString::fromLatin1(name);
        for (const QString& value : parser.values(option)) {
            result.qtArguments << QLatin1Char('-') + option << value;
        }
    }
    for (const char* name : kQtSwitches) {
        if (parser.isSet(QString::fromLatin1(name))) {
            result.qtArguments << QLatin1Char('-') + QString::fromLatin1(name);
        }
    }
    if (parser.isSet(view)) {
        result.view = parser.values(view).constLast();
        if (result.view.isNull()) result.view = QLatin1String("");
    }
    if (parser.isSet(QStringLiteral("display"))) {
        result.display = parser.value(QStringLiteral("display"));
        // An empty value is a value all the same.
        if (result.display.isNull()) result.display = QLatin1String("");
    }
    return result;
}

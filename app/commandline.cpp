/*
 * Turns the arguments into a list, parses it against the program's own two options and the Qt
 * options declared here, and answers through Print. Parsing comes first, so a mistake outranks a
 * request for help: --help with an unknown option gives 2, not 0. Help then outranks version, and
 * both outrank a stray argument. Nothing is removed from argv.
 */
#include "commandline.h"

#include "programidentity.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

// Qt's common options, which the application object takes out of argv: desktop sessions restart
// programs with -session, and -platform, -display or -style are what users of Qt programs know.
const char* const kQtOptionsWithValue[] = {
    "display", "geometry",      "platform",        "platformpluginpath", "platformtheme",
    "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",        "qwindowtitle",
    "session", "style",         "stylesheet",
};
const char* const kQtSwitches[] = {"reverse", "widgetcount"};

// Adds no newline, so the text must bring its own. The converted bytes live until fputs returns.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int UsageError(const QString& message) {
    const QString name = QString::fromLatin1(kCommandName);
    // Both values go in by one arg call, so a "%1" typed by the user inside the message is not
    // taken for a placeholder.
    Print(stderr,
          QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, message));
    return 2;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    // The program name at index 0 must be kept, since the parser skips the first entry.
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);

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
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) {
        // The value name makes the option take the next argument: in "-platform offscreen" the
        // second word would otherwise count as positional and be refused below.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse only reports failure, whereas process would end the program itself and expects an
    // application object.
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.isSet(help)) {
        // The parser names the program after argv[0] only once an application object exists.
        QString text = parser.helpText();
        // Replaces the text before the first newline, which itself stays, so the description still
        // starts on its own line.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(QString::fromLatin1(kCommandName)));
        Print(stdout, text);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kCommandName),
                                                    QString::fromLatin1(kProgramVersion)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(QStringLiteral("unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

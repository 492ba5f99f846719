#include "commandline.h"

#include "keylist.h"
#include "language.h"
#include "programidentity.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

// Qt's common options, which the application object takes out of argv: desktop sessions restart
// programs with -session, and -platform, -display or -style are what users of Qt programs know.
const char* const kQtOptionsWithValue[] = {
    "display", "geometry",      "platform",        "platformpluginpath", "platformtheme",
    "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",        "qwindowtitle",
    "session", "style",         "stylesheet",
};
const char* const kQtSwitches[] = {"reverse", "widgetcount"};

// The link the help shows, as Copy link writes it.
constexpr char kExampleLink[] = "A=3,-3,-5&B=3,3,5&view=30,35&x=-7,7&y=-7&axis=z";

// Help lines are kept within the width of a usual terminal.
constexpr qsizetype kHelpWidth = 79;

QString Name() {
    return QString::fromLatin1(kCommandName);
}

QString Mistake(const QString& message) {
    return QStringLiteral("%1: %2\n").arg(Name(), message) +
           TTranslations::translate("CommandLine", "Try '%1 --help' for more information.")
               .arg(Name()) +
           QLatin1Char('\n');
}

// The parser's sentences ("Missing value after '-platform'.") as the clauses our messages use,
// in the program's language.
QString AsClause(QString sentence) {
    static const QRegularExpression valueAfter(
        QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"));
    const QRegularExpressionMatch match = valueAfter.match(sentence);
    if (match.hasMatch()) {
        return (match.captured(1) == QLatin1String("Missing")
                    ? TTranslations::translate("CommandLine", "missing value after '%1'")
                    : TTranslations::translate("CommandLine", "unexpected value after '%1'"))
            .arg(match.captured(2));
    }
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

// The columns a terminal gives `text`: two for each wide character of the East Asian scripts
// (日本語, 한국어), one for any other.
qsizetype Columns(const QString& text) {
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                          (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                          (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// `text` broken into lines of at most kHelpWidth columns between words.
QString Wrapped(const QString& text) {
    QString result, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && Columns(line) + 1 + Columns(word) > kHelpWidth) {
            result += line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return result + line + QLatin1Char('\n');
}

// Looking around in the picture window, and every key of the key list, each row's keys first
// and what they do beside them, broken under itself where it is longer than the line.
QString KeysText() {
    QString text = TTranslations::translate(
                       "CommandLine",
                       "In the picture window, drag the picture to turn the view, and zoom with\n"
                       "the wheel or by pinching; a right click opens the picture's menu. Keys:") +
                   QLatin1Char('\n');
    qsizetype width = 0;
    for (const scene::TKeyRow& row : scene::kKeyRows)
        width = std::max(width, qsizetype(std::strlen(row.keys)));
    const QString indent(2 + width + 2, QLatin1Char(' '));
    for (const scene::TKeyRow& row : scene::kKeyRows) {
        QString line =
            QStringLiteral("  ") + QString::fromLatin1(row.keys).leftJustified(width + 2);
        for (const QString& word : TTranslations::translate("Keys", row.what)
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (line.size() > indent.size() && line.size() + 1 + word.size() > kHelpWidth) {
                text += line + QLatin1Char('\n');
                line = indent;
            }
            if (line.size() > indent.size()) line += QLatin1Char(' ');
            line += word;
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

// Each catalogue's name with its language's own name, which the catalogue itself gives:
// "de (Deutsch)"; `blank` between the words of an entry.
QString LanguageList(const QStringList& catalogues, const QString& folder,
                     QChar blank = QLatin1Char(' ')) {
    QStringList named{QStringLiteral("en (English)")};
    for (const QString& name : catalogues) {
        named << QStringLiteral("%1 (%2)").arg(name, TTranslations::LanguageName(name, folder));
    }
    std::sort(named.begin(), named.end());
    for (QString& entry : named) entry.replace(QLatin1Char(' '), blank);
    return named.join(QStringLiteral(", "));
}

// The help in the program's language; the parser's own would be in English, as its texts are
// translated only once an application object exists.
QString HelpText(const QStringList& catalogues, const QString& folder) {
    const std::pair<QString, QString> options[] = {
        {QStringLiteral("-h, --help"),
         TTranslations::translate("CommandLine", "Show this help and exit.")},
        {QStringLiteral("-v, --version"),
         TTranslations::translate("CommandLine", "Show the version and exit.")},
        {QStringLiteral("--view <%1>").arg(TTranslations::translate("CommandLine", "link")),
         TTranslations::translate("CommandLine", "Open the view that a link describes.")},
        {QStringLiteral("--lang <%1>").arg(TTranslations::translate("CommandLine", "language")),
         TTranslations::translate("CommandLine", "Show the program in this language.")},
    };
    qsizetype width = 0;
    for (const auto& option : options) width = std::max(width, option.first.size());
    QString text =
        TTranslations::translate("CommandLine", "Usage: %1 [options]").arg(Name()) +
        QLatin1Char('\n') +
        TTranslations::translate(
            "CommandLine", "Shows how a rotational hyperboloid arises as the surface swept by a\n"
                           "straight line segment turning about a coordinate axis.") +
        QStringLiteral("\n\n") + TTranslations::translate("CommandLine", "Options:") +
        QLatin1Char('\n');
    for (const auto& [names, description] : options) {
        text +=
            QStringLiteral("  ") + names.leftJustified(width + 2) + description + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') +
            // Unbreakable blanks keep each entry on one line.
            Wrapped(TTranslations::translate("CommandLine", "Languages: %1.")
                        .arg(LanguageList(catalogues, folder, QChar(0x00a0)))) +
            QLatin1Char('\n') + KeysText() + QLatin1Char('\n') +
            TTranslations::translate(
                "CommandLine",
                "A link, as \"Copy link\" in the picture's menu writes it, fills the panel's\n"
                "fields and presses Setting (and Start where it says \"start\"), for example:") +
            QLatin1Char('\n') + QStringLiteral("  '%1'\n\n").arg(QLatin1String(kExampleLink)) +
            TTranslations::translate(
                "CommandLine",
                "Qt's common options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
                "are passed on to Qt, also with two dashes and as --platform=NAME; the manual\n"
                "page %1(1) lists them.")
                .arg(Name()) +
            QLatin1Char('\n');
    return text;
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments, const QString& catalogues) {
    // The desktop's language first: it tells of a mistake in the command line, --lang's too.
    const QStringList available = TTranslations::Catalogues(catalogues);
    TTranslations::Load(CatalogueFor(QLocale::system().uiLanguages(), available), catalogues);

    QCommandLineParser parser;
    // Qt's options have one dash and whole words (-platform); so may ours (-help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Described in HelpText, in the language the command line settles.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("link"));
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("language"));
    for (const QCommandLineOption& option : {help, version, view, lang}) parser.addOption(option);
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
    const bool parsed = parser.parse(arguments);
    // The language asked for speaks from here on, also of the mistakes that follow it.
    const QString asked = parser.value(lang);
    if (parser.isSet(lang) && (parsed || !asked.isEmpty())) {
        const QString catalogue = CatalogueFor({asked}, available);
        if (catalogue.isEmpty() && QLocale(asked).language() != QLocale::English) {
            result.error =
                Mistake(TTranslations::translate("CommandLine", "no translation into '%1'; the "
                                                                "languages are: %2")
                            .arg(asked, LanguageList(available, catalogues)));
            result.exitCode = 2;
            return result;
        }
        TTranslations::Load(catalogue, catalogues);
        QLocale::setDefault(QLocale(asked));
    }
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        result.error = Mistake(unknown.isEmpty()
                                   ? AsClause(parser.errorText())
                                   : TTranslations::translate("CommandLine", "unknown option '%1'")
                                         .arg(AsTyped(arguments, unknown.first())));
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        result.output = HelpText(available, catalogues);
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        result.output = QStringLiteral("%1 %2\n").arg(Name(), QString::fromLatin1(kProgramVersion));
        result.exitCode = 0;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = Mistake(TTranslations::translate("CommandLine", "unexpected argument '%1'")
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

// The catalogues for what lrelease does not serve, built from the same .ts files:
//
//   hyperboloid_catalogues web FOLDER CONTEXTS SCRIPT_IN SCRIPT_OUT TS...
//       one script per language for the web edition, FOLDER/TAG.js ("pt-BR.js"), holding the
//       translations of the contexts named (separated by commas), and the page's script
//       SCRIPT_IN as SCRIPT_OUT with @CATALOGUES@ replaced by the catalogues' tags by name, as
//       JSON ({"de":"de","pt_BR":"pt-BR"}): the page takes each tag from there, so that the rule
//       from name to tag is TTsCatalogue::Tag's alone; and @LANGUAGE_NAMES@ by each language's
//       name in its own words, by tag ({"de":"Deutsch"}), as the desktop's About lists them;
//   hyperboloid_catalogues desktop IN OUT TS...
//       the menu entry IN with each of Name, GenericName, Comment and Keywords translated;
//   hyperboloid_catalogues metainfo IN OUT TS...
//       the AppStream metainfo IN with its name and summary translated.
//
// The menu entry's texts are looked up by their English in the context "MenuEntry". A text that a
// catalogue does not translate fails the build, as lrelease's unfinished ones do.
#include "tscatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The menu entry's and the metainfo's texts, for lupdate: they are looked up by the English
// that packaging/*.in holds.
[[maybe_unused]] const char* const kMenuEntryTexts[] = {
    QT_TRANSLATE_NOOP("MenuEntry", "Rotational Hyperboloid"),
    QT_TRANSLATE_NOOP("MenuEntry", "Surface of Revolution Viewer"),
    QT_TRANSLATE_NOOP("MenuEntry", "Watch a turning line segment sweep out a hyperboloid"),
    //: Words a menu search finds the program by, each followed by a semicolon.
    QT_TRANSLATE_NOOP("MenuEntry", "hyperboloid;surface;revolution;rotation;geometry;3D;"),
};

const QString kMenuEntry = QStringLiteral("MenuEntry");

std::vector<TTsCatalogue> ReadAll(const QStringList& paths) {
    std::vector<TTsCatalogue> catalogues;
    for (const QString& path : paths) {
        QString error;
        std::optional<TTsCatalogue> catalogue = TTsCatalogue::Read(path, error);
        if (!catalogue) throw std::runtime_error(error.toStdString());
        catalogues.push_back(std::move(*catalogue));
    }
    std::sort(catalogues.begin(), catalogues.end(),
              [](const TTsCatalogue& a, const TTsCatalogue& b) { return a.language < b.language; });
    return catalogues;
}

QString Translated(const TTsCatalogue& catalogue, const QString& context, const QString& source) {
    const QString text = catalogue.Translate(context, source);
    if (text.isEmpty()) {
        throw std::runtime_error(QStringLiteral("%1: no translation of \"%2\" in %3")
                                     .arg(catalogue.language, source, context)
                                     .toStdString());
    }
    return text;
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void Write(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    }
}

// FOLDER/TAG.js: a call the page's translate.js answers, so that the page may load it with a
// script element, also from the disk.
void WriteWebCatalogues(const QString& folder, const QStringList& contexts, const QString& scriptIn,
                        const QString& scriptOut, const std::vector<TTsCatalogue>& catalogues) {
    QDir().mkpath(folder);
    QJsonObject tags, names;
    for (const TTsCatalogue& catalogue : catalogues) {
        tags.insert(catalogue.language, catalogue.Tag());
        names.insert(catalogue.Tag(),
                     Translated(catalogue, QStringLiteral("Language"), QStringLiteral("English")));
        QJsonObject texts;
        for (const QString& context : contexts) {
            QJsonObject translated;
            for (const TTsMessage& message : catalogue.messages) {
                if (message.context != context) continue;
                translated.insert(message.source,
                                  Translated(catalogue, message.context, message.source));
            }
            texts.insert(context, translated);
        }
        Write(QStringLiteral("%1/%2.js").arg(folder, catalogue.Tag()),
              QStringLiteral("// Made by the build from translations/hyperboloid_%1.ts.\n"
                             "hyperboloidCatalogue('%2', %3);\n")
                  .arg(catalogue.language, catalogue.Tag(),
                       QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))));
    }
    QString script = ReadLines(scriptIn).join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const char* marker : {"@CATALOGUES@", "@LANGUAGE_NAMES@"}) {
        if (!script.contains(QLatin1String(marker))) {
            throw std::runtime_error(scriptIn.toStdString() + ": no " + marker + " to replace");
        }
    }
    script.replace(QLatin1String("@CATALOGUES@"),
                   QString::fromUtf8(QJsonDocument(tags).toJson(QJsonDocument::Compact)));
    script.replace(QLatin1String("@LANGUAGE_NAMES@"),
                   QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
    Write(scriptOut, script);
}

// IN with lines added: after each line that `english` matches, one line per catalogue, which
// `translated` makes of the match and the catalogue's translation of the English the match
// captured as `source`.
void WriteTranslated(
    const QString& in, const QString& out, const std::vector<TTsCatalogue>& catalogues,
    const QRegularExpression& english, const std::function<QString(const QString&)>& source,
    const std::function<QString(const QRegularExpressionMatch&, const TTsCatalogue&,
                                const QString&)>& translated) {
    QString text;
    for (const QString& line : ReadLines(in)) {
        text += line + QLatin1Char('\n');
        const QRegularExpressionMatch match = english.match(line);
        if (!match.hasMatch()) continue;
        for (const TTsCatalogue& catalogue : catalogues) {
            text += translated(match, catalogue,
                               Translated(catalogue, kMenuEntry,
                                          source(match.captured(QStringLiteral("source"))))) +
                    QLatin1Char('\n');
        }
    }
    Write(out, text);
}

// Key[LANGUAGE]=translation after each translated key's English line.
void WriteDesktopEntry(const QString& in, const QString& out,
                       const std::vector<TTsCatalogue>& catalogues) {
    WriteTranslated(
        in, out, catalogues,
        QRegularExpression(
            QStringLiteral("^(?<key>Name|GenericName|Comment|Keywords)=(?<source>.*)$")),
        [](const QString& text) { return text; },
        [](const QRegularExpressionMatch& match, const TTsCatalogue& catalogue,
           const QString& text) {
            return QStringLiteral("%1[%2]=%3")
                .arg(match.captured(QStringLiteral("key")), catalogue.language, text);
        });
}

QString XmlUnescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// <name xml:lang="de">...</name> after the English name, and so for the summary.
void WriteMetainfo(const QString& in, const QString& out,
                   const std::vector<TTsCatalogue>& catalogues) {
    WriteTranslated(in, out, catalogues,
                    QRegularExpression(QStringLiteral(
                        "^(?<indent>\\s*)<(?<tag>name|summary)>(?<source>.*)</\\2>$")),
                    XmlUnescaped,
                    [](const QRegularExpressionMatch& match, const TTsCatalogue& catalogue,
                       const QString& text) {
                        return QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                            .arg(match.captured(QStringLiteral("indent")),
                                 match.captured(QStringLiteral("tag")), catalogue.language,
                                 text.toHtmlEscaped());
                    });
}

int Usage() {
    std::fputs("usage: hyperboloid_catalogues web FOLDER CONTEXTS SCRIPT_IN SCRIPT_OUT TS...\n"
               "       hyperboloid_catalogues desktop|metainfo IN OUT TS...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3) return Usage();
    const QString mode = arguments[0];
    const bool web = mode == QLatin1String("web");
    if (web && arguments.size() < 5) return Usage();
    try {
        const std::vector<TTsCatalogue> catalogues = ReadAll(arguments.mid(web ? 5 : 3));
        if (web) {
            WriteWebCatalogues(arguments[1], arguments[2].split(QLatin1Char(',')), arguments[3],
                               arguments[4], catalogues);
        } else if (mode == QLatin1String("desktop")) {
            WriteDesktopEntry(arguments[1], arguments[2], catalogues);
        } else if (mode == QLatin1String("metainfo")) {
            WriteMetainfo(arguments[1], arguments[2], catalogues);
        } else {
            return Usage();
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hyperboloid_catalogues: %s\n", failure.what());
        return 1;
    }
    return 0;
}

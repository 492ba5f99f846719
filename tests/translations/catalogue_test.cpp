// The catalogues as translators leave them, held to what the program needs of a translation
// beyond its being finished (lrelease already fails the build on an unfinished one): the same
// placeholders, the full stop of a sentence, the help's lines within a terminal's width, the
// menu entry's keyword list, the save dialog's patterns, and the page's OK as Qt's own.
#include "tscatalogue.h"

#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TNamedCatalogue {
    QString fileLanguage; // "pt_BR" for hyperboloid_pt_BR.ts
    TTsCatalogue catalogue;
};

const std::vector<TNamedCatalogue>& Catalogues() {
    static const std::vector<TNamedCatalogue> catalogues = [] {
        std::vector<TNamedCatalogue> read;
        const QDir folder(QStringLiteral(HYPERBOLOID_TS_DIR));
        for (const QString& file : folder.entryList({QStringLiteral("hyperboloid_*.ts")})) {
            QString error;
            std::optional<TTsCatalogue> catalogue =
                TTsCatalogue::Read(folder.filePath(file), error);
            EXPECT_TRUE(catalogue.has_value()) << error.toStdString();
            if (!catalogue) continue;
            read.push_back({file.mid(12, file.size() - 15), std::move(*catalogue)});
        }
        return read;
    }();
    return catalogues;
}

std::string Where(const TNamedCatalogue& named, const TTsMessage& message) {
    return (named.fileLanguage + QStringLiteral(", ") + message.context + QStringLiteral(": ") +
            message.source)
        .toStdString();
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// Columns a terminal gives the text: two for the wide characters of East Asian scripts.
int Columns(const QString& line) {
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                          (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                          (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

} // namespace

TEST(Catalogues, EveryLanguageOfTheProgramHasOne) {
    QStringList languages;
    for (const TNamedCatalogue& named : Catalogues()) {
        EXPECT_EQ(named.catalogue.language, named.fileLanguage) << "the file's own language";
        EXPECT_FALSE(named.catalogue.messages.empty()) << named.fileLanguage.toStdString();
        languages << named.fileLanguage;
    }
    EXPECT_EQ(languages.join(QLatin1Char(' ')),
              QStringLiteral("cs de es fr hr hu it ja ko nl pl pt_BR ru sk tr uk zh_CN"));
}

TEST(Catalogues, TranslationsKeepThePlaceholdersAndTheFullStop) {
    for (const TNamedCatalogue& named : Catalogues()) {
        for (const TTsMessage& message : named.catalogue.messages) {
            EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source))
                << Where(named, message);
            // A sentence stays one; Chinese ends it with its own full stop.
            if (message.source.endsWith(QLatin1Char('.')) &&
                !message.source.endsWith(QLatin1String("..."))) {
                EXPECT_TRUE(message.translation.endsWith(QLatin1Char('.')) ||
                            message.translation.endsWith(QChar(0x3002)))
                    << Where(named, message);
            }
            EXPECT_EQ(message.translation.trimmed().size(), message.translation.size())
                << Where(named, message);
        }
    }
}

// The help is printed as the catalogue breaks it: each line fits a terminal of 80 columns.
TEST(Catalogues, TheHelpsLinesFitATerminal) {
    for (const TNamedCatalogue& named : Catalogues()) {
        for (const TTsMessage& message : named.catalogue.messages) {
            if (message.context != QLatin1String("CommandLine")) continue;
            for (const QString& line : message.translation.split(QLatin1Char('\n'))) {
                // %1 is the command's name, hyperboloid, 11 columns.
                EXPECT_LE(Columns(line) + 9 * line.count(QLatin1String("%1")), 79)
                    << Where(named, message) << ": " << line.toStdString();
            }
        }
    }
}

TEST(Catalogues, MenuEntryKeywordsStayAList) {
    for (const TNamedCatalogue& named : Catalogues()) {
        const QString keywords = named.catalogue.Translate(
            QStringLiteral("MenuEntry"),
            QStringLiteral("hyperboloid;surface;revolution;rotation;geometry;3D;"));
        ASSERT_TRUE(keywords.endsWith(QLatin1Char(';'))) << named.fileLanguage.toStdString();
        for (const QString& word : keywords.chopped(1).split(QLatin1Char(';'))) {
            EXPECT_FALSE(word.trimmed().isEmpty()) << named.fileLanguage.toStdString();
        }
    }
}

// The save dialog reads each file type's endings from "(*.png *.PNG)".
TEST(Catalogues, FileTypesKeepTheirPatternsInParentheses) {
    for (const TNamedCatalogue& named : Catalogues()) {
        EXPECT_TRUE(named.catalogue
                        .Translate(QStringLiteral("PictureMenu"), QStringLiteral("%1 image (%2)"))
                        .endsWith(QLatin1String(" (%2)")))
            << named.fileLanguage.toStdString();
    }
}

// The page's fault dialog has the button Qt's error box has in the same language.
TEST(Catalogues, ThePagesOkIsQtsOwn) {
    for (const TNamedCatalogue& named : Catalogues()) {
        QTranslator qt;
        ASSERT_TRUE(qt.load(QStringLiteral("qtbase_") + named.fileLanguage,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << named.fileLanguage.toStdString();
        // Where Qt's catalogue leaves the button untranslated (Slovak), Qt shows "OK".
        QString ok = qt.translate("QPlatformTheme", "OK").remove(QLatin1Char('&'));
        if (ok.isEmpty()) ok = QStringLiteral("OK");
        EXPECT_EQ(named.catalogue.Translate(QStringLiteral("Page"), QStringLiteral("OK")), ok)
            << named.fileLanguage.toStdString();
    }
}

#include "pictureformats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct TFormat {
    QString name;        // "JPEG"
    QStringList endings; // "jpg", "jpeg": the shortest first
};

std::vector<TFormat> WritableFormats() {
    std::vector<TFormat> formats;
    QStringList covered;
    const auto add = [&](QStringList endings) {
        std::stable_sort(endings.begin(), endings.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
        // Named after its longest ending: "JPEG" rather than "JPG".
        const QString longest = *std::max_element(
            endings.begin(), endings.end(),
            [](const QString& a, const QString& b) { return a.size() < b.size(); });
        formats.push_back({longest.toUpper(), endings});
        covered << endings;
    };
    // Qt's writers by the kind of file they write, so that "jpg" and "jpeg" are one format.
    for (const QByteArray& mimeType : QImageWriter::supportedMimeTypes()) {
        QStringList endings;
        for (const QByteArray& format : QImageWriter::imageFormatsForMimeType(mimeType)) {
            const QString ending = QString::fromLatin1(format).toLower();
            if (!endings.contains(ending)) endings << ending;
        }
        if (!endings.isEmpty()) add(endings);
    }
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString ending = QString::fromLatin1(format).toLower();
        if (!covered.contains(ending)) add({ending});
    }
    // The vector picture, which the program writes itself (scene/picturesvg.h).
    if (!covered.contains(QStringLiteral("svg"))) add({QStringLiteral("svg")});
    std::sort(formats.begin(), formats.end(), [](const TFormat& a, const TFormat& b) {
        const bool aPng = a.name == QLatin1String("PNG"), bPng = b.name == QLatin1String("PNG");
        return aPng != bPng ? aPng : a.name < b.name;
    });
    return formats;
}

} // namespace

QStringList PictureNameFilters() {
    QStringList filters;
    for (const TFormat& format : WritableFormats()) {
        QStringList patterns;
        for (const QString& ending : format.endings) patterns << QStringLiteral("*.") + ending;
        // The patterns stay in parentheses in every language: the dialog reads them there.
        filters << QCoreApplication::translate("PictureMenu", "%1 image (%2)")
                       .arg(format.name, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QString SuffixOfNameFilter(const QString& filter) {
    // From "JPEG image (*.jpg *.jpeg)" this captures "jpg", stopping at the space. A filter
    // without such a pattern gives an empty string.
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return firstPattern.match(filter).captured(1);
}

QByteArray PictureFormatForName(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending.isEmpty()) return QByteArrayLiteral("png");
    const QByteArray format = ending.toLatin1();
    if (format == "svg") return format;
    return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

QString WritableEndings() {
    QStringList endings;
    for (const TFormat& format : WritableFormats()) {
        for (const QString& ending : format.endings) endings << QLatin1Char('.') + ending;
    }
    return endings.join(QStringLiteral(", "));
}

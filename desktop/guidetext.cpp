#include "guidetext.h"

#include "guide.h"
#include "keylist.h"

#include <QCoreApplication>

namespace {

QString Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toHtmlEscaped();
}

} // namespace

QString GuideBody() {
    QString html = QStringLiteral("<h1>%1</h1>\n").arg(Translated("Guide", scene::kGuideTitle));
    for (const scene::TGuideSection& section : scene::kGuideSections) {
        html += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                    .arg(Translated("Guide", section.heading), Translated("Guide", section.text));
    }
    html += QStringLiteral("<h2>%1</h2>\n<table>\n")
                .arg(Translated("Guide", QT_TRANSLATE_NOOP("Guide", "Keys in the picture")));
    for (const scene::TKeyRow& row : scene::kKeyRows) {
        html +=
            QStringLiteral("<tr><th align=\"left\">%1</th><td>%2</td></tr>\n")
                .arg(QString::fromLatin1(row.keys).toHtmlEscaped(), Translated("Keys", row.what));
    }
    return html + QStringLiteral("</table>\n");
}

QString GuideHtml(const QString& language) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%2</title>\n</head>\n<body>\n%3</body>\n</html>\n")
        .arg(language.toHtmlEscaped(), Translated("Guide", scene::kGuideTitle), GuideBody());
}

QString AboutHtml(const QString& version, const QStringList& languages) {
    const auto paragraph = [](const QString& text) {
        return QStringLiteral("<p>%1</p>\n").arg(text.toHtmlEscaped());
    };
    return paragraph(
               QCoreApplication::translate("About", "Rotational Hyperboloid %1").arg(version)) +
           paragraph(QCoreApplication::translate(
               "About", "Free software under the MIT licence: you may use, copy, change and "
                        "share it, also with your students.")) +
           paragraph(QCoreApplication::translate("About", "Source code: %1")
                         .arg(QStringLiteral(HYPERBOLOID_SOURCE_URL))) +
           paragraph(QCoreApplication::translate("About", "Languages: %1.")
                         .arg(languages.join(QStringLiteral(", "))));
}

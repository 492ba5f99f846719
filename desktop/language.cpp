#include "language.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

QString CatalogueFor(const QStringList& wanted, const QStringList& catalogues) {
    for (const QString& tag : wanted) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::English) return {};
        // "C", "POSIX" or a tag Qt does not know name no language; the next one may.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) continue;
        QString sameScript;
        for (const QString& name : catalogues) {
            const QLocale served(name);
            if (served.language() != locale.language() || served.script() != locale.script()) {
                continue;
            }
            if (served.territory() == locale.territory()) return name;
            // Only a fallback: for "pt_PT" with "pt_BR" listed before "pt_PT", "pt_BR" is
            // remembered, yet the later exact territory still wins.
            if (sameScript.isEmpty()) sameScript = name;
        }
        if (!sameScript.isEmpty()) return sameScript;
    }
    return {};
}

QStringList CharacterFaces(const QString& catalogue) {
    if (catalogue == QLatin1String("zh_CN")) return {QStringLiteral("Noto Sans CJK SC")};
    if (catalogue == QLatin1String("ja")) {
        // The Japanese desktop's VL Gothic and IPA Gothic, then Noto Sans CJK.
        return {QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic"),
                QStringLiteral("Noto Sans CJK JP")};
    }
    if (catalogue == QLatin1String("ko")) {
        return {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")};
    }
    return {};
}

void UseCharacterFaces(const QString& catalogue) {
    QFont font = QApplication::font();
    const QStringList families =
        QStringList{font.families().value(0, font.family())} + CharacterFaces(catalogue);
    if (font.families() == families || (font.families().isEmpty() && families.size() == 1)) {
        return;
    }
    font.setFamilies(families);
    QApplication::setFont(font);
}

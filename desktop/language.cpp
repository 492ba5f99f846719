/*
 * Picks a catalogue by walking the wanted languages in order and comparing language, script and
 * territory as QLocale parses them; English ends the search at once.
 */
#include "language.h"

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

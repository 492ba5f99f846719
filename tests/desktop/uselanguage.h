// Settles the program's language as its start does, for the tests of the windows in each
// language: the command line's --lang, then the catalogues handed to the application object.
// HYPERBOLOID_CATALOGUES is where the build compiles them.
#pragma once

#include "commandline.h"
#include "translations.h"

#include <QString>
#include <QtTest>

inline const QString kCatalogues = QStringLiteral(HYPERBOLOID_CATALOGUES);

inline void UseLanguage(const QString& language) {
    const TCommandLine line = ReadCommandLine(
        {QStringLiteral("hyperboloid"), QStringLiteral("--lang"), language}, kCatalogues);
    QVERIFY2(!line.exitCode.has_value(), qPrintable(line.error));
    TTranslations::Install();
}

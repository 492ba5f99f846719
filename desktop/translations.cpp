/*
 * Keeps one pair of translators, the program's own and Qt's, in a static that Load fills, Install
 * hands to the application object and translate reads. Load takes the old pair out of the
 * application but does not install the new one, so Install must follow each Load for Qt's own
 * texts to change. Until then translate asks the translators directly, which needs no application
 * object.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString kPrefix = QStringLiteral("hyperboloid_");
const QString kSuffix = QStringLiteral(".qm");
//: This language's own name, as its speakers write it: Deutsch, français, polski.
const char* const kLanguageName = QT_TRANSLATE_NOOP("Language", "English");

struct TLoadedCatalogues {
    QString name;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    bool installed = false;
};

TLoadedCatalogues& Loaded() {
    static TLoadedCatalogues loaded;
    return loaded;
}

// Must run before the translators are destroyed, as the application keeps plain pointers to them.
void Uninstall(TLoadedCatalogues& loaded) {
    if (!loaded.installed) return;
    for (QTranslator* translator : {loaded.own.get(), loaded.qt.get()}) {
        if (translator) QCoreApplication::removeTranslator(translator);
    }
    loaded.installed = false;
}

} // namespace

QString TTranslations::Folder() {
    // The program's own file, whichever link or folder it was started through.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    // cleanPath folds the step up by text alone: /usr/bin/../share becomes /usr/share.
    return QDir::cleanPath(QFileInfo(program.canonicalFilePath()).absolutePath() +
                           QStringLiteral("/../share/hyperboloid/translations"));
}

QStringList TTranslations::Catalogues(const QString& folder) {
    QStringList names;
    for (const QString& file :
         QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name)) {
        // hyperboloid_de.qm has 17 characters; less 12 of prefix and 3 of suffix, 2 are left from
        // position 12: "de".
        names << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    }
    return names;
}

bool TTranslations::Load(const QString& name, const QString& folder) {
    TLoadedCatalogues& loaded = ::Loaded();
    Uninstall(loaded);
    // Emptied before the new file is tried, so a failed load leaves English rather than the
    // previous language.
    loaded.name.clear();
    loaded.own.reset();
    loaded.qt.reset();
    if (name.isEmpty()) return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(kPrefix + name + kSuffix, folder)) return false;
    loaded.name = name;
    loaded.own = std::move(own);
    // Qt's catalogues are named as ours, or after the language alone, which load() falls back
    // to ("qtbase_pt_BR", then "qtbase_pt").
    auto qt = std::make_unique<QTranslator>();
    // Without a Qt catalogue the load still succeeds, and qt stays null.
    if (qt->load(QStringLiteral("qtbase_") + name,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        loaded.qt = std::move(qt);
    }
    return true;
}

QString TTranslations::LanguageName(const QString& name, const QString& folder) {
    // A translator of its own, so that asking for a name leaves the loaded language as it is.
    QTranslator catalogue;
    if (!catalogue.load(kPrefix + name + kSuffix, folder)) return name;
    const QString own = catalogue.translate("Language", kLanguageName);
    return own.isEmpty() ? name : own;
}

QString TTranslations::Loaded() {
    return ::Loaded().name;
}

void TTranslations::Install() {
    TLoadedCatalogues& loaded = ::Loaded();
    if (loaded.installed || QCoreApplication::instance() == nullptr) return;
    // The last installed is asked first: the program's own texts before Qt's.
    for (QTranslator* translator : {loaded.qt.get(), loaded.own.get()}) {
        if (translator) QCoreApplication::installTranslator(translator);
    }
    // Set even when both translators are null, as for English; translate then goes through the
    // application.
    loaded.installed = true;
}

QString TTranslations::translate(const char* context, const char* source) {
    const TLoadedCatalogues& loaded = ::Loaded();
    if (loaded.installed) return QCoreApplication::translate(context, source);
    for (const QTranslator* translator : {loaded.own.get(), loaded.qt.get()}) {
        if (translator == nullptr) continue;
        const QString text = translator->translate(context, source);
        // A null string means not found, so the search moves on to Qt's catalogue.
        if (!text.isNull()) return text;
    }
    return QString::fromUtf8(source);
}

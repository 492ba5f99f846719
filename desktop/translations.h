// The program's texts in the user's language: its own catalogue, and Qt's for the same language
// (the standard buttons, the file dialog, a field's context menu). The catalogues are the .qm
// files that the build compiles from translations/*.ts.
#pragma once

#include <QString>
#include <QStringList>

class TTranslations {
  public:
    // share/hyperboloid/translations beside the program's folder: /usr/share/... for
    // /usr/bin/hyperboloid, and in the build folder the one its catalogues are compiled into.
    static QString Folder();
    // The catalogues in `folder`, by name: "de" for hyperboloid_de.qm.
    static QStringList Catalogues(const QString& folder);
    // Loads the catalogue `name` ("de", "pt_BR"; empty for English, which has none) from
    // `folder`, and Qt's own for its language where there is one, in place of the ones loaded
    // before. False where the catalogue cannot be read: the program then speaks English.
    static bool Load(const QString& name, const QString& folder);
    // The language of the catalogue `name` in `folder`, as its speakers name it ("Deutsch").
    static QString LanguageName(const QString& name, const QString& folder);
    // The loaded catalogue's name; empty for English.
    static QString Loaded();
    // Hands the loaded catalogues to the application object, for its tr() and Qt's own texts.
    static void Install();
    // `source` in the loaded language, or `source` itself where the catalogue has no
    // translation: through the application object once they are installed, before that (the
    // command line, a failed start) from the catalogues themselves. Named as Qt's own, so that
    // lupdate finds the texts.
    static QString translate(const char* context, const char* source);
};

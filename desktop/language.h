// Which of the program's catalogues speaks to a user: the first of the user's languages that a
// catalogue serves. English, the program's own language, needs none.
#pragma once

#include <QString>
#include <QStringList>

// `wanted`: the user's languages, most wanted first, as tags ("de-AT", "pt_PT", "zh-Hant-TW");
// `catalogues`: the catalogues there are, by name ("de", "pt_BR", "zh_CN"). Returns the name of
// the catalogue to load, or an empty string for English: where English comes first, or no
// language wanted has a catalogue. A catalogue serves its language in the same script, that of
// the language's own country first: "pt_BR" serves Portugal too, "zh_CN" (simplified characters)
// serves Singapore but not Taiwan (traditional characters).
QString CatalogueFor(const QStringList& wanted, const QStringList& catalogues);

// The faces a Debian desktop in Chinese, Japanese or Korean draws that language's characters in,
// for the catalogue `catalogue` ("zh_CN", "ja", "ko"); none for any other.
QStringList CharacterFaces(const QString& catalogue);

// Names the character faces of `catalogue` in the application's font, after its own face, and
// none for another catalogue. fontconfig's fallback goes by the script alone: where Japanese
// faces are installed too, it draws simplified Chinese in one of them.
void UseCharacterFaces(const QString& catalogue);

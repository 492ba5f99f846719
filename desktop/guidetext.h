// The guide and the About text as HTML, in the language the application's catalogues speak (or
// English without them): the guide window shows them, and the package's guide page is the same
// HTML written in English at build time. Needs Qt Core only.
#pragma once

#include <QString>
#include <QStringList>

// The guide's sections (scene/guide.h) and the keys (keylist.h), as a whole HTML document whose
// `lang` is `language` ("de", "pt-BR").
QString GuideHtml(const QString& language);

// The guide's body alone: for a text view, which needs no document around it.
QString GuideBody();

// Version, licence, where the source is, and the languages, each a paragraph; `languages` as
// their speakers name them.
QString AboutHtml(const QString& version, const QStringList& languages);

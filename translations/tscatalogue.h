// One catalogue as Qt's translation tools keep it: a .ts file, its language and its messages.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct TTsMessage {
    QString context;
    QString source;
    QString comment;     // the translator's note (lupdate's "//:"), if any
    QString translation; // empty where there is none yet
    bool finished = false;
};

struct TTsCatalogue {
    QString language; // as the file names it: "de", "pt_BR"
    std::vector<TTsMessage> messages;

    // Reads `path`; on failure returns nothing and sets `error`.
    static std::optional<TTsCatalogue> Read(const QString& path, QString& error);

    // The finished translation of `source` in `context`; null where there is none.
    QString Translate(const QString& context, const QString& source) const;

    // The language as the web and AppStream write it: "pt-BR" for "pt_BR".
    QString Tag() const;
};

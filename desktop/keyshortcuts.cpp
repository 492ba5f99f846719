#include "keyshortcuts.h"

#include "keylist.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

QList<QKeySequence> KeySequences(const char* id) {
    for (const scene::TKeyRow& row : scene::kKeyRows) {
        if (std::strcmp(row.id, id) != 0) continue;
        QList<QKeySequence> sequences;
        for (const QString& keys : QString::fromLatin1(row.keys).split(QStringLiteral(", "))) {
            sequences << QKeySequence::fromString(keys, QKeySequence::PortableText);
        }
        return sequences;
    }
    qFatal("The key list has no row %s", id);
}

QKeySequence KeySequence(const char* id) {
    const QList<QKeySequence> sequences = KeySequences(id);
    if (sequences.size() != 1) qFatal("The key list's row %s has more than one key", id);
    return sequences.constFirst();
}

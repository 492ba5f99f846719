/*
 * Reads a Qt .ts file in one forward pass over its XML into a language and a list of messages,
 * then answers lookups by scanning that list. Each message takes the context named most recently
 * before it, so the parse relies on the file's order. A read gives either a whole catalogue or
 * none.
 */
#include "tscatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

std::optional<TTsCatalogue> TTsCatalogue::Read(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    TTsCatalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    TTsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The end tag stores the message, once the elements within it have filled it in.
            catalogue.messages.push_back(message);
        }
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TTsMessage{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment") || name == QLatin1String("extracomment")) {
            // Both kinds of note share one field, so the later one in a message wins.
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Any type attribute, "unfinished" for one, marks the message as not finished, and
            // Translate then passes over it.
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
        }
    }
    // A parse error also ends the loop above, so it must be told apart from the end of the file
    // here.
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    if (catalogue.language.isEmpty()) {
        error = QStringLiteral("%1: no language").arg(path);
        return std::nullopt;
    }
    return catalogue;
}

QString TTsCatalogue::Translate(const QString& context, const QString& source) const {
    for (const TTsMessage& message : messages) {
        if (message.context == context && message.source == source && message.finished) {
            return message.translation;
        }
    }
    return {};
}

QString TTsCatalogue::Tag() const {
    // replace() changes the string in place, hence the copy.
    return QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
}

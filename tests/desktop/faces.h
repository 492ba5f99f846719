// The faces that draw a text, for the tests that hold each language's characters to the faces of
// its desktop.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// The faces that show `text` in `font`, fontconfig's fallbacks included, and whether one of
// them lacks a character: a caption measured in empty boxes would pass for any width.
struct TFaces {
    QStringList families;
    bool missing = false;
};

inline TFaces FacesShowing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    TFaces faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!faces.families.contains(family)) faces.families << family;
        if (run.glyphIndexes().contains(0)) faces.missing = true; // 0 is the empty box
    }
    return faces;
}

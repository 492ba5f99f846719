// The file formats the picture can be saved in: those Qt's image writers have here and SVG, the
// vector picture the program writes itself; PNG first.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The save dialog's name filters, one a format: "PNG image (*.png)" first, then the others by
// name, each with every file name ending Qt writes it for ("JPEG image (*.jpg *.jpeg)").
QStringList PictureNameFilters();

// The ending a name gets under a filter of PictureNameFilters(): its first.
QString SuffixOfNameFilter(const QString& filter);

// The writer's format a file name asks for by its ending; PNG for a name without one, "svg" for
// the vector picture. Empty where there is no writer for the ending.
QByteArray PictureFormatForName(const QString& path);

// The endings that can be written, for a message: ".png, .bmp, .jpg, ...".
QString WritableEndings();

// Printing the picture: Qt's print dialog (a printer, or a PDF file), then one page with the
// picture as large as the page allows under its caption, drawn as its lines (picturesvg.h) so
// that it stays sharp at the printer's resolution. Tests replace the dialog.
#pragma once

#include "picturesvg.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;
class TPixelSurface;

// Asks which printer to print on and calls `chosen` with it once the user has said Print; a
// cancelled dialog calls nothing. The default is Qt's print dialog, modal to `parent`'s window
// only, beside a running animation. Returns the previous asker.
using TPrinterAsker =
    std::function<void(QWidget* parent, std::function<void(std::shared_ptr<QPrinter>)> chosen)>;
TPrinterAsker SetPrinterAsker(TPrinterAsker asker);
void AskPrinter(QWidget* parent, std::function<void(std::shared_ptr<QPrinter>)> chosen);

// Prints the picture on one page of `printer`: its lines where given, else the surface's pixels
// enlarged by the largest whole factor that fits, the caption's lines under it. Returns where
// the picture went, in the page's points (1/72 inch) from the paper's top left corner; an empty
// rectangle where the printer could not be started.
QRectF PrintPicture(QPrinter& printer, const std::optional<std::vector<scene::TPictureLine>>& lines,
                    const TPixelSurface& surface, const scene::TPictureCaption& caption);

#include "pictureprint.h"

#include "picturedialogs.h"
#include "pixelsurface.h"
#include "surfaceimage.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void ShowPrintDialog(QWidget* parent, std::function<void(std::shared_ptr<QPrinter>)> chosen) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QCoreApplication::translate("ViewWindow", "Rotational Hyperboloid"));
    auto* dialog = new QPrintDialog(printer.get(), parent);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [printer, chosen = std::move(chosen)] { chosen(printer); });
    OpenBesideRuns(dialog);
}

TPrinterAsker& Asker() {
    static TPrinterAsker asker = ShowPrintDialog;
    return asker;
}

} // namespace

TPrinterAsker SetPrinterAsker(TPrinterAsker asker) {
    return std::exchange(Asker(), std::move(asker));
}

void AskPrinter(QWidget* parent, std::function<void(std::shared_ptr<QPrinter>)> chosen) {
    Asker()(parent, std::move(chosen));
}

QRectF PrintPicture(QPrinter& printer, const std::optional<std::vector<scene::TPictureLine>>& lines,
                    const TPixelSurface& surface, const scene::TPictureCaption& caption) {
    QPainter painter;
    if (!painter.begin(&printer)) return {};
    // The painter's units are the printer's dots, from the printable area's corner.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    const double captionHeight = lineHeight * (static_cast<double>(caption.lines.size()) + 1);
    const double room = std::min(area.width(), area.height() - captionHeight);
    const int width = surface.Width(), height = surface.Height();
    double scale = room / std::max(width, height);
    if (!lines) scale = std::max(1.0, std::floor(scale)); // whole blocks of each pixel
    const QRectF picture((area.width() - scale * width) / 2, 0, scale * width, scale * height);

    painter.save();
    painter.setClipRect(picture);
    painter.translate(picture.topLeft());
    painter.scale(scale, scale);
    if (lines) {
        QPen pen;
        pen.setWidthF(1);
        pen.setCapStyle(Qt::SquareCap);
        for (const scene::TPictureLine& line : *lines) {
            pen.setColor(QColor(line.red, line.green, line.blue));
            painter.setPen(pen);
            painter.drawLine(QPointF(line.x0, line.y0), QPointF(line.x1, line.y1));
        }
    } else {
        painter.drawImage(QPointF(0, 0), SurfaceAsImage(surface));
    }
    painter.restore();

    painter.setPen(Qt::black);
    double baseline = picture.bottom() + lineHeight + metrics.ascent();
    for (const std::string& line : caption.lines) {
        painter.drawText(QPointF(picture.left(), baseline), QString::fromStdString(line));
        baseline += lineHeight;
    }
    painter.end();
    // In points from the paper's corner.
    const double toPoints = 72.0 / printer.resolution();
    const QRectF onPaper = picture.translated(area.topLeft());
    return {onPaper.x() * toPoints, onPaper.y() * toPoints, onPaper.width() * toPoints,
            onPaper.height() * toPoints};
}

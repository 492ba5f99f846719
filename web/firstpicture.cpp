// Writes the page's first picture as a PNG file: the frame a new web host hands the canvas before
// any action, drawn by the program's own core, so that the site carries exactly the picture the
// program will put there and the page shows it while the program loads.
#include "webhost.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    TWebHost host;
    const TPixelSurface& surface = host.Session().View().Surface;
    const QImage frame(host.Frame(), surface.Width(), surface.Height(), surface.Width() * 4,
                       QImage::Format_RGBA8888);
    // The frame is opaque: three bytes a pixel, as the browser shows it.
    if (!frame.convertToFormat(QImage::Format_RGB888)
             .save(QString::fromLocal8Bit(argv[1]), "PNG", 9)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

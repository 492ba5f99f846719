// Writes the README's pair of screenshots of looking around: the program's own two windows
// after Setting and a whole run (before), and after a drag and a wheel notch out on the picture
// (after), each the control panel beside the picture. Run it on Qt's offscreen platform:
//   QT_QPA_PLATFORM=offscreen hyperboloid_lookshots before.png after.png
#include "controlpanel.h"
#include "draw3d.h"
#include "startup.h"
#include "surfaceimage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

#include <cstdio>

namespace {

// The panel and the picture side by side, as they stand on a desktop.
bool SaveWindows(const char* path) {
    const QImage panel = Control_Panel->grab().toImage();
    const QImage picture = Draw3D->Image->grab().toImage();
    const int gap = 8;
    QImage shot(panel.width() + gap + picture.width(), std::max(panel.height(), picture.height()),
                QImage::Format_RGB32);
    shot.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&shot);
    painter.drawImage(0, 0, panel);
    painter.drawImage(panel.width() + gap, 0, picture);
    painter.end();
    // Few colours: an indexed picture keeps the file small.
    return shot.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(path, "PNG", 9);
}

void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, Draw3D->Image->mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(Draw3D->Image, &event);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BEFORE.png AFTER.png\n", argv[0]);
        return 2;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    CreateWindows();
    Control_Panel->TrackBar1->setValue(1);
    Control_Panel->SettingCP(nullptr);
    Control_Panel->Hyperboloid(nullptr);
    if (!SaveWindows(argv[1])) return 1;

    // A drag to the right and up, then one notch of the wheel out, about the middle.
    const QPointF middle(250, 250);
    Mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPointF(270, 235), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPointF(270, 235), Qt::NoButton);
    QWheelEvent wheel(middle, Draw3D->Image->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Draw3D->Image, &wheel);
    const bool saved = SaveWindows(argv[2]);
    DestroyWindows();
    return saved ? 0 : 1;
}

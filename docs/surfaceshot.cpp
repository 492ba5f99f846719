// Writes the README's picture of what the program tells about the surface: the default segment
// set and turned once about z, with its second family turning alongside, the gorge circle and
// the meridian, the axes lettered; drawn by the core as the program draws.
//   hyperboloid_surfaceshot surface.png
#include "scene.h"
#include "surfacedrawing.h"
#include "surfaceimage.h"

#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    TViewState view;
    view.SetImageSize(scene::kPictureSize, scene::kPictureSize);
    scene::TFieldTexts texts;
    texts.Beta = "20"; // lower than the default, so that the gorge shows as the waist
    double alfa = 0, beta = 0;
    TFigureSwitches switches;
    switches.gorge = switches.meridian = switches.second = switches.letters = true;
    scene::SetFigures(view, switches, scene::TAxis::Z);
    scene::Setting(view, alfa, beta, texts);
    const TMatrix4 step = scene::StepMatrix(scene::TAxis::Z);
    for (int k = 0; k < RotationStepCount; ++k) scene::TurnStep(view, step);
    const QImage picture = SurfaceAsImage(view.Surface);
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                   .save(QString::fromLocal8Bit(argv[1]), "PNG", 9)
               ? 0
               : 1;
}

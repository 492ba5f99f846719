#include "accessibility.h"

#include "controlpanel.h"
#include "draw3d.h"
#include "numbertext.h"
#include "surfaceimage.h"

#include <QCoreApplication>

namespace {

// What screen readers say of the view window, in the program's language.
QString Spoken(const char* text) {
    // The lookup gets a variable, which Qt's text extraction cannot read, so callers mark their
    // literals with QT_TRANSLATE_NOOP. Their context must be "Picture" as here, or the lookup
    // misses and the English text comes back.
    return QCoreApplication::translate("Picture", text);
}

QString Number(double value) {
    return QString::fromStdString(FormatTwoDecimals(value));
}

} // namespace

void DescribeForScreenReaders() {
    if (Draw3D != nullptr) {
        Draw3D->setAccessibleName(
            QCoreApplication::translate("ViewWindow", "Rotational Hyperboloid"));
        Draw3D->setAccessibleDescription(
            Spoken(QT_TRANSLATE_NOOP("Picture", "The view window; it holds the picture")));
        Draw3D->Panel->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Picture", "Picture frame")));
        Draw3D->Panel->setAccessibleDescription(
            Spoken(QT_TRANSLATE_NOOP("Picture", "The raised frame around the picture")));
        Draw3D->Image->setAccessibleName(
            Spoken(QT_TRANSLATE_NOOP("Picture", "Picture of the hyperboloid")));
        Draw3D->Image->setToolTip(Spoken(
            QT_TRANSLATE_NOOP("Picture", "Drag to turn, wheel to zoom, right-click for more")));
        DescribePicture();
    }
}

void DescribePicture() {
    if (Draw3D == nullptr) return;
    QString description = Spoken(QT_TRANSLATE_NOOP(
        "Picture", "The coordinate axes in blue and every position of the segment in red, in a "
                   "parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, "
                   "copy a link, show the control panel, reset the view, full screen."));
    description += QLatin1Char(' ');
    description += Spoken(QT_TRANSLATE_NOOP(
        "Picture", "Drag it or use the arrow keys to turn the view; the wheel, + and - zoom."));
    if (Draw3D->Drawn.Begun()) {
        description += QLatin1Char(' ');
        description +=
            Spoken(QT_TRANSLATE_NOOP("Picture", "Seen from a horizontal angle of %1° and a "
                                                "vertical angle of %2°; x from %3 to %4, y "
                                                "from %5 to %6."))
                .arg(Number(Alfa), Number(Beta), Number(Draw3D->X1), Number(Draw3D->X2),
                     Number(Draw3D->Y1), Number(Draw3D->Y2));
    }
    Draw3D->Image->setAccessibleDescription(description);
}

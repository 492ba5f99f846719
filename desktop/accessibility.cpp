#include "accessibility.h"

#include "draw3d.h"
#include "surfaceimage.h"

namespace {

void Describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(QString::fromUtf8(name));
    widget->setAccessibleDescription(QString::fromUtf8(description));
}

} // namespace

void DescribeForScreenReaders() {
    if (Draw3D != nullptr) {
        Describe(Draw3D, "Rotational Hyperboloid", "The view window; it holds the picture");
        Describe(Draw3D->Panel, "Picture frame", "The raised frame around the picture");
        Describe(Draw3D->Image, "Picture of the hyperboloid",
                 "The coordinate axes in blue and every position of the segment in red, in a "
                 "parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, "
                 "show the control panel");
    }
}

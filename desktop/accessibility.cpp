#include "accessibility.h"

#include "controlpanel.h"
#include "draw3d.h"
#include "surfaceimage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

void Describe(QWidget* widget, const char* name, const char* description) {
    widget->setAccessibleName(QString::fromUtf8(name));
    widget->setAccessibleDescription(QString::fromUtf8(description));
}

} // namespace

void DescribeForScreenReaders() {
    if (Control_Panel != nullptr) {
        TControl_Panel& cp = *Control_Panel;
        Describe(&cp, "Control panel",
                 "The segment's end points, the viewing angles, the world window, the axis of "
                 "rotation and the speed");

        Describe(cp.StaticText4, "Line", "Heading of the segment's two end points");
        Describe(cp.StaticText1, "Point A", "The three fields to the right hold x, y and z of A");
        Describe(cp.EditA1, "A, x coordinate", "x coordinate of the segment's first end point");
        Describe(cp.EditA2, "A, y coordinate", "y coordinate of the segment's first end point");
        Describe(cp.EditA3, "A, z coordinate", "z coordinate of the segment's first end point");
        Describe(cp.StaticText3, "Point B", "The three fields to the right hold x, y and z of B");
        Describe(cp.EditB1, "B, x coordinate", "x coordinate of the segment's second end point");
        Describe(cp.EditB2, "B, y coordinate", "y coordinate of the segment's second end point");
        Describe(cp.EditB3, "B, z coordinate", "z coordinate of the segment's second end point");

        Describe(cp.StaticText10, "View", "Heading of the two viewing angles");
        Describe(cp.StaticText11, "Horizontal angle", "Label of the horizontal viewing angle");
        Describe(cp.EditAlfa, "Horizontal viewing angle, degrees",
                 "Direction of view, turned from the x axis towards the y axis");
        Describe(cp.StaticText12, "Vertical angle", "Label of the vertical viewing angle");
        Describe(cp.EditBeta, "Vertical viewing angle, degrees",
                 "Height of the view above the x y plane");

        Describe(cp.StaticText14, "Scale", "Heading of the bounds of the world window");
        Describe(cp.StaticText15, "x bounds", "The two fields to the right hold the x bounds");
        Describe(cp.EditX1, "Lower x bound", "x at the left edge of the picture");
        Describe(cp.EditX2, "Upper x bound", "x at the right edge of the picture");
        Describe(cp.StaticText16, "y bounds", "The two fields to the right hold the y bounds");
        Describe(cp.EditY1, "Lower y bound", "y at the bottom edge of the picture");
        Describe(cp.EditY2, "Upper y bound, computed",
                 "y at the top edge of the picture; not editable, it follows from the other "
                 "bounds and the picture's shape when you leave one of them");

        Describe(cp.RadioRotX, "Rotate about the x axis", "Start turns the segment about x");
        Describe(cp.RadioRotY, "Rotate about the y axis", "Start turns the segment about y");
        Describe(cp.RadioRotZ, "Rotate about the z axis", "Start turns the segment about z");

        Describe(cp.StaticText23, "Speed", "Heading of the speed bar");
        Describe(cp.StaticText24, "Fastest", "The top end of the speed bar");
        Describe(cp.StaticText25, "Slowest", "The bottom end of the speed bar");
        Describe(cp.TrackBar1, "Speed, 1 fastest, 10 slowest",
                 "Time between two steps of the turn: the position times 20 milliseconds");

        Describe(cp.Button1, "Setting",
                 "Reads the fields, clears the picture and draws the axes and the segment");
        Describe(cp.Start_Button, "Start",
                 "Turns the segment once about the chosen axis in 80 steps, drawing every "
                 "position over the picture");
        Describe(cp.Exit_Button, "Exit", "Ends the program");
    }
    if (Draw3D != nullptr) {
        Describe(Draw3D, "Rotational Hyperboloid", "The view window; it holds the picture");
        Describe(Draw3D->Panel, "Picture frame", "The raised frame around the picture");
        Describe(Draw3D->Image, "Picture of the hyperboloid",
                 "The coordinate axes in blue and every position of the segment in red, in a "
                 "parallel projection. The Menu key or Shift+F10 opens its menu: copy, save, "
                 "show the control panel");
    }
}

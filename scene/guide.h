// The short guide F1 opens, written once for both editions and the package's documentation: a
// title, then sections of a heading and a paragraph, each text marked for lupdate in the context
// "Guide". Each edition adds its list of keys after the last section, and the About lines under
// it. Short on purpose: a student reads it in two minutes, and every language has to carry it.
#pragma once

#include <array>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace scene {

struct TGuideSection {
    const char* heading;
    const char* text;
};

inline constexpr const char* kGuideTitle =
    QT_TRANSLATE_NOOP("Guide", "Rotational Hyperboloid: a short guide");

inline constexpr std::array kGuideSections = {
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "What you see"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "A straight segment AB turns about a coordinate axis. The program draws each of its "
            "positions over the last, and the family of lines traces the surface it sweeps: a "
            "hyperboloid of one sheet where AB and the axis are skew, a cone or a cylinder in "
            "special cases.")},
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "Setting and Start"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "Setting reads the fields, clears the picture and draws the axes in blue and the "
            "segment AB in red. Start turns the segment about the chosen axis in 80 steps of 4.5 "
            "degrees. Start during a run begins a second run inside the first. Exit ends the "
            "program.")},
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "The fields"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "A and B are the end points of the segment (x, y, z). The horizontal angle turns the "
            "view from the x axis towards y, the vertical angle raises it above the xy plane, "
            "both in degrees. Under Scale, x gives the left and right edges of the picture and y "
            "its bottom edge; the upper y bound is computed when you leave one of these fields, "
            "so that the picture is not distorted. Write numbers with a point: 1.5, not 1,5. A "
            "segment with an end outside the picture is not drawn; a value that cannot work, "
            "such as two equal x bounds, opens an error box.")},
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "Axis and speed"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "The three round buttons choose the axis that Start turns about. The speed bar sets "
            "the pace: at the top 20 milliseconds a step, at the bottom 200.")},
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "Looking around"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "Drag the picture to turn the view, or use the arrow keys. The wheel, a pinch of two "
            "fingers, + and - zoom. The angle and window fields follow, and every line drawn so "
            "far stays in the picture. Reset view (Home) goes back to the view of the last "
            "Setting.")},
    TGuideSection{
        QT_TRANSLATE_NOOP("Guide", "Copying, saving and sharing"),
        QT_TRANSLATE_NOOP(
            "Guide",
            "On the desktop, a right click on the picture opens its menu: copy the picture, save "
            "it (PNG or SVG) or print it, copy a link, the Surface window, full screen. In the "
            "web edition the buttons under Copy link save, copy, share and print the picture. A "
            "link holds the panel's fields and the runs made since the last Setting: opened in a "
            "browser, or given to the desktop program with --view, it fills them in, presses "
            "Setting and makes the runs again.")},
};

} // namespace scene

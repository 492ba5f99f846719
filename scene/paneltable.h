// The control panel's 31 controls, written once for both editions: the desktop builds its widgets
// from this table, and the web edition's page gets its panel (markup and stylesheet) generated
// from it at build time. Row order is the order the controls are made in, which is also the
// page's document order.
//
// Every text a user reads or hears is marked for Qt's lupdate: captions in the context
// "ControlPanel" (they must fit their places), accessible names and descriptions in
// "ControlPanelAccessible". An edit field's initial text is a number and is not translated.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// Qt's own marker where Qt is included; the same no-op here, where it is not.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace scene {

enum class TControlKind { Button, Edit, Label, Radio, TrackBar };

// Left, top, width and height in the panel's client pixels.
struct TPanelPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// Characters a typed number field holds: no number needs more than a few dozen, and a longer
// paste keeps its first ones.
inline constexpr int kNumberFieldLength = 40;

// The tab position of a control that the Tab key does not visit.
inline constexpr int kNoTab = -1;

struct TPanelControl {
    const char* name; // the desktop's object name and the page's element id
    TControlKind kind;
    const char* text;                  // the caption, or an edit field's initial text
    TPanelPlace place;                 // a label's place is its least: it grows to its caption
    bool tabStop;                      // the Tab key visits it (TabPosition)
    const char* accessibleName;        // what a screen reader calls it
    const char* accessibleDescription; // and what it says about it
    int maxLength = 0;                 // an edit field's bound; 0 where the program fills it
    int minimum = 0, maximum = 0;      // the speed bar's range
    int value = 0;                     // the speed bar's position; 1 for the checked radio button
    bool enabled = true;
};

namespace panel {

constexpr TPanelControl Button(const char* name, const char* caption, TPanelPlace place,
                               const char* accessibleName, const char* description) {
    return {name, TControlKind::Button, caption, place, true, accessibleName, description};
}

// A field the user types a number into.
constexpr TPanelControl Edit(const char* name, const char* text, TPanelPlace place,
                             const char* accessibleName, const char* description) {
    return {name, TControlKind::Edit, text,        place,
            true, accessibleName,     description, kNumberFieldLength};
}

// A field only the program writes: disabled, and unbounded so that it shows every digit.
constexpr TPanelControl ComputedEdit(const char* name, const char* text, TPanelPlace place,
                                     const char* accessibleName, const char* description) {
    TPanelControl control{name, TControlKind::Edit, text, place, true, accessibleName, description};
    control.enabled = false;
    return control;
}

constexpr TPanelControl Label(const char* name, const char* caption, TPanelPlace place,
                              const char* accessibleName, const char* description) {
    return {name, TControlKind::Label, caption, place, false, accessibleName, description};
}

constexpr TPanelControl Radio(const char* name, const char* caption, TPanelPlace place,
                              const char* accessibleName, const char* description,
                              bool checked = false) {
    TPanelControl control{name, TControlKind::Radio, caption,    place,
                          true, accessibleName,      description};
    control.value = checked ? 1 : 0;
    return control;
}

constexpr TPanelControl TrackBar(const char* name, TPanelPlace place, const char* accessibleName,
                                 const char* description, int minimum, int maximum, int value) {
    TPanelControl control{name, TControlKind::TrackBar, "",         place,
                          true, accessibleName,         description};
    control.minimum = minimum;
    control.maximum = maximum;
    control.value = value;
    return control;
}

} // namespace panel

// The panel window: its title, what a screen reader says of it, and its client area at its
// smallest, which a usual frame leaves of 366 by 185 and no control reaches beyond.
inline constexpr const char* kPanelTitle = QT_TRANSLATE_NOOP("ControlPanel", "Control panel");
inline constexpr const char* kPanelAccessibleName =
    QT_TRANSLATE_NOOP("ControlPanelAccessible", "Control panel");
inline constexpr const char* kPanelAccessibleDescription =
    QT_TRANSLATE_NOOP("ControlPanelAccessible",
                      "The segment's end points, the viewing angles, the world window, the axis "
                      "of rotation and the speed");
inline constexpr int kPanelClientWidth = 358;
inline constexpr int kPanelClientHeight = 154;

inline constexpr std::array kPanelControls = {
    panel::Button("Start_Button", QT_TRANSLATE_NOOP("ControlPanel", "Start"), {241, 104, 46, 20},
                  QT_TRANSLATE_NOOP("ControlPanelAccessible", "Start"),
                  QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                    "Turns the segment once about the chosen axis in 80 steps, "
                                    "drawing every position over the picture")),
    panel::Edit("EditA1", "3", {33, 26, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "A, x coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "x coordinate of the segment's first end point")),
    panel::Edit("EditA2", "-3", {78, 26, 40, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "A, y coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "y coordinate of the segment's first end point")),
    panel::Label("StaticText1", QT_TRANSLATE_NOOP("ControlPanel", "A ="), {7, 26, 23, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Point A"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                   "The three fields to the right hold x, y and z of A")),
    panel::Label(
        "StaticText4", QT_TRANSLATE_NOOP("ControlPanel", "Line"), {33, 7, 29, 20},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Line"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Heading of the segment's two end points")),
    panel::Edit("EditA3", "-5", {124, 26, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "A, z coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "z coordinate of the segment's first end point")),
    panel::Edit("EditB1", "3", {33, 52, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "B, x coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "x coordinate of the segment's second end point")),
    panel::Edit("EditB2", "3", {78, 52, 40, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "B, y coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "y coordinate of the segment's second end point")),
    panel::Edit("EditB3", "5", {124, 52, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "B, z coordinate"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "z coordinate of the segment's second end point")),
    panel::Label("StaticText3", QT_TRANSLATE_NOOP("ControlPanel", "B ="), {7, 52, 23, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Point B"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                   "The three fields to the right hold x, y and z of B")),
    panel::Label("StaticText10", QT_TRANSLATE_NOOP("ControlPanel", "View"), {33, 78, 33, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "View"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Heading of the two viewing angles")),
    panel::Edit("EditAlfa", "30", {98, 98, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "Horizontal viewing angle, degrees"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                  "Direction of view, turned from the x axis towards the y axis")),
    panel::Edit(
        "EditBeta", "35", {98, 124, 39, 21},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Vertical viewing angle, degrees"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Height of the view above the x y plane")),
    panel::Label(
        "StaticText14", QT_TRANSLATE_NOOP("ControlPanel", "Scale"), {195, 7, 39, 20},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Scale"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Heading of the bounds of the world window")),
    panel::Label("StaticText15", QT_TRANSLATE_NOOP("ControlPanel", "x ="), {169, 26, 20, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "x bounds"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                   "The two fields to the right hold the x bounds")),
    panel::Label("StaticText16", QT_TRANSLATE_NOOP("ControlPanel", "y ="), {169, 52, 21, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "y bounds"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible",
                                   "The two fields to the right hold the y bounds")),
    panel::Edit("EditX1", "-7", {195, 26, 40, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "Lower x bound"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "x at the left edge of the picture")),
    panel::Edit("EditX2", "7", {241, 26, 39, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "Upper x bound"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "x at the right edge of the picture")),
    panel::Edit("EditY1", "-7", {195, 52, 40, 21},
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "Lower y bound"),
                QT_TRANSLATE_NOOP("ControlPanelAccessible", "y at the bottom edge of the picture")),
    panel::ComputedEdit(
        "EditY2", "7", {241, 52, 39, 21},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Upper y bound, computed"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible",
                          "y at the top edge of the picture; not editable, it follows from the "
                          "other bounds and the picture's shape when you leave one of them")),
    panel::Button("Exit_Button", QT_TRANSLATE_NOOP("ControlPanel", "Exit"), {241, 130, 46, 20},
                  QT_TRANSLATE_NOOP("ControlPanelAccessible", "Exit"),
                  QT_TRANSLATE_NOOP("ControlPanelAccessible", "Ends the program")),
    panel::Radio("RadioRotX", QT_TRANSLATE_NOOP("ControlPanel", "Rot. round x"), {143, 91, 92, 14},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Rotate about the x axis"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Start turns the segment about x")),
    panel::Radio("RadioRotY", QT_TRANSLATE_NOOP("ControlPanel", "Rot round y"), {143, 111, 92, 13},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Rotate about the y axis"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Start turns the segment about y")),
    panel::Radio("RadioRotZ", QT_TRANSLATE_NOOP("ControlPanel", "Rot round z"), {143, 130, 92, 14},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Rotate about the z axis"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Start turns the segment about z"),
                 true),
    panel::Button("Button1", QT_TRANSLATE_NOOP("ControlPanel", "Setting"), {241, 78, 46, 20},
                  QT_TRANSLATE_NOOP("ControlPanelAccessible", "Setting"),
                  QT_TRANSLATE_NOOP(
                      "ControlPanelAccessible",
                      "Reads the fields, clears the picture and draws the axes and the segment")),
    panel::Label(
        "StaticText11", QT_TRANSLATE_NOOP("ControlPanel", "Horiz. angle"), {7, 98, 75, 20},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Horizontal angle"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Label of the horizontal viewing angle")),
    panel::Label(
        "StaticText12", QT_TRANSLATE_NOOP("ControlPanel", "Vertical angle"), {7, 124, 86, 20},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Vertical angle"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Label of the vertical viewing angle")),
    panel::TrackBar(
        "TrackBar1", {289, 26, 32, 127},
        QT_TRANSLATE_NOOP("ControlPanelAccessible", "Speed, 1 fastest, 10 slowest"),
        QT_TRANSLATE_NOOP("ControlPanelAccessible",
                          "Time between two steps of the turn: the position times 20 milliseconds"),
        1, 10, 1),
    panel::Label("StaticText23", QT_TRANSLATE_NOOP("ControlPanel", "Speed"), {287, 7, 45, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Speed"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Heading of the speed bar")),
    panel::Label("StaticText24", QT_TRANSLATE_NOOP("ControlPanel", "max"), {321, 31, 29, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Fastest"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "The top end of the speed bar")),
    panel::Label("StaticText25", QT_TRANSLATE_NOOP("ControlPanel", "min"), {325, 128, 25, 20},
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "Slowest"),
                 QT_TRANSLATE_NOOP("ControlPanelAccessible", "The bottom end of the speed bar")),
};

// Whether the control shows its accessible description as a tooltip, on both editions: the ones
// that act (the buttons, the axis, the speed bar). A field's tooltip is its decimal hint's, and a
// label's caption says what it is.
constexpr bool HasTooltip(const TPanelControl& control) {
    return control.kind == TControlKind::Button || control.kind == TControlKind::Radio ||
           control.kind == TControlKind::TrackBar;
}

// The width, in the panel's pixels, that a control's caption may take in any language. A label
// grows rightwards from its place up to the next control beside it or the panel's edge; beside it
// means sharing more than one row, since the designed places of a heading and of the fields under
// it touch by one. A button's or a radio button's caption has the control's own width, less what
// each edition's style draws around it, which each measures in its own way.
constexpr int CaptionRoom(const TPanelControl& control) {
    const TPanelPlace& own = control.place;
    if (control.kind != TControlKind::Label) return own.width;
    int right = kPanelClientWidth;
    for (const TPanelControl& other : kPanelControls) {
        const TPanelPlace& place = other.place;
        const int shared =
            std::min(own.top + own.height, place.top + place.height) - std::max(own.top, place.top);
        if (place.left > own.left && shared > 1) right = std::min(right, place.left);
    }
    return right - own.left;
}

// How wide a number's text may be in an edit field of the panel, in hundredths of a pixel: the
// advances of the panel's face at its 10-pixel size (Liberation Sans, which has Arial's: a digit
// 5.56 pixels, the minus 3.33, the point 2.78), each rounded up to a whole pixel, as a browser
// that hints the face sets them; any other character counts as wide as the face is high.
constexpr int NumberTextWidth(std::string_view text) {
    int width = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            width += 600;
        else if (c == '-')
            width += 400;
        else if (c == '.')
            width += 300;
        else
            width += 1000;
    }
    return width;
}

// The room an edit field leaves its text, in hundredths of a pixel: its width less 4 pixels on
// each side, which both editions' frame and margin stay within.
constexpr int FieldTextRoom(const TPanelControl& control) {
    return (control.place.width - 8) * 100;
}

// Whether the field shows the text whole, without scrolling it.
constexpr bool FitsFieldWidth(const TPanelControl& control, std::string_view text) {
    return NumberTextWidth(text) <= FieldTextRoom(control);
}

// The row of the control with that name; a name not in the table does not compile where the
// call is evaluated at compile time.
constexpr const TPanelControl& PanelControl(std::string_view name) {
    for (const TPanelControl& control : kPanelControls) {
        if (name == control.name) return control;
    }
    throw "no control of that name";
}

// An edit field's initial text, at compile time.
consteval const char* InitialText(std::string_view name) {
    return PanelControl(name).text;
}

// The control's place in the tab order, from 0: the tab order visits the controls in row order,
// so that the page's document order is its tab order too. kNoTab for a label.
constexpr int TabPosition(const TPanelControl& control) {
    if (!control.tabStop) return kNoTab;
    int position = 0;
    for (const TPanelControl& other : kPanelControls) {
        if (std::string_view(other.name) == control.name) return position;
        if (other.tabStop) ++position;
    }
    return kNoTab;
}

} // namespace scene

namespace scene {

// The panel in rows, where its places do not fit the width or a finger is the pointer (a phone,
// a tablet): five columns (a caption, three fields, the speed bar's), and in each row the control
// of each column; a control in neighbouring cells spans them, nullptr is an empty cell. Setting
// and Start come first, next to the picture, then the axis; Exit last, far from them, so that a
// finger that slips does not end the program. The same controls in the same document order,
// which stays the tab order.
inline constexpr std::size_t kPanelRowColumns = 5;
inline constexpr std::array<std::array<const char*, kPanelRowColumns>, 14> kPanelRows = {{
    {"Button1", "Button1", "Start_Button", "Start_Button", "StaticText23"},
    {"RadioRotX", "RadioRotX", "RadioRotX", "RadioRotX", "StaticText24"},
    {"RadioRotY", "RadioRotY", "RadioRotY", "RadioRotY", "TrackBar1"},
    {"RadioRotZ", "RadioRotZ", "RadioRotZ", "RadioRotZ", "TrackBar1"},
    {"StaticText4", "StaticText4", "StaticText4", "StaticText4", "TrackBar1"},
    {"StaticText1", "EditA1", "EditA2", "EditA3", "TrackBar1"},
    {"StaticText3", "EditB1", "EditB2", "EditB3", "StaticText25"},
    {"StaticText14", "StaticText14", "StaticText14", "StaticText14", nullptr},
    {"StaticText15", "EditX1", "EditX2", nullptr, nullptr},
    {"StaticText16", "EditY1", "EditY2", nullptr, nullptr},
    {"StaticText10", "StaticText10", "StaticText10", "StaticText10", nullptr},
    {"StaticText11", "StaticText11", "StaticText11", "EditAlfa", nullptr},
    {"StaticText12", "StaticText12", "StaticText12", "EditBeta", nullptr},
    {nullptr, nullptr, nullptr, "Exit_Button", "Exit_Button"},
}};

// Whether the rows hold every control of the table, each in one rectangle of cells, and nothing
// else: a grid takes no other shape.
consteval bool PanelRowsAreSound() {
    for (const TPanelControl& control : kPanelControls) {
        const std::string_view name = control.name;
        std::size_t top = kPanelRows.size(), bottom = 0, left = kPanelRowColumns, right = 0;
        std::size_t cells = 0;
        for (std::size_t row = 0; row < kPanelRows.size(); ++row) {
            for (std::size_t column = 0; column < kPanelRowColumns; ++column) {
                const char* cell = kPanelRows[row][column];
                if (cell == nullptr || name != cell) continue;
                ++cells;
                top = std::min(top, row);
                bottom = std::max(bottom, row);
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
        if (cells == 0 || cells != (bottom - top + 1) * (right - left + 1)) return false;
    }
    for (const auto& row : kPanelRows) {
        for (const char* cell : row) {
            if (cell != nullptr) PanelControl(cell); // a name not in the table does not compile
        }
    }
    return true;
}
static_assert(PanelRowsAreSound());

} // namespace scene

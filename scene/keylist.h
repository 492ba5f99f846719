// Every key the program answers outside the panel's own Tab, Enter and Space, written once: the
// desktop's view window makes its shortcuts from these rows, --help and both editions' guides
// list them (the page those it answers too), and the manual page's test holds the manual to the
// list --help prints.
//
// The keys are Qt's portable key text, several separated by ", " ("Menu, Shift+F10"); what they
// do is marked for lupdate in the context "Keys". Only data, free of any toolkit.
#pragma once

#include <array>

namespace scene {

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

enum class TKeyUse {
    // Keys the picture's own handling reads as they come (turning, zooming, the menu).
    Picture,
    // A shortcut of the view window, made from the row's keys.
    Shortcut,
    // A shortcut of the whole program, in either window.
    Everywhere,
};

struct TKeyRow {
    const char* id; // how the code that binds the keys names the row
    TKeyUse use;
    const char* keys;
    const char* what;
    bool page; // the web edition answers these keys too
};

inline constexpr std::array kKeyRows = {
    TKeyRow{"turn", TKeyUse::Picture, "Left, Right, Up, Down",
            QT_TRANSLATE_NOOP("Keys", "Turn the view; with Shift, by a smaller step."), true},
    TKeyRow{"zoom", TKeyUse::Picture, "+, -",
            QT_TRANSLATE_NOOP("Keys", "Zoom in and out about the picture's middle."), true},
    TKeyRow{"zoomWindow", TKeyUse::Shortcut, "Ctrl++, Ctrl+=, Ctrl+-",
            QT_TRANSLATE_NOOP("Keys", "Zoom in and out, also while the picture lacks the focus."),
            false},
    TKeyRow{"reset", TKeyUse::Shortcut, "Home",
            QT_TRANSLATE_NOOP("Keys", "Reset view: back to the view of the last Setting."), true},
    TKeyRow{"fullScreen", TKeyUse::Shortcut, "F11",
            QT_TRANSLATE_NOOP("Keys", "Full screen, and back."), true},
    TKeyRow{"leaveFullScreen", TKeyUse::Shortcut, "Escape",
            QT_TRANSLATE_NOOP("Keys", "Leave full screen."), true},
    TKeyRow{"copy", TKeyUse::Shortcut, "Ctrl+C",
            QT_TRANSLATE_NOOP("Keys", "Copy the picture to the clipboard."), true},
    TKeyRow{"save", TKeyUse::Shortcut, "Ctrl+S",
            QT_TRANSLATE_NOOP("Keys", "Save the picture as a file."), true},
    TKeyRow{"print", TKeyUse::Shortcut, "Ctrl+P", QT_TRANSLATE_NOOP("Keys", "Print the picture."),
            false},
    TKeyRow{"showPanel", TKeyUse::Shortcut, "F9",
            QT_TRANSLATE_NOOP("Keys", "Show the control panel again."), false},
    TKeyRow{"surface", TKeyUse::Shortcut, "Ctrl+I",
            QT_TRANSLATE_NOOP("Keys", "Open the Surface window."), false},
    TKeyRow{"menu", TKeyUse::Picture, "Menu, Shift+F10",
            QT_TRANSLATE_NOOP("Keys", "Open the picture's menu."), false},
    TKeyRow{"help", TKeyUse::Everywhere, "F1", QT_TRANSLATE_NOOP("Keys", "Open the guide."), true},
};

} // namespace scene

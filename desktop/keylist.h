// Every key the program answers outside the panel's own Tab, Enter and Space, written once: the
// view window's shortcuts are made from these rows, --help and the guide list them, and the
// manual page's test holds the manual to the list --help prints.
//
// The keys are Qt's portable key text, several separated by ", " ("Menu, Shift+F10"); what they
// do is marked for lupdate in the context "Keys". Only pure data here, so that the guide's page
// tool, which has no windows, reads the same rows.
#pragma once

#include <array>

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
};

inline constexpr std::array kKeyRows = {
    TKeyRow{"turn", TKeyUse::Picture, "Left, Right, Up, Down",
            QT_TRANSLATE_NOOP("Keys", "Turn the view; with Shift, by a smaller step.")},
    TKeyRow{"zoom", TKeyUse::Picture, "+, -",
            QT_TRANSLATE_NOOP("Keys", "Zoom in and out about the picture's middle.")},
    TKeyRow{"zoomWindow", TKeyUse::Shortcut, "Ctrl++, Ctrl+=, Ctrl+-",
            QT_TRANSLATE_NOOP("Keys", "Zoom in and out, also while the picture lacks the focus.")},
    TKeyRow{"reset", TKeyUse::Shortcut, "Home",
            QT_TRANSLATE_NOOP("Keys", "Reset view: back to the view of the last Setting.")},
    TKeyRow{"fullScreen", TKeyUse::Shortcut, "F11",
            QT_TRANSLATE_NOOP("Keys", "Full screen, and back.")},
    TKeyRow{"leaveFullScreen", TKeyUse::Shortcut, "Escape",
            QT_TRANSLATE_NOOP("Keys", "Leave full screen.")},
    TKeyRow{"copy", TKeyUse::Shortcut, "Ctrl+C",
            QT_TRANSLATE_NOOP("Keys", "Copy the picture to the clipboard.")},
    TKeyRow{"save", TKeyUse::Shortcut, "Ctrl+S",
            QT_TRANSLATE_NOOP("Keys", "Save the picture as a file.")},
    TKeyRow{"showPanel", TKeyUse::Shortcut, "F9",
            QT_TRANSLATE_NOOP("Keys", "Show the control panel again.")},
    TKeyRow{"surface", TKeyUse::Shortcut, "Ctrl+I",
            QT_TRANSLATE_NOOP("Keys", "Open the Surface window.")},
    TKeyRow{"menu", TKeyUse::Picture, "Menu, Shift+F10",
            QT_TRANSLATE_NOOP("Keys", "Open the picture's menu.")},
    TKeyRow{"help", TKeyUse::Everywhere, "F1", QT_TRANSLATE_NOOP("Keys", "Open the guide.")},
};

// The row named `id`; a name not in the list does not compile where it is evaluated at compile
// time.
constexpr const TKeyRow& KeyRow(const char* id) {
    for (const TKeyRow& row : kKeyRows) {
        const char* a = row.id;
        const char* b = id;
        while (*a != '\0' && *a == *b) ++a, ++b;
        if (*a == *b) return row;
    }
    throw "no key row of that name";
}

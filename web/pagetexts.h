// The English texts of the page's own markup outside the panel, written once: the page's build
// writes each into index.html at its marker (@TEXT_...@, panelmarkup.h), and translate.js looks
// each up by that English text in its context. Marked for lupdate as the panel table's are.
#pragma once

#include "paneltable.h" // QT_TRANSLATE_NOOP, a no-op where Qt has none

namespace web {

struct TPageText {
    const char* marker; // TEXT_..., as the template writes it between @ signs
    const char* text;
};

inline constexpr TPageText kPageTexts[] = {
    {"TEXT_PAGE_TITLE", QT_TRANSLATE_NOOP("ViewWindow", "Rotational Hyperboloid")},
    {"TEXT_PICTURE_NAME", QT_TRANSLATE_NOOP("Page", "The traced surface")},
    {"TEXT_PICTURE_USE",
     QT_TRANSLATE_NOOP("Picture",
                       "Drag it or use the arrow keys to turn the view; the wheel, + and - zoom.")},
    {"TEXT_PICTURE_TIP",
     QT_TRANSLATE_NOOP("Picture", "Drag to turn, wheel to zoom, right-click for more")},
    {"TEXT_HELP", QT_TRANSLATE_NOOP("Guide", "Help")},
    {"TEXT_LOADING", QT_TRANSLATE_NOOP("Page", "Loading…")},
    {"TEXT_LOAD_FAILED",
     QT_TRANSLATE_NOOP("Page", "The program could not be loaded. Reload the page; if that does "
                               "not help, tell whoever looks after this site.")},
    {"TEXT_BROWSER_FAILED",
     QT_TRANSLATE_NOOP("Page",
                       "This browser cannot run the program. Open the page in a current browser.")},
    {"TEXT_ENDED",
     QT_TRANSLATE_NOOP("Page", "The program has ended. Reload the page to start it again.")},
    {"TEXT_OK", QT_TRANSLATE_NOOP("Page", "OK")},
    {"TEXT_RESET_VIEW", QT_TRANSLATE_NOOP("Picture", "Reset view")},
    {"TEXT_RESET_VIEW_USE",
     QT_TRANSLATE_NOOP("Picture", "Back to the angles and the window of the last Setting")},
    {"TEXT_COPY_LINK", QT_TRANSLATE_NOOP("Page", "Copy link")},
    {"TEXT_EDGE_LINES", QT_TRANSLATE_NOOP("Picture", "Lines up to the edge")},
    {"TEXT_COPY_LINK_USE",
     QT_TRANSLATE_NOOP("Page", "Puts an address that opens the page with the panel's fields as "
                               "they are now on the clipboard")},
    {"TEXT_FULL_SCREEN", QT_TRANSLATE_NOOP("Page", "Full screen")},
    {"TEXT_FULL_SCREEN_USE",
     QT_TRANSLATE_NOOP("Page", "Shows the picture alone on the whole screen, as F11 does; Escape, "
                               "F11 or this button come back")},
    {"TEXT_SURFACE", QT_TRANSLATE_NOOP("SurfaceWindow", "Surface")},
    {"TEXT_SURFACE_USE",
     QT_TRANSLATE_NOOP("Page", "Shows or hides what a whole turn of the segment sweeps: its name, "
                               "equation and gorge")},
    {"TEXT_SURFACE_PART",
     QT_TRANSLATE_NOOP("SurfaceWindow",
                       "What a whole turn of the segment AB about the chosen axis sweeps")},
    {"TEXT_LETTERS", QT_TRANSLATE_NOOP("SurfaceWindow", "Letters at the axes")},
    {"TEXT_GORGE", QT_TRANSLATE_NOOP("SurfaceWindow", "Gorge circle")},
    {"TEXT_MERIDIAN", QT_TRANSLATE_NOOP("SurfaceWindow", "Meridian")},
    {"TEXT_SECOND", QT_TRANSLATE_NOOP("SurfaceWindow", "Second family of lines")},
    {"TEXT_SAVE_PICTURE", QT_TRANSLATE_NOOP("Page", "Save picture")},
    {"TEXT_SAVE_PICTURE_USE",
     QT_TRANSLATE_NOOP("Page",
                       "Saves the picture as it is now, 500 by 500 pixels, as hyperboloid.png")},
    {"TEXT_COPY_PICTURE", QT_TRANSLATE_NOOP("Page", "Copy picture")},
    {"TEXT_COPY_PICTURE_USE",
     QT_TRANSLATE_NOOP("Page", "Puts the picture as it is now on the clipboard as an image")},
    {"TEXT_SHARE_PICTURE", QT_TRANSLATE_NOOP("Page", "Share picture")},
    {"TEXT_SHARE_PICTURE_USE",
     QT_TRANSLATE_NOOP("Page", "Hands the picture to another app, as a message or a mail")},
    {"TEXT_SAVE_VECTOR", QT_TRANSLATE_NOOP("Page", "Save as SVG")},
    {"TEXT_SAVE_VECTOR_USE",
     QT_TRANSLATE_NOOP("Page", "Saves the picture as lines that stay sharp at any size, with the "
                               "fields' values under it, as hyperboloid.svg")},
    {"TEXT_PRINT", QT_TRANSLATE_NOOP("Page", "Print")},
    {"TEXT_PRINT_USE",
     QT_TRANSLATE_NOOP("Page",
                       "Prints the picture on one page, large, with the fields' values under it")},
};

} // namespace web

// Who the program is to the desktop and on the terminal.
#pragma once

#include <QIcon>

// The command users type, and the name --version and error messages give.
inline constexpr char kCommandName[] = "hyperboloid";
// The menu entry's name without .desktop; the window class (X11) and app id (Wayland) carry it.
extern const char kDesktopId[];
extern const char kProgramVersion[];

// Application name, version and desktop file name; before the application object exists, so
// that its first window already carries them.
void SetProgramIdentity();

// The program's own icon in every size built into it (none in a test program).
QIcon ProgramIcon();

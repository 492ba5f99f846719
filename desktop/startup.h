// Creating and destroying the program's two windows, shared by the program entry and the tests.
#pragma once

// Creates the control panel, which creates the view window inside its own creation; the view
// window is therefore the main window. Shows the panel.
void CreateWindows();

// Destroys both windows.
void DestroyWindows();

// What the program put on the clipboard outlives it: the desktop's clipboard manager takes it
// over when asked to (freedesktop.org's CLIPBOARD_MANAGER, SAVE_TARGETS). Qt asks when its
// application object is destroyed; Exit ends the process without that, so it asks here.
#pragma once

#include <chrono>

// Where the program owns the X11 clipboard and a clipboard manager runs, asks the manager to
// save it and serves the manager's requests until it has, or until `bound` has passed, so that a
// manager that does not answer cannot hold the end. Handles no other event meanwhile: no handler
// of the program runs. Returns at once where there is nothing to hand over.
void HandClipboardOver(std::chrono::milliseconds bound);

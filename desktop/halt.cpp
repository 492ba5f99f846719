#include "halt.h"

#include "clipboardhandover.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// A clipboard manager saves a picture in a fraction of a second; one that does not answer holds
// the end no longer than this, with the windows already gone.
constexpr std::chrono::milliseconds kClipboardHandover{2000};

// No event may be handled after Exit, so nothing unwinds back into a suspended handler: the
// process ends here, and the windowing system closes its windows with it. Only the clipboard is
// handed over first, which the orderly end of Qt's application object would have done.
void EndProcess(int exitCode) {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    HandClipboardOver(kClipboardHandover);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

THaltHandler& Handler() {
    static THaltHandler handler = EndProcess;
    return handler;
}

} // namespace

THaltHandler SetHaltHandler(THaltHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void Halt(int exitCode) {
    Handler()(exitCode);
}

#include "ending.h"

#include <QCoreApplication>

namespace {

int holds = 0;
bool requested = false;

void EndEventLoop() {
    // exit() rather than quit(): quit() would close the other windows first.
    QCoreApplication::exit(0);
}

} // namespace

TEndingHold::TEndingHold() {
    ++holds;
}

TEndingHold::~TEndingHold() {
    // The handler returns to the event loop of the program's entry right after this.
    if (--holds == 0 && requested) EndEventLoop();
}

bool RequestEnd() {
    const bool first = !requested;
    requested = true;
    if (holds == 0) {
        EndEventLoop();
        return false;
    }
    return first;
}

bool EndRequested() {
    return requested;
}

void ForgetEndRequest() {
    requested = false;
}

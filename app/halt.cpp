#include "halt.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// No event may be handled after Exit, so nothing unwinds back into a suspended handler: the
// process ends here, and the windowing system closes its windows with it.
void EndProcess(int exitCode) {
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

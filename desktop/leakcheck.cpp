#include "leakcheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define HYPERBOLOID_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYPERBOLOID_LEAK_CHECKED 1
#endif
#endif

#ifdef HYPERBOLOID_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

void CheckLeaksNow() {
#ifdef HYPERBOLOID_LEAK_CHECKED
    // The check at exit runs while Qt's pooled and D-Bus threads end, told to by the static
    // destructors just before it, and its scan of the threads now and then crashes on one that
    // is ending ("Tracer caught signal 11"), which fails the program. Before that every thread
    // but this one is still waiting.
    __lsan_do_leak_check();
#endif
}

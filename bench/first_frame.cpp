// Launches a program on an X server and measures the time from the process start to the first
// painted frame of one of its windows, and the process's peak memory.
//
//   first_frame LABEL TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
//
// The first frame is the first moment at which the top-level window titled TITLE has been drawn
// into and its centre pixel is white. The launcher watches the root window for new top-level
// windows and puts a damage monitor on each as it is created, long before the program can paint
// it; every drawing into the window then wakes the launcher, which reads the pixel. SETTLE_MS
// later the program is ended with SIGTERM, and wait4 gives its peak resident set.
// Prints "startup LABEL first_frame_ms=... maxrss_kib=... cpu_ms=..." on standard output (cpu_ms:
// the program's user + system time over its whole life); the program's own output goes to
// standard error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// Windows may vanish or be unmapped between an event and the launcher's request about them; such
// errors only mean "not this window yet".
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string WindowTitle(Display* display, Window window) {
    const Atom names[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
    for (Atom name : names) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 256, False, AnyPropertyType, &type,
                               &format, &count, &after, &value) == Success &&
            value != nullptr) {
            std::string title(reinterpret_cast<char*>(value), format == 8 ? count : 0);
            XFree(value);
            if (!title.empty()) return title;
        }
    }
    return {};
}

bool CentreIsWhite(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: first_frame LABEL TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string label = argv[1], title = argv[2];
    const int settleMs = std::atoi(argv[3]);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const TClock::time_point start = TClock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[4], argv + 4);
        std::perror("first_frame: exec");
        _exit(127);
    }

    // Waits at most 30 s for the frame.
    const TClock::time_point deadline = start + std::chrono::seconds(30);
    double firstFrameMs = -1;
    bool exited = false;
    int status = 0;
    rusage usage{};
    while (firstFrameMs < 0 && TClock::now() < deadline) {
        if (XPending(display) == 0) {
            if (wait4(child, &status, WNOHANG, &usage) == child) {
                exited = true;
                break;
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (WindowTitle(display, damage.drawable) == title &&
                CentreIsWhite(display, damage.drawable)) {
                firstFrameMs =
                    std::chrono::duration<double, std::milli>(TClock::now() - start).count();
            }
        }
    }

    if (!exited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        kill(child, SIGTERM);
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);
    if (firstFrameMs < 0) {
        std::fprintf(stderr, "first_frame: no frame of \"%s\" seen (%s)\n", title.c_str(),
                     exited ? "the program ended" : "timed out");
        return 1;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    std::printf("startup %s first_frame_ms=%.3f maxrss_kib=%ld cpu_ms=%.1f\n", label.c_str(),
                firstFrameMs, usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime));
    return 0;
}

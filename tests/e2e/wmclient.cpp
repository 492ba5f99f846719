// What the end-to-end tests need of a window manager, on a bare X server:
//   wmclient close WINDOW   asks the window to close, as a title bar's close button does
//                           (WM_DELETE_WINDOW); unlike `xdotool windowclose`, which destroys it
//   wmclient cursor         prints a fingerprint of the cursor shown at the pointer
//   wmclient ping WINDOW    returns once the window's program has answered a _NET_WM_PING: it
//                           has then handled every event the server sent it before, and the
//                           server has carried out every request it made before answering
//   wmclient wmsync         returns once the window manager has answered a request for a new
//                           window's frame extents: it has then handled every request that
//                           reached it before (a program's moves among them)
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int SendClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) return 1;
    XSync(display, False);
    return 0;
}

int PrintCursor(Display* display) {
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) return 1;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) return 1;
    // FNV-1a over the size, the hot spot and the pixels.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::uint64_t value) {
        for (int k = 0; k < 8; ++k) {
            hash ^= (value >> (8 * k)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    mix(image->width);
    mix(image->height);
    mix(image->xhot);
    mix(image->yhot);
    for (int k = 0; k < image->width * image->height; ++k) mix(image->pixels[k]);
    std::printf("%ux%u:%016llx\n", unsigned(image->width), unsigned(image->height),
                static_cast<unsigned long long>(hash));
    XFree(image);
    return 0;
}

// Waits, for a few seconds at most, for the next event that `wanted` accepts.
template <typename Wanted> bool AwaitEvent(Display* display, Wanted wanted) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (wanted(event)) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
}

int Ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, to those who listen for changes of the root itself
    // (where Qt sends it) or of its children (where the protocol's own words would).
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    // A stamp of our own: the answer to it and not to a window manager's ping.
    const long stamp = 0x5eed;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) return 1;
    XFlush(display);
    const bool answered = AwaitEvent(display, [&](const XEvent& e) {
        return e.type == ClientMessage && e.xclient.message_type == protocols &&
               Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == stamp &&
               Window(e.xclient.data.l[2]) == window;
    });
    if (!answered) std::fprintf(stderr, "wmclient: no answer to the ping\n");
    return answered ? 0 : 1;
}

int WindowManagerSync(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = probe;
    event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    if (XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask,
                   &event) == 0) {
        return 1;
    }
    XFlush(display);
    const bool answered = AwaitEvent(display, [&](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == probe &&
               e.xproperty.atom == extents;
    });
    XDestroyWindow(display, probe);
    if (!answered) std::fprintf(stderr, "wmclient: the window manager did not answer\n");
    return answered ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool withWindow = command == "close" || command == "ping";
    if (!(withWindow ? argc == 3 : (command == "cursor" || command == "wmsync") && argc == 2)) {
        std::fprintf(stderr, "usage: wmclient close|ping WINDOW | wmclient cursor|wmsync\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wmclient: cannot open the display\n");
        return 1;
    }
    const Window window = withWindow ? Window(std::strtoul(argv[2], nullptr, 0)) : None;
    const int status = command == "close"    ? SendClose(display, window)
                       : command == "ping"   ? Ping(display, window)
                       : command == "wmsync" ? WindowManagerSync(display)
                                             : PrintCursor(display);
    XCloseDisplay(display);
    return status;
}

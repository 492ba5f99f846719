// What the end-to-end tests need of a window manager, on a bare X server:
//   wmclient close WINDOW   asks the window to close, as a title bar's close button does
//                           (WM_DELETE_WINDOW); unlike `xdotool windowclose`, which destroys it
//   wmclient cursor         prints a fingerprint of the cursor shown at the pointer
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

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

} // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command != "cursor" && !(command == "close" && argc == 3)) {
        std::fprintf(stderr, "usage: wmclient close WINDOW | wmclient cursor\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wmclient: cannot open the display\n");
        return 1;
    }
    const int status = command == "close"
                           ? SendClose(display, Window(std::strtoul(argv[2], nullptr, 0)))
                           : PrintCursor(display);
    XCloseDisplay(display);
    return status;
}

// A stand-in for a desktop's clipboard manager, for the end-to-end tests, speaking
// freedesktop.org's CLIPBOARD_MANAGER protocol as the desktops' managers do:
//   clipmanager keep READY   owns CLIPBOARD_MANAGER, then creates the file READY. Asked to
//                            SAVE_TARGETS, it fetches the clipboard's TARGETS from their owner,
//                            then each target, answers, and prints what it saved; once the owner
//                            has left, it owns the clipboard itself and serves what it saved.
//   clipmanager hang READY   owns CLIPBOARD_MANAGER and never answers.
//   clipmanager get TARGET   prints the clipboard's TARGET on standard output; exit code 1 when
//                            nobody owns the clipboard or the owner refuses.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Set once by `main` before any other function here runs; the functions below rely on both
// globals.
Display* display = nullptr;
// Never mapped, so nothing appears on the screen. It serves as owner of the selections and as the
// place where fetched data arrives.
Window window = None;

Atom Intern(const char* name) {
    // False creates the atom if no client has named it yet, so the result can be compared and sent
    // without a check for None.
    return XInternAtom(display, name, False);
}

struct TData {
    Atom type = None;
    int format = 8;
    std::vector<unsigned char> bytes; // as Xlib holds them: a long for each 32-bit item
    // Counts units of `format` bits, not bytes: three atoms are 3 items, but 24 bytes where a long
    // has 8.
    unsigned long items = 0;
};

// Waits up to `seconds` for an event of `type` on our window.
bool WaitFor(int type, XEvent& event, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Takes only the matching event out of the queue. Others, such as a request for a
        // selection that comes in during a save, stay there for the loop in `Keep`.
        if (XCheckTypedWindowEvent(display, window, type, &event)) return true;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        // Sleeps until the server sends something, but at most 20 ms, so that the deadline is
        // looked at again.
        poll(&fd, 1, 20);
    }
    return false;
}

// The clipboard's data for `target`, from its owner; false when it refuses.
bool Fetch(Atom target, TData& data) {
    const Atom property = Intern("_STANDIN_DATA");
    // Asks the owner to put the data into a property of our window. The owner reports with a
    // SelectionNotify, whose property is None when it refuses; silence for 5 seconds counts as a
    // refusal too.
    XConvertSelection(display, Intern("CLIPBOARD"), target, property, window, CurrentTime);
    XFlush(display);
    XEvent event;
    if (!WaitFor(SelectionNotify, event, 5) || event.xselection.property == None) return false;
    unsigned long after = 0;
    unsigned char* bytes = nullptr;
    // The length is counted in 32-bit units, so LONG_MAX / 4 asks for the whole property at once.
    // True deletes it after reading, which leaves the name free for the next target.
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType,
                           &data.type, &data.format, &data.items, &after, &bytes) != Success) {
        return false;
    }
    if (data.type == Intern("INCR")) {
        std::fprintf(stderr, "clipmanager: %s came in parts (INCR), which this stand-in lacks\n",
                     XGetAtomName(display, target));
        XFree(bytes);
        return false;
    }
    // Xlib hands out 32-bit items as longs, so with 8-byte longs 10 items take 80 bytes and not
    // 40; for formats 8 and 16 the unit is 1 and 2 bytes.
    const std::size_t unit = data.format == 32 ? sizeof(long) : std::size_t(data.format / 8);
    data.bytes.assign(bytes, bytes + data.items * unit);
    XFree(bytes);
    return true;
}

// Tells the requestor that its request is done. `property` names where the data lies, so it must
// have been written before; None means refused.
void Answer(const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// What SAVE_TARGETS asks: every target the owner offers but those that are no data.
std::map<Atom, TData> Save() {
    std::map<Atom, TData> saved;
    TData targets;
    // TARGETS is a list of atoms and so has format 32; anything else could not be read as longs
    // below. An empty map tells `Keep` that nothing was saved.
    if (!Fetch(Intern("TARGETS"), targets) || targets.format != 32) return saved;
    const auto* atoms = reinterpret_cast<const long*>(targets.bytes.data());
    for (unsigned long k = 0; k < targets.items; ++k) {
        const Atom target = Atom(atoms[k]);
        bool data = true;
        for (const char* name : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE"}) {
            data = data && target != Intern(name);
        }
        TData value;
        // A target that the owner refuses or sends in parts is left out, and the others are still
        // saved.
        if (data && Fetch(target, value)) saved[target] = value;
    }
    return saved;
}

void Serve(const XSelectionRequestEvent& request, const std::map<Atom, TData>& saved) {
    // Older clients may send None as the property; the ICCCM convention is then to use the
    // target's atom as the property's name.
    const Atom property = request.property != None ? request.property : request.target;
    if (request.target == Intern("TARGETS")) {
        // Longs, because Xlib expects an array of long for format 32 whatever the size of a long
        // is.
        std::vector<long> atoms{long(Intern("TARGETS"))};
        for (const auto& [target, data] : saved) atoms.push_back(long(target));
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(atoms.data()), int(atoms.size()));
        Answer(request, property);
        return;
    }
    const auto found = saved.find(request.target);
    if (found == saved.end()) {
        Answer(request, None);
        return;
    }
    const TData& data = found->second;
    // The length is given in items, as it was fetched; `bytes` already has the layout Xlib wants
    // for that format.
    XChangeProperty(display, request.requestor, property, data.type, data.format, PropModeReplace,
                    data.bytes.data(), int(data.items));
    Answer(request, property);
}

bool OwnManager(const char* ready) {
    const Atom manager = Intern("CLIPBOARD_MANAGER");
    XSetSelectionOwner(display, manager, window, CurrentTime);
    // Setting an owner brings no reply, so only asking back shows whether it took effect.
    if (XGetSelectionOwner(display, manager) != window) return false;
    // Created after the ownership is certain: a script that waits for this file can then count on
    // requests reaching this process.
    std::FILE* file = std::fopen(ready, "w");
    return file != nullptr && std::fclose(file) == 0;
}

// Serves events until another client takes CLIPBOARD_MANAGER over. With `answer` false, requests
// to the manager are taken from the queue and dropped, so the asking program waits in vain.
int Keep(bool answer) {
    const Atom clipboard = Intern("CLIPBOARD");
    std::map<Atom, TData> saved;
    bool waitingForTheOwnerToLeave = false;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionClear &&
                event.xselectionclear.selection == Intern("CLIPBOARD_MANAGER")) {
                return 0;
            }
            if (event.type != SelectionRequest) continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            if (request.selection == clipboard) {
                Serve(request, saved);
            } else if (!answer) {
                continue;
            } else if (request.target == Intern("SAVE_TARGETS")) {
                const auto start = std::chrono::steady_clock::now();
                // Blocks this loop while the owner is asked for each target in turn; the answer to
                // SAVE_TARGETS goes out only afterwards, as the owner may leave once it has it.
                saved = Save();
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - start);
                Answer(request, saved.empty() ? None : request.property);
                std::size_t bytes = 0;
                for (const auto& [target, data] : saved) bytes += data.bytes.size();
                std::printf("saved %zu targets, %zu bytes, in %lld ms\n", saved.size(), bytes,
                            static_cast<long long>(ms.count()));
                std::fflush(stdout);
                // After an empty save there is nothing to serve, so the clipboard is not taken
                // over.
                waitingForTheOwnerToLeave = !saved.empty();
            } else {
                Answer(request, None);
            }
        }
        // Polled, since no event tells this window that the owner has gone. Taking the clipboard
        // earlier would push out an owner that is still running.
        if (waitingForTheOwnerToLeave && XGetSelectionOwner(display, clipboard) == None) {
            XSetSelectionOwner(display, clipboard, window, CurrentTime);
            waitingForTheOwnerToLeave = false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 20);
    }
}

int Get(const char* targetName) {
    // Asked first, so that an empty clipboard is reported as such and not as a missing target.
    if (XGetSelectionOwner(display, Intern("CLIPBOARD")) == None) {
        std::fprintf(stderr, "clipmanager: nobody owns the clipboard\n");
        return 1;
    }
    TData data;
    // Only format 8 is plain bytes that can go to standard output as they are.
    if (!Fetch(Intern(targetName), data) || data.format != 8) {
        std::fprintf(stderr, "clipmanager: the clipboard has no %s\n", targetName);
        return 1;
    }
    return std::fwrite(data.bytes.data(), 1, data.bytes.size(), stdout) == data.bytes.size() ? 0
                                                                                             : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Each command takes exactly one argument; any other count leaves the command empty and ends
    // in the usage text with exit code 2.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command != "keep" && command != "hang" && command != "get") {
        std::fprintf(stderr, "usage: clipmanager keep|hang READY_FILE | clipmanager get TARGET\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clipmanager: cannot open the display\n");
        return 1;
    }
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Reading needs no ownership, so `get` also works while another instance is the manager.
    if (command == "get") return Get(argv[2]);
    if (!OwnManager(argv[2])) {
        std::fprintf(stderr, "clipmanager: CLIPBOARD_MANAGER is owned by another client\n");
        return 1;
    }
    return Keep(command == "keep");
}

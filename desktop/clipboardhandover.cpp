#include "clipboardhandover.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// While the manager saves the clipboard: X events of the selection protocol go on to Qt's
// clipboard, which serves the manager's requests; every other event waits for nobody, since the
// process ends after this. The manager's answer ends the wait.
class THandoverEvents : public QAbstractNativeEventFilter, public QObject {
  public:
    THandoverEvents(xcb_window_t requestor, xcb_atom_t manager, const QTimer& bound)
        : requestor_(requestor), manager_(manager), bound_(bound) {}

    bool answered = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case 0: // an error: Qt's to report
        case XCB_SELECTION_REQUEST:
        case XCB_SELECTION_CLEAR:
        case XCB_PROPERTY_NOTIFY: // large transfers come in parts
            return false;
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != requestor_ || notify->selection != manager_) return false;
            answered = true;
            return true;
        }
        default:
            return true;
        }
    }

    // No Qt event either, but the bound's own tick.
    bool eventFilter(QObject* watched, QEvent*) override { return watched != &bound_; }

  private:
    xcb_window_t requestor_;
    xcb_atom_t manager_;
    const QTimer& bound_;
};

} // namespace

void HandClipboardOver(std::chrono::milliseconds bound) {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 == nullptr || !QGuiApplication::clipboard()->ownsClipboard()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE || SelectionOwner(connection, manager) == XCB_WINDOW_NONE) return;

    // A window of the program's own connection receives the manager's answer.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Without a list of targets in the property the manager saves every target offered.
    const xcb_atom_t property = Atom(connection, "_HYPERBOLOID_SAVE_TARGETS");
    xcb_delete_property(connection, requestor, property);
    xcb_convert_selection(connection, requestor, manager, Atom(connection, "SAVE_TARGETS"),
                          property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    // Sleeps until an event comes, as a run's wait does, and wakes at the bound at the latest.
    QTimer deadline;
    deadline.setSingleShot(true);
    THandoverEvents events(requestor, manager, deadline);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&events);
    QCoreApplication::instance()->installEventFilter(&events);
    QElapsedTimer clock;
    clock.start();
    deadline.start(bound);
    while (!events.answered && !clock.hasExpired(bound.count())) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&events);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&events);
}

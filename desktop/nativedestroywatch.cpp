#include "nativedestroywatch.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <utility>

TNativeDestroyWatch::TNativeDestroyWatch(QWidget* window, std::function<void()> onDestroyed)
    : window_(window), onDestroyed_(std::move(onDestroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TNativeDestroyWatch::~TNativeDestroyWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool TNativeDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    // internalWinId() rather than winId(): it never creates a native window. A window that Qt
    // itself destroys and recreates has a new id by the time the old one's notice comes.
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_->internalWinId() == 0 || destroyed->window != window_->internalWinId()) {
        return false;
    }
    onDestroyed_();
    return false;
}

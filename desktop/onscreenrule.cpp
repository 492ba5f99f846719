/*
 * Moves a window back inside its screen's available area. Show, move, resize and expose events all
 * lead to one fitting step, which does nothing until the native window is exposed. A single-shot
 * timer, started by a show, decides whether every such event may place the window or only a
 * changed frame.
 */
#include "onscreenrule.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kSettleMs = 500;

} // namespace

QPoint PlaceInside(const QRect& outer, const QRect& area) {
    const auto inside = [](int at, int length, int first, int areaLength) {
        // With an area from 0 to 1920, a 300 wide window at 1800 goes to 1620. One 2000 wide gives
        // -80, which max() lifts to 0, so the left edge wins.
        return std::max(first, std::min(at, first + areaLength - length));
    };
    return {inside(outer.x(), outer.width(), area.x(), area.width()),
            inside(outer.y(), outer.height(), area.y(), area.height())};
}

TOnScreenRule::TOnScreenRule(QWidget* window) : QObject(window), window_(window) {
    settling_.setSingleShot(true);
    settling_.setInterval(kSettleMs);
    window->installEventFilter(this);
    WatchNativeWindow();
    if (window->isVisible()) settling_.start();
    Fit();
}

void TOnScreenRule::WatchNativeWindow() {
    if (window_->windowHandle() == nullptr) return;
    window_->windowHandle()->removeEventFilter(this);
    window_->windowHandle()->installEventFilter(this);
}

bool TOnScreenRule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // The native window exists from the first show.
            WatchNativeWindow();
            settling_.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Each move or resize extends the settling time, but never reopens it once it has run
            // out.
            if (settling_.isActive()) settling_.start();
            Fit();
            break;
        default:
            break;
        }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        Fit();
    }
    return false;
}

void TOnScreenRule::Fit() {
    // Until the window is on the screen, neither its frame nor its screen is known.
    if (window_->windowHandle() == nullptr || !window_->windowHandle()->isExposed()) return;
    // A full-screen window covers the screen's panels too, as it should.
    if (window_->isFullScreen()) return;
    const QRect outer = window_->frameGeometry();
    const QSize frame = outer.size() - window_->geometry().size();
    if (!settling_.isActive() && fittedFrame_ == frame) return;
    fittedFrame_ = frame;
    const QPoint place = PlaceInside(outer, window_->screen()->availableGeometry());
    // The move brings another Move event and so another call; that one finds the window in place
    // and stops.
    if (place != outer.topLeft()) window_->move(place);
}

#include "outersizerule.h"

#include <QEvent>
#include <QWindow>

TOuterSizeRule::TOuterSizeRule(QWidget* window, QSize outerSize, QSize clientFloor)
    : QObject(window), window_(window), outerSize_(outerSize), clientFloor_(clientFloor) {
    window->installEventFilter(this);
}

bool TOuterSizeRule::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // The native window exists from the first show.
        if (event->type() == QEvent::Show && window_->windowHandle() != nullptr) {
            window_->windowHandle()->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        }
        if (event->type() == QEvent::Move) Fit();
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               window_->windowHandle()->isExposed()) {
        Fit();
    }
    return false;
}

void TOuterSizeRule::Fit() {
    // Before the window is on the screen its frame is not known yet, and resizing it then would
    // pin the client area where the window manager is about to put the frame.
    if (window_->windowHandle() == nullptr || !window_->windowHandle()->isExposed()) return;
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    if (fittedFrame_ == frame) return;
    fittedFrame_ = frame;
    window_->resize((outerSize_ - frame).expandedTo(clientFloor_));
}

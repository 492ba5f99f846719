#include "picturefullscreen.h"

#include "draw3d.h"
#include "keyshortcuts.h"
#include "surfaceimage.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QShortcut>

#include <algorithm>

namespace {

void SetBackground(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
}

} // namespace

TPictureFullScreen::TPictureFullScreen(TDraw3D* view) : QObject(view), view_(view) {
    action_ = new QAction(QCoreApplication::translate("PictureMenu", "Full screen"), this);
    action_->setCheckable(true);
    action_->setShortcut(KeySequence("fullScreen"));
    action_->setShortcutContext(Qt::WindowShortcut);
    view->addAction(action_);
    connect(action_, &QAction::triggered, this, [this] { Toggle(); });
    escape_ = new QShortcut(KeySequence("leaveFullScreen"), view);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, [this] { Leave(); });
    view->installEventFilter(this);
}

void TPictureFullScreen::Toggle() {
    if (on_) {
        Leave();
    } else {
        Enter();
    }
}

void TPictureFullScreen::Enter() {
    if (on_) return;
    window_ = view_->geometry();
    panel_ = view_->Panel->geometry();
    image_ = view_->Image->geometry();
    // Set before showFullScreen, so that the resize it brings about reaches Lay through the event
    // filter.
    on_ = true;
    // Set here as well as by the action's own trigger, so the mark is right after a direct call to
    // Enter.
    action_->setChecked(true);
    escape_->setEnabled(true);
    SetBackground(view_, Qt::black);
    view_->Panel->setFrameStyle(QFrame::NoFrame);
    view_->showFullScreen();
    Lay();
}

void TPictureFullScreen::Leave() {
    if (!on_) return;
    // Cleared first, so that the resizes below do not lay the picture out for full screen again.
    on_ = false;
    action_->setChecked(false);
    escape_->setEnabled(false);
    view_->Image->SetScale(1);
    view_->Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    view_->Panel->setGeometry(panel_);
    view_->Image->setGeometry(image_);
    SetBackground(view_, Qt::white);
    view_->showNormal();
    view_->setGeometry(window_);
}

bool TPictureFullScreen::eventFilter(QObject* watched, QEvent* event) {
    // The screen's size is known only once the window manager made the window full screen.
    if (watched == view_ && event->type() == QEvent::Resize && on_) Lay();
    return false;
}

void TPictureFullScreen::Lay() {
    const int width = view_->Surface.Width(), height = view_->Surface.Height();
    // An empty surface would divide by zero below.
    if (width == 0 || height == 0) return;
    const QSize area = view_->size();
    // The tighter side decides: a 400 x 400 surface in 1920 x 1080 gives min(4, 2) = 2, shown as
    // 800 x 800 at (560, 140). A surface larger than the window gives 0, raised to 1; its offset
    // is then negative and it is cut off evenly on both sides.
    const int scale = std::max(1, std::min(area.width() / width, area.height() / height));
    const QSize shown(width * scale, height * scale);
    view_->Panel->setGeometry(QRect(
        QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown));
    view_->Image->SetScale(scale);
    view_->Image->setGeometry(QRect(QPoint(0, 0), shown));
}

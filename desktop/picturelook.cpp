#include "picturelook.h"

#include "accessibility.h"
#include "controlpanel.h"
#include "draw3d.h"
#include "keyshortcuts.h"
#include "surfaceimage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QShortcut>
#include <QWheelEvent>

namespace {

// A field's text set from outside shows from its start, so that a minus sign stays in view.
void ShowText(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
    field->setCursorPosition(0);
}

} // namespace

TPictureLook::TPictureLook(TDraw3D* view, TControl_Panel* panel)
    : QObject(view), view_(view), image_(view->Image), panel_(panel) {
    image_->installEventFilter(this);
    image_->grabGesture(Qt::PinchGesture);
    const QPointF centre(scene::kPictureSize / 2.0, scene::kPictureSize / 2.0);
    // Ctrl with the plus key, typed with or without Shift, and with minus, in the whole window,
    // as the picture's menu keys are.
    for (const QKeySequence& keys : KeySequences("zoomWindow")) {
        const int notches = keys[0].key() == Qt::Key_Minus ? -1 : 1;
        connect(new QShortcut(keys, view), &QShortcut::activated, this,
                [this, centre, notches] { ZoomAt(scene::ZoomFactor(notches), centre); });
    }

    reset_ = new QAction(QCoreApplication::translate("Picture", "Reset view"), this);
    reset_->setShortcut(KeySequence("reset"));
    reset_->setShortcutContext(Qt::WindowShortcut);
    reset_->setEnabled(false);
    view->addAction(reset_);
    connect(reset_, &QAction::triggered, this, [this] { ResetView(); });
    panel->SetSettingWatch([this] { reset_->setEnabled(panel_->SettingView().has_value()); });
}

bool TPictureLook::ResetView() {
    const scene::TSettingView& view = panel_->SettingView();
    // Without a view to go back to, Show is not called and the result is false.
    return view && Show({*view});
}

QPointF TPictureLook::PicturePoint(QPointF at) const {
    return image_->ToPicture(at);
}

bool TPictureLook::Show(const std::vector<scene::TFieldTexts>& views) {
    // Every change of view passes through here, so this one test holds back drags, zooms, key
    // turns and the reset alike.
    if (QApplication::activeModalWidget() != nullptr) return false;
    scene::TFieldTexts texts = panel_->FieldTexts();
    for (const scene::TFieldTexts& wanted : views) {
        // The views are tried in order, and one that does not draw gives way to the next. The
        // fields are written only after a success, so they keep their texts if none draws.
        if (!look_.Show(*view_, Alfa, Beta, texts, wanted)) continue;
        for (const scene::TFieldOfView& field : scene::kViewFields) {
            // Each name in kViewFields must be the object name of a line edit in the panel, as
            // ShowText uses the pointer without a test. The member pointer picks the matching
            // text.
            ShowText(panel_->findChild<QLineEdit*>(QLatin1String(field.name)), texts.*field.text);
        }
        view_->Image->RepaintNow();
        DescribePicture();
        return true;
    }
    return false;
}

bool TPictureLook::ZoomAt(double factor, QPointF at) {
    // Without a zoomed view there is nothing to show, and the result is false.
    const auto view = look_.Zoomed(panel_->FieldTexts(), factor, at.x(), at.y());
    return view && Show({*view});
}

bool TPictureLook::eventFilter(QObject* watched, QEvent* event) {
    if (watched != image_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The drag starts from the fields as they are at the press, at the point in picture
            // coordinates.
            const QPointF at = PicturePoint(mouse->position());
            look_.Press(panel_->FieldTexts(), at.x(), at.y());
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves without the left button held are no drag and pass on to the picture.
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        const QPointF at = PicturePoint(mouse->position());
        const auto view = look_.DragTo(panel_->FieldTexts(), at.x(), at.y());
        if (view) Show({*view});
        // The move is consumed once the drag yields a view, even if Show then refuses it.
        return view.has_value();
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) look_.Release();
        return false;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // 120 is one notch; a touchpad's smaller steps zoom by as much in proportion.
        const QPoint delta = wheel->angleDelta();
        // The vertical turn has precedence; the horizontal one counts only without it. A delta of
        // 60 zooms by ZoomFactor(0.5), and an event with neither is consumed without a zoom.
        const int steps = delta.y() != 0 ? delta.y() : delta.x();
        if (steps != 0) ZoomAt(scene::ZoomFactor(steps / 120.0), PicturePoint(wheel->position()));
        return true;
    }
    case QEvent::Gesture: {
        auto* gestures = static_cast<QGestureEvent*>(event);
        auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture));
        if (pinch == nullptr) return false;
        // Qt goes on sending a gesture's updates only to a receiver that accepted it.
        gestures->accept(pinch);
        // The factor is the change since the last update, so each is applied once, on top of the
        // view already shown. A factor of 1.25 makes the window's sides 0.8 times as long; zero
        // would divide by zero.
        if ((pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) &&
            pinch->scaleFactor() > 0) {
            // Fingers apart make the picture larger: the window smaller.
            ZoomAt(1 / pinch->scaleFactor(),
                   PicturePoint(image_->mapFromGlobal(pinch->centerPoint())));
        }
        return true;
    }
    case QEvent::NativeGesture: {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture) return false;
        // The value is a relative change: 0.25 gives 1 / 1.25 = 0.8. At -1 the divisor would be
        // zero, and below it negative.
        if (gesture->value() > -1)
            ZoomAt(1 / (1 + gesture->value()), PicturePoint(gesture->position()));
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return KeyPressed(key->key(), key->modifiers());
    }
    default:
        return false;
    }
}

bool TPictureLook::KeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    // The number pad's keys carry this flag, and so do the arrows on some platforms; without it
    // they compare like the others.
    modifiers &= ~Qt::KeypadModifier;
    const QPointF centre(scene::kPictureSize / 2.0, scene::kPictureSize / 2.0);
    // "=" is the plus key without Shift.
    if ((key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus) &&
        (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // Shift is let through because many layouts need it for plus. Consumed even if the zoom is
        // not shown.
        ZoomAt(scene::ZoomFactor(key == Qt::Key_Minus ? -1 : 1), centre);
        return true;
    }
    // Arrows with Ctrl, Alt or another modifier are left to others.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
    const double step = modifiers == Qt::ShiftModifier ? scene::kFineKeyTurn : scene::kKeyTurn;
    // As a drag that way: the arrow moves the scene's front.
    double right = 0, down = 0;
    switch (key) {
    case Qt::Key_Left:
        right = -step;
        break;
    case Qt::Key_Right:
        right = step;
        break;
    case Qt::Key_Up:
        down = -step;
        break;
    case Qt::Key_Down:
        down = step;
        break;
    default:
        return false;
    }
    // KeyTurns may offer several views, of which Show takes the first that draws. Shift+Left, for
    // example, asks for right = -kFineKeyTurn and down = 0.
    Show(scene::TLookAround::KeyTurns(panel_->FieldTexts(), right, down));
    return true;
}

// Shared set-up of the widget tests: the program's two windows on Qt's offscreen platform, with
// the error box and the halt replaced by recorders.
#pragma once

#include "controlpanel.h"
#include "draw3d.h"
#include "ending.h"
#include "faultreport.h"
#include "halt.h"
#include "pixelsurface.h"
#include "startup.h"
#include "surfaceimage.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

class TAppFixture {
  public:
    QStringList faults; // messages the error box would have shown
    std::vector<int> halts;

    void SetUp() {
        faults.clear();
        halts.clear();
        SetFaultSink([this](const QString& message) { faults << message; });
        SetHaltHandler([this](int code) { halts.push_back(code); });
        // As in the program: closing a window never ends the event loop by itself.
        QApplication::setQuitOnLastWindowClosed(false);
        Alfa = 0;
        Beta = 0;
        TimerTick = false;
        ForgetEndRequest(); // each test starts the program afresh
        CreateWindows();
        QVERIFY(QTest::qWaitForWindowExposed(Draw3D));
        QVERIFY(QTest::qWaitForWindowExposed(Control_Panel));
    }

    void TearDown() { DestroyWindows(); }
};

// The base of the widget tests that start the program afresh for every test function.
class TWindowsTest : public QObject {
    Q_OBJECT

  protected:
    TAppFixture app;

    // Setting and one whole run about z, at the fastest pace.
    void SettingAndOneRun() {
        Control_Panel->TrackBar1->setValue(1);
        Control_Panel->RadioRotZ->setChecked(true);
        Control_Panel->SettingCP(nullptr);
        Control_Panel->Hyperboloid(nullptr);
        QVERIFY(app.faults.isEmpty());
    }

  private slots:
    void init() { app.SetUp(); }
    void cleanup() { app.TearDown(); }
};

// The entry of the picture's menu with that text, the menu opened by a right click and closed
// again; nullptr where it has none.
inline QAction* MenuEntry(const QString& text) {
    QTest::mouseClick(Draw3D->windowHandle(), Qt::RightButton, {},
                      Draw3D->Image->mapTo(Draw3D, QPoint(10, 10)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    menu->close();
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Counts the paint events of a widget and runs an action after each of them.
class TPaintWatch : public QObject {
  public:
    explicit TPaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    std::function<void(int)> afterPaint;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            if (afterPaint) afterPaint(count);
        }
        return false;
    }
};

using TRgb = std::array<std::uint8_t, 3>;

inline TRgb PixelAt(const TPixelSurface& surface, int column, int row) {
    const std::uint8_t* p = surface.Row(row) + 3 * column;
    return {p[2], p[1], p[0]};
}

inline bool SameBytes(const TPixelSurface& a, const TPixelSurface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int r = 0; r < a.Height(); ++r) {
        for (int k = 0; k < a.Stride(); ++k) {
            if (a.Row(r)[k] != b.Row(r)[k]) return false;
        }
    }
    return true;
}

inline bool AllWhite(const TPixelSurface& surface) {
    TPixelSurface white;
    white.Reset(surface.Width(), surface.Height());
    return SameBytes(surface, white);
}

// What the picture window's backing store holds, in screen pixels: what the screen shows. (The
// offscreen platform's window grab copies only as many screen pixels as the window has units.)
inline QImage Shown() {
    const auto* store = dynamic_cast<const QImage*>(Draw3D->backingStore()->paintDevice());
    return store != nullptr ? store->copy() : QImage();
}

// A right click on the picture, through the window as the windowing system delivers it; returns
// the menu it opened.
inline QMenu* RightClick(QPoint at) {
    QTest::mouseClick(Draw3D->windowHandle(), Qt::RightButton, {},
                      Draw3D->Image->mapTo(Draw3D, at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The mouse wheel turned by `notches` over the picture's point `at`.
inline void Wheel(QPoint at, int notches) {
    const QPointF global = Draw3D->Image->mapToGlobal(QPointF(at));
    QWheelEvent wheel(QPointF(at), global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Draw3D->Image, &wheel);
}

inline void Type(QLineEdit* field, const QString& text) {
    field->setText(text);
}

// Makes the window active, as a click on it would; false if it did not become active.
// Returns once every event posted so far has been handled: a zero timer set now is handled after
// them, in the order they were posted. For checks that something does not happen.
inline bool EventsPostedSoFarHandled() {
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; }, 5000);
}

inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The surface columns (or rows) under the centre of screen column (or row) k of the view window,
// whose desktop scale factor is `factor`: one, or the two that meet there when the centre lies on
// their common edge. The image stands at (1, 1) in the view window.
inline std::vector<int> Under(int k, double factor) {
    const double at = (k + 0.5) / factor - 1;
    if (at == std::floor(at)) return {int(at) - 1, int(at)};
    return {int(std::floor(at))};
}

// The first screen pixel of the picture's place in `shown` (the view window in screen pixels)
// that holds no surface pixel under its centre; empty when there is none. The window shows
// surface columns and rows 0 to 498.
inline QString FirstDifference(const QImage& shown, double factor) {
    const int first = int(std::ceil(factor)), end = int(std::floor(500 * factor));
    for (int y = first; y < end; ++y) {
        for (int x = first; x < end; ++x) {
            const QRgb actual = shown.pixel(x, y);
            bool found = false;
            for (int r : Under(y, factor)) {
                for (int c : Under(x, factor)) {
                    if (c < 0 || r < 0 || c >= 500 || r >= 500) continue;
                    const TRgb expected = PixelAt(Draw3D->Surface, c, r);
                    found =
                        found || (qRed(actual) == expected[0] && qGreen(actual) == expected[1] &&
                                  qBlue(actual) == expected[2]);
                }
            }
            if (!found) return QStringLiteral("screen pixel %1, %2").arg(x).arg(y);
        }
    }
    return {};
}

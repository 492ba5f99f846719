// Notices when another X client destroys one of our windows (xdotool windowclose, a plain
// XDestroyWindow). Qt does not react to that: the widget lives on with nothing on the screen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <functional>

class TNativeDestroyWatch : public QAbstractNativeEventFilter {
  public:
    TNativeDestroyWatch(QWidget* window, std::function<void()> onDestroyed);
    ~TNativeDestroyWatch() override;
    TNativeDestroyWatch(const TNativeDestroyWatch&) = delete;
    TNativeDestroyWatch& operator=(const TNativeDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QPointer<QWidget> window_;
    std::function<void()> onDestroyed_;
};

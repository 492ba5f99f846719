// The application's main window: closing it ends the program once control is back in the event
// loop (the window stays until then), and minimising it minimises every other window with it.
// A main window that another program destroys counts as closed.
#pragma once

#include "nativedestroywatch.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class TMainWindowRule : public QObject {
  public:
    explicit TMainWindowRule(QWidget* mainWindow);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Closed();

    QWidget* mainWindow_;
    std::vector<QPointer<QWidget>> minimisedWithIt_;
    TNativeDestroyWatch destroyWatch_;
};

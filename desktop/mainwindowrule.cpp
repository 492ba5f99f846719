/*
 * Filters the main window's events so that its close becomes a request to end and its minimising
 * carries the other windows along. A close event and the native destroy watch both lead to the
 * same closing step, which asks ending.h whether the end has to wait.
 */
#include "mainwindowrule.h"

#include "ending.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

TMainWindowRule::TMainWindowRule(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow),
      destroyWatch_(mainWindow, [this] { Closed(); }) {
    mainWindow->installEventFilter(this);
}

// May run more than once, but RequestEnd() is true only for a first request that waits, so the
// title gets its suffix once.
void TMainWindowRule::Closed() {
    if (!RequestEnd()) return;
    // The end waits for the runs or an error box, possibly minutes at the slowest pace: say so.
    mainWindow_->setWindowTitle(
        QCoreApplication::translate("ViewWindow", "%1 (closing)").arg(mainWindow_->windowTitle()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Window) window->setCursor(Qt::BusyCursor);
    }
}

bool TMainWindowRule::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainWindow_) return false;
    if (event->type() == QEvent::Close) {
        // The window stays on the screen until the program ends.
        event->ignore();
        Closed();
        return true;
    }
    if (event->type() == QEvent::WindowStateChange) {
        if (mainWindow_->isMinimized()) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window == mainWindow_ || !window->isVisible() || window->isMinimized())
                    continue;
                // Hidden or already minimised windows are not recorded, so restoring the main
                // window leaves them as they were.
                minimisedWithIt_.emplace_back(window);
                window->showMinimized();
            }
        } else {
            for (const QPointer<QWidget>& window : minimisedWithIt_) {
                // The QPointer is null if the window was deleted meanwhile.
                if (window && window->isMinimized()) window->showNormal();
            }
            minimisedWithIt_.clear();
        }
    }
    return false;
}

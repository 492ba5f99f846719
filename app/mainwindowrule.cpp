#include "mainwindowrule.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

TMainWindowRule::TMainWindowRule(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow) {
    mainWindow->installEventFilter(this);
}

bool TMainWindowRule::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainWindow_) return false;
    if (event->type() == QEvent::Close) {
        // exit() rather than quit(): quit() would close the other windows first, and the
        // request must wait until any running handler has returned to the event loop.
        event->ignore();
        QCoreApplication::exit(0);
        return true;
    }
    if (event->type() == QEvent::WindowStateChange) {
        if (mainWindow_->isMinimized()) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window == mainWindow_ || !window->isVisible() || window->isMinimized())
                    continue;
                minimisedWithIt_.emplace_back(window);
                window->showMinimized();
            }
        } else {
            for (const QPointer<QWidget>& window : minimisedWithIt_) {
                if (window && window->isMinimized()) window->showNormal();
            }
            minimisedWithIt_.clear();
        }
    }
    return false;
}

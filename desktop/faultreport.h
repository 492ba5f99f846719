// Floating-point faults end the event handler they occur in and are shown in the standard
// error box; the event loop goes on. Tests replace the box with a recorder.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

using TFaultSink = std::function<void(const QString& message)>;

// The sink receives the fault's text followed by a full stop; the default is ShowErrorBox.
// Returns the previous sink.
TFaultSink SetFaultSink(TFaultSink sink);

// A message box of the program: captioned with the program file's name and modal to the window of
// `parent` only, so that a close of the other window while the box is open is not lost; the
// program ends only after the box has been answered.
void ShowMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& message);

// The standard error box: a critical message box modal to the control panel; the view window
// stays free.
void ShowErrorBox(const QString& message);

// Runs a handler's body; a fault ends it there and is reported. What it did before stays done.
void RunHandler(const std::function<void()>& body);

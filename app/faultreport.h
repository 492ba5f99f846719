// Floating-point faults end the event handler they occur in and are shown in the standard
// error box; the event loop goes on. Tests replace the box with a recorder.
#pragma once

#include <QString>

#include <functional>

using TFaultSink = std::function<void(const QString& message)>;

// The sink receives the fault's text followed by a full stop; the default is ShowErrorBox.
// Returns the previous sink.
TFaultSink SetFaultSink(TFaultSink sink);

// The standard error box: a critical message box captioned with the program file's name, modal to
// the control panel. The view window stays free, so that closing it while the box is open is not
// lost; the program ends only after the box has been answered.
void ShowErrorBox(const QString& message);

// Runs a handler's body; a fault ends it there and is reported. What it did before stays done.
void RunHandler(const std::function<void()>& body);

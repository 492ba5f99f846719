// Qt's messages from before the application object exists. Where no window can be opened, Qt
// reports a fatal error and would abort; the user gets Qt's reason instead, with the program's
// name, and a short hint where the display is the cause.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

struct TStartupMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// The display Qt tries to open: the one asked for with -display, or else DISPLAY's.
struct TDisplayRequest {
    QString name; // null when neither names one
    bool fromOption = false;
};

// The lines to print for a fatal start-up error: Qt's messages held before it and the fatal one,
// each after the program's name. Where Qt could not connect to the display, only that, with a
// hint at the display asked for. No line is empty.
QStringList StartupFailureLines(const QString& program, const std::vector<TStartupMessage>& held,
                                const QString& fatal, const TDisplayRequest& display);

// Until ReleaseStartupMessages, holds Qt's messages, and on a fatal one prints
// StartupFailureLines and ends the process with exit code 1. `displayOption` is the value of
// -display, null when it was not given.
void HoldStartupMessages(const QString& displayOption);

// Prints the warnings held so far and gives the messages back to Qt.
void ReleaseStartupMessages();

/*
 * Holds back Qt's messages during start-up, so that a failure can be told in a few lines under the
 * program's name. Once installed, the handler collects messages until one of two ends: a release
 * prints those worth showing and returns logging to Qt, or a fatal message prints the failure and
 * ends the process.
 */
#include "startupmessages.h"

#include "translations.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<TStartupMessage> heldMessages;
// Null means that no -display option was given; an empty string means one without a name.
QString displayOption;

bool Shown(QtMsgType type) {
    return type != QtDebugMsg && type != QtInfoMsg;
}

// Qt's advice for a failed platform plugin is to reinstall the program, which does not help where
// the display is the cause.
bool DisplayIsTheCause(const TStartupMessage& message) {
    // Both the category and the start of the text must match, so other messages of the xcb plugin
    // do not count.
    return message.category == QLatin1String("qt.qpa.xcb") &&
           message.text.startsWith(QLatin1String("could not connect to display"));
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QString::fromLatin1(context.category), text});
        return;
    }
    TDisplayRequest display{displayOption, true};
    // The environment counts only without the option. An unset DISPLAY stays a null string, which
    // gets a different hint from an empty one.
    if (displayOption.isNull()) {
        display = {qEnvironmentVariableIsSet("DISPLAY") ? qEnvironmentVariable("DISPLAY")
                                                        : QString(),
                   false};
    }
    const QStringList lines = StartupFailureLines(
        QString::fromLocal8Bit(program_invocation_short_name), heldMessages, text, display);
    for (const QString& line : lines) std::fprintf(stderr, "%s\n", qPrintable(line));
    // _Exit need not flush the streams, so it is done here.
    std::fflush(stderr);
    // Ends the process before Qt can abort it, without running exit handlers or static
    // destructors.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

QStringList StartupFailureLines(const QString& program, const std::vector<TStartupMessage>& held,
                                const QString& fatal, const TDisplayRequest& display) {
    const QString prefix = program + QLatin1String(": ");
    for (const TStartupMessage& message : held) {
        if (!DisplayIsTheCause(message)) continue;
        // The display named as the user named it: a -display option overrides DISPLAY.
        const QString asked = display.fromOption ? QStringLiteral("-display %1").arg(display.name)
                                                 : QStringLiteral("DISPLAY=%1").arg(display.name);
        QString hint;
        // Tested before isEmpty, which is true for a null string too.
        if (display.name.isNull()) {
            hint = TTranslations::translate("StartupMessages",
                                            "no display could be reached (DISPLAY is not set)");
        } else if (display.name.isEmpty()) {
            hint = display.fromOption
                       ? TTranslations::translate("StartupMessages",
                                                  "no display could be reached (-display is empty)")
                       : TTranslations::translate("StartupMessages",
                                                  "no display could be reached (DISPLAY is empty)");
        } else {
            hint = TTranslations::translate(
                       "StartupMessages", "no display could be reached (is %1 a running X server?)")
                       .arg(asked);
        }
        // One line replaces all the others, Qt's fatal text included. For DISPLAY=:9 it ends,
        // untranslated, in "(is DISPLAY=:9 a running X server?)".
        return {prefix + message.text.trimmed() + QLatin1String(": ") + hint};
    }
    QStringList lines;
    const auto add = [&](const QString& text) {
        // A text of several lines gets the prefix on each, and blank lines are dropped: "a\n\n b"
        // becomes two lines.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) lines << prefix + line.trimmed();
        }
    };
    for (const TStartupMessage& message : held) {
        if (Shown(message.type)) add(message.text);
    }
    add(fatal);
    return lines;
}

void HoldStartupMessages(const QString& option) {
    // Stored before the handler is installed, which reads it on a fatal message.
    displayOption = option;
    qInstallMessageHandler(HoldStartupMessage);
}

void ReleaseStartupMessages() {
    // Null brings back Qt's own handler, so later messages are no longer held.
    qInstallMessageHandler(nullptr);
    for (const TStartupMessage& message : heldMessages) {
        // Printed without the program's name, in the order they came; debug and info messages are
        // dropped.
        if (Shown(message.type)) std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    heldMessages.clear();
}

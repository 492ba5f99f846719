// The command line: --help and --version answer on the terminal, and a mistake is reported
// there, all before the application object exists, so that none of it needs a display.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
    // Set when the program is to end here: 0 after --help or --version, 2 after a mistake.
    std::optional<int> exitCode;
    QString output; // for standard output
    QString error;  // for standard error
    // The arguments for the application object, the program's name first: Qt's options, each
    // written as Qt reads it ("-platform offscreen", also where the user wrote
    // "--platform=offscreen", which Qt would pass over).
    QStringList qtArguments;
    // The display asked for with -display; null when the option was not given.
    QString display;
    // The view's link given with --view (the last one), to open once the windows are up; null
    // when the option was not given.
    QString view;
};

// Every message names the program first, in the style of the other start-up messages:
// "hyperboloid: unknown option '--frobnicate'".
//
// The program's language is settled here, so that these answers are already in it: the one
// --lang names, or else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), of the catalogues
// in `catalogues`; TTranslations holds it, and --lang also makes it Qt's default locale. A
// desktop language without a catalogue is English; a --lang without one is a mistake.
TCommandLine ReadCommandLine(const QStringList& arguments, const QString& catalogues);

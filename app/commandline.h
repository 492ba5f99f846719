// The command line: --help and --version answer on the terminal, and a mistake is reported
// there, all before the application object exists, so that none of it needs a display.
#pragma once

#include <optional>

// Returns the exit code when the program is to end here (0 after --help or --version, 2 after a
// mistake); nothing when it is to start. Qt's own options stay in argv for the application object.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

// Program entry: start-up, event loop, end.
#include "commandline.h"
#include "programidentity.h"
#include "startup.h"
#include "startupmessages.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv)) return *exitCode;
    SetProgramIdentity();
    // The windows and the picture keep their pixel sizes at any screen resolution.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Until the application object exists: where no window can be opened, Qt gives up.
    qInstallMessageHandler(HoldStartupMessage);
    QApplication application(argc, argv);
    ReleaseStartupMessages();
    QApplication::setWindowIcon(ProgramIcon());
    // Only the view window's close ends the program; the control panel merely hides.
    QApplication::setQuitOnLastWindowClosed(false);

    CreateWindows();
    QApplication::exec();
    DestroyWindows();
    return 0;
}

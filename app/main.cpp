// Program entry: start-up, event loop, end.
#include "commandline.h"
#include "programidentity.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Until the application object exists, Qt's messages are held back: where no display can be
// reached, Qt reports a fatal error and aborts, and the user gets one plain line instead.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "hyperboloid: cannot open a window: no display could be reached "
                             "(is DISPLAY set to a running X server?)\n");
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.emplace_back(type, message);
}

void ReleaseHeldMessages() {
    qInstallMessageHandler(nullptr);
    for (const auto& [type, message] : heldMessages) {
        if (type == QtDebugMsg || type == QtInfoMsg) continue;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv)) return *exitCode;
    SetProgramIdentity();
    // The windows and the picture keep their pixel sizes at any screen resolution.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qInstallMessageHandler(HoldMessage);
    QApplication application(argc, argv);
    ReleaseHeldMessages();
    QApplication::setWindowIcon(ProgramIcon());
    // Only the view window's close ends the program; the control panel merely hides.
    QApplication::setQuitOnLastWindowClosed(false);

    CreateWindows();
    QApplication::exec();
    DestroyWindows();
    return 0;
}

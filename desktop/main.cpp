// Program entry: start-up, event loop, end.
#include "commandline.h"
#include "controlpanel.h"
#include "leakcheck.h"
#include "panellink.h"
#include "programidentity.h"
#include "startup.h"
#include "startupmessages.h"
#include "translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    const TCommandLine commandLine = ReadCommandLine(arguments, TTranslations::Folder());
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    if (commandLine.exitCode) return *commandLine.exitCode;

    // Qt's options as Qt reads them; the application object keeps these for its lifetime.
    std::vector<QByteArray> qtArguments;
    for (const QString& argument : commandLine.qtArguments) {
        qtArguments.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());

    SetProgramIdentity();
    // The windows and the picture keep their pixel sizes at any screen resolution.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Until the application object exists: where no window can be opened, Qt gives up.
    HoldStartupMessages(commandLine.display);
    QApplication application(qtArgc, qtArgv.data());
    ReleaseStartupMessages();
    // The language the command line settled, for the windows' texts and Qt's own.
    TTranslations::Install();
    QApplication::setWindowIcon(ProgramIcon());
    // Only the view window's close ends the program; the control panel merely hides.
    QApplication::setQuitOnLastWindowClosed(false);

    CreateWindows();
    if (!commandLine.view.isNull()) {
        // From the event loop, so that a run it asks for goes on inside it as a clicked one does.
        QTimer::singleShot(0, Control_Panel, [view = commandLine.view.toStdString()] {
            OpenPanelLink(*Control_Panel, view);
        });
    }
    QApplication::exec();
    DestroyWindows();
    CheckLeaksNow();
    return 0;
}

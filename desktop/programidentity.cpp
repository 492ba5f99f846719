#include "programidentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QString>

const char kDesktopId[] = HYPERBOLOID_APP_ID;
const char kProgramVersion[] = HYPERBOLOID_VERSION;

void SetProgramIdentity() {
    // Qt takes the window class from the application name; matching the menu entry's id lets
    // the desktop group the windows under the entry's name and icon.
    QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopId));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

QIcon ProgramIcon() {
    // The icon maker's pictures, one file a size, built into the program.
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) icon.addFile(folder.filePath(name));
    return icon;
}

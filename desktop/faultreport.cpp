#include "faultreport.h"

#include "controlpanel.h"
#include "ending.h"
#include "floatfault.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

TFaultSink& Sink() {
    static TFaultSink sink = ShowErrorBox;
    return sink;
}

} // namespace

void ShowMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& message) {
    // Titled with the name the program file was started by; the application name is the desktop
    // id. Qt drops a close of a window that an application-modal box blocks.
    const QString title = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::WindowModal);
    const TEndingHold hold;
    box.exec();
}

void ShowErrorBox(const QString& message) {
    ShowMessageBox(QMessageBox::Critical, Control_Panel, message);
}

TFaultSink SetFaultSink(TFaultSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void RunHandler(const std::function<void()>& body) {
    try {
        body();
    } catch (const EFloatFault& fault) {
        Sink()(QString::fromLatin1(fault.what()) + QLatin1Char('.'));
    }
}

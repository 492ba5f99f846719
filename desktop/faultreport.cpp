#include "faultreport.h"

#include "controlpanel.h"
#include "ending.h"
#include "floatfault.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <string>
#include <utility>

namespace {

// The core's fault messages with their full stops, for lupdate.
[[maybe_unused]] const char* const kFaultMessages[] = {
    QT_TRANSLATE_NOOP("Fault", "Floating point division by zero."),
    QT_TRANSLATE_NOOP("Fault", "Invalid floating point operation."),
    QT_TRANSLATE_NOOP("Fault", "Floating point overflow."),
};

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
        // Looked up by the core's own words, as the web edition does.
        Sink()(QCoreApplication::translate("Fault", (std::string(fault.what()) + '.').c_str()));
    }
}

#include "faultreport.h"

#include "floatfault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace {

void ShowErrorBox(const QString& message) {
    // Titled with the name the program file was started by; the application name is the
    // desktop id.
    const QString title = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    QMessageBox::critical(nullptr, title, message);
}

TFaultSink& Sink() {
    static TFaultSink sink = ShowErrorBox;
    return sink;
}

} // namespace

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

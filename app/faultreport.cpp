#include "faultreport.h"

#include "floatfault.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

namespace {

void ShowErrorBox(const QString& message) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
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

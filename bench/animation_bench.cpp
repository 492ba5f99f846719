// The processor time a running animation takes, and the spacing of its steps: full runs at the
// fastest pace (track bar at "max", 20 ms a step) through the program's own handlers on Qt's
// offscreen platform, against the same runs with a wait that spins instead of sleeping.
//
// Prints one line per run, "animation <variant> <key>=<value> ...", for scripts/bench.sh:
//   cpu_s, wall_s   user + system processor seconds of the process, and wall seconds of the run
//   median_ms       median spacing of the 80 repaints of the view's image
//   worst_dev_ms    the largest distance of a spacing from the 20 ms period
// Arguments: the number of repetitions of each variant (default 3), then optionally one variant
// to run alone ("real" or "spinning"), for a profiler.

#include "controlpanel.h"
#include "draw3d.h"
#include "faultreport.h"
#include "startup.h"
#include "surfaceimage.h"

#include <QApplication>
#include <QEvent>
#include <QSlider>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Records when each paint of a widget begins.
class TPaintClock : public QObject {
  public:
    explicit TPaintClock(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<TClock::time_point> times;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) times.push_back(TClock::now());
        return false;
    }
};

// The peer's wait: the same loop as WaitForTick, but it never blocks for the next event, so it
// keeps the processor busy until the tick comes.
void SpinningWaitForTick() {
    TimerTick = false;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (!TimerTick);
}

// The Start handler's run with the spinning wait: the same steps, drawing and repaints, paced
// by the same timer through the program's own tick handler.
void SpinningRun() {
    RunHandler([] { TurnSegment(SpinningWaitForTick); });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run from a fresh Setting, timed from a tick so that every step waits one whole period.
void Measure(const char* variant, void (*run)(), TPaintClock& paints) {
    Control_Panel->SettingCP(nullptr);
    WaitForTick();
    paints.times.clear();
    const TClock::time_point start = TClock::now();
    const double cpuBefore = CpuSeconds();
    run();
    const double cpu = CpuSeconds() - cpuBefore;
    const double wall = Seconds(start, TClock::now());

    std::vector<double> spacing;
    TClock::time_point previous = start;
    for (TClock::time_point t : paints.times) {
        spacing.push_back(Seconds(previous, t) * 1e3);
        previous = t;
    }
    double worst = 0;
    for (double s : spacing) worst = std::max(worst, std::fabs(s - 20.0));
    std::printf("animation %s paints=%zu cpu_s=%.6f wall_s=%.6f median_ms=%.3f "
                "worst_dev_ms=%.3f\n",
                variant, paints.times.size(), cpu, wall, spacing.empty() ? 0.0 : Median(spacing),
                worst);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    int faults = 0;
    SetFaultSink([&faults](const QString& message) {
        std::fprintf(stderr, "animation_bench: fault: %s\n", qPrintable(message));
        ++faults;
    });
    CreateWindows();
    if (Draw3D == nullptr || Control_Panel->TrackBar1->value() != 1) {
        std::fprintf(stderr, "animation_bench: the windows did not come up as expected\n");
        return EXIT_FAILURE;
    }
    // The first tick comes a second after the panel's creation and sets the 20 ms period.
    WaitForTick();

    TPaintClock paints(Draw3D->Image);
    const auto realRun = [] { Control_Panel->Hyperboloid(nullptr); };
    for (int r = 0; r < repetitions; ++r) {
        if (only.isEmpty() || only == QLatin1String("real")) Measure("real", realRun, paints);
        if (only.isEmpty() || only == QLatin1String("spinning")) {
            Measure("spinning", SpinningRun, paints);
        }
    }
    DestroyWindows();
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

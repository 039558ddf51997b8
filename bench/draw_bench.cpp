#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>

#include <cstdlib>
#include <memory>

#include "fed_comm_control.h"
#include "orbalin_window.h"

namespace {

// The real window on Qt's offscreen platform: one event from the model's
// change to painted pixels, and the region it repainted.
class PaintLog : public QObject {
public:
    QRegion painted;
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

struct ShownWindow {
    ShownWindow() {
        auto owned = std::make_unique<FedCommControl>();
        comm = owned.get();
        window = std::make_unique<OrbalinWindow>(QStringLiteral(ORBALIN_PROGRAM_FOLDER), std::move(owned));
        window->show();
        QCoreApplication::processEvents();
        window->installEventFilter(&log);
    }

    /// Runs one event through the window and paints what it changed.
    void event(const std::function<void(mainForm&)>& handler) {
        log.painted = {};
        log.paints = 0;
        window->dispatch(handler);
        QCoreApplication::processEvents();
    }

    FedCommControl* comm = nullptr;
    std::unique_ptr<OrbalinWindow> window;
    PaintLog log;
};

void BM_CrosshairBlink(benchmark::State& state) {
    ShownWindow shown;
    shown.event([](mainForm& form) { form.GPSPointer1.visible = true; });
    for (auto _ : state) {
        shown.event([](mainForm& form) { form.GPSPointer1.Timer1_Timer(); });
        const QRegion& painted = shown.log.painted;
        if (painted.rectCount() != 1 || painted.boundingRect().size() != QSize(17, 17)) {
            state.SkipWithError("the blink repainted more than the crosshair's square");
            break;
        }
    }
    state.counters["repainted_px"] = 17 * 17;
}
BENCHMARK(BM_CrosshairBlink);

// From the window's construction (the start-up runs in it) to its first
// paint; loading the program and Qt's libraries comes on top of this.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        PaintLog log;
        OrbalinWindow window(QStringLiteral(ORBALIN_PROGRAM_FOLDER), std::make_unique<FedCommControl>());
        window.installEventFilter(&log);
        window.show();
        while (log.paints == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

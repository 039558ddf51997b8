#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>

#include <cstdlib>
#include <memory>
#include <string>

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

    /// Serial text arrives through the window's own connection, the window
    /// is brought in step as at the end of the loop's pass, and what it
    /// changed is painted.
    void arrive(const std::string& text) {
        log.painted = {};
        log.paints = 0;
        comm->deliver(text);
        window->flush();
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

// Two consecutive $GPGSV sets of a real receiver; each delivery completes
// one set (a sentence is cut when the next "$" arrives).
const std::string kSets[] = {
    "GPGSV,3,1,11,14,86,335,41,22,54,049,36,24,54,134,38,51,48,161,31*7F\r\n"
    "$GPGSV,3,2,11,19,36,273,30,06,28,224,27,03,27,237,25,18,25,076,36*70\r\n"
    "$GPGSV,3,3,11,31,19,169,29,21,16,136,28,09,11,039,34*48\r\n$",
    "GPGSV,3,1,11,14,86,335,41,22,54,050,36,24,54,134,38,51,48,161,31*77\r\n"
    "$GPGSV,3,2,11,19,36,273,30,06,28,224,27,03,27,237,25,18,25,076,36*70\r\n"
    "$GPGSV,3,3,11,31,19,169,28,21,16,136,28,09,11,039,34*49\r\n$",
};

void BM_GsvSet(benchmark::State& state) {
    ShownWindow shown;
    const auto receive = [&](const std::string& text) { shown.arrive(text); };
    receive("$");
    receive(kSets[0]);  // the first set shows the discs and the bars
    std::size_t k = 1;
    int64_t repainted = 0;
    for (auto _ : state) {
        receive(kSets[k++ % 2]);
        for (const QRect& r : shown.log.painted) {
            repainted += int64_t{r.width()} * r.height();
        }
    }
    state.counters["repainted_px"] =
        benchmark::Counter(static_cast<double>(repainted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GsvSet);

// A delivery that completes no sentence, as most do at 4800 baud: what
// such a delivery costs, through the window's own connection.
void BM_ReceiveWithoutASentence(benchmark::State& state) {
    ShownWindow shown;
    for (auto _ : state) {
        shown.arrive("12345");
        if (shown.log.paints != 0) {
            state.SkipWithError("a delivery without a sentence repainted");
            break;
        }
    }
}
BENCHMARK(BM_ReceiveWithoutASentence);

// A sentence the interpreter leaves alone, as most of a modern receiver's
// are: its echo goes into the raw-text box, hidden on the map page, so the
// window is brought in step and nothing is repainted.
void BM_SentenceChangingNothingPainted(benchmark::State& state) {
    ShownWindow shown;
    shown.arrive("$");
    for (auto _ : state) {
        shown.arrive("GNZDA,201309.00,11,07,2020,00,00*7A\r\n$");
        if (shown.log.paints != 0) {
            state.SkipWithError("a sentence that changed nothing painted repainted");
            break;
        }
    }
}
BENCHMARK(BM_SentenceChangingNothingPainted);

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

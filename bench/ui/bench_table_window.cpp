// The table window on Qt's offscreen platform:
//  - ColdStartToFirstPaint (printed once before the benchmarks): from main()
//    to the first paint of a window built with all its real services, the
//    QApplication included;
//  - BM_StartToFirstPaint: building, starting and showing another window
//    until it is first painted, in a running application;
//  - BM_StartToReadyToDeal: the same until its card pictures, decoded while
//    it shows itself, are ready too;
//  - BM_DrawAtSpeedZero: from the Deal button's draw to the last hand shown;
//  - BM_DrawAtSpeedZeroRecallInFile: the same with the additions (and so the
//    recall of each play) in a real file, as the game keeps them;
//  - peak_rss_MB on each: the process's peak resident memory (ru_maxrss).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/table_composition.h"
#include "cards/random.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/recording_table_sound.h"
#include "support/wait_until.h"
#include "ui/table_fonts.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace {

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Milliseconds from the process's start (as the kernel records it, in clock
// ticks of 10 ms) to now: the dynamic loading of Qt before main() included.
double msSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, counted after the command name's closing parenthesis.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    const double startMs = std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

// Signals when a widget is painted for the first time.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// A bound on a hang, never a measure: a wait that long is no slow machine.
// The waits turn the event loop without rest, which would count in the times.
constexpr int kHangMs = 60000;

struct Table {
    QTemporaryDir folder;
    std::unique_ptr<IniSettingsStore> additionsFile;
    MemorySettingsStore store;
    Random random{1234};
    RecordingTableSound sound; // silent: nobody reads what it recorded
    std::unique_ptr<TableComposition> root;
    std::unique_ptr<MainWindow> window;

    explicit Table(bool additionsInFile = false)
    {
        // Enough credits for every iteration of a long run.
        store.write(settings_keys::kBalanceApp, settings_keys::kBalanceSection, settings_keys::kBalanceKey,
                    "2000000000");
        TableServices services;
        services.settings = &store;
        if (additionsInFile) {
            additionsFile = std::make_unique<IniSettingsStore>(folder.filePath(QStringLiteral("additions.ini")).toStdString());
            services.additions = additionsFile.get();
        }
        services.random = &random;
        services.sound = &sound;
        services.prompt = [](QWidget*, const QString&) {};
        services.dataDir = QStringLiteral(VANTORO_DATA_DIR);
        root = std::make_unique<TableComposition>(std::move(services));
        window = std::make_unique<MainWindow>(root->services());
    }
};

// Building, starting and showing a window until it is painted; with
// untilReady, until its card pictures (decoded meanwhile) are made too, so
// the table can deal.
void startWindow(benchmark::State& state, bool untilReady)
{
    for (auto _ : state) {
        auto table = std::make_unique<Table>();
        FirstPaint paint(table->window.get());
        if (!table->window->load()) {
            state.SkipWithError("start-up failed: a picture is missing");
            return;
        }
        table->window->show();
        const MainWindow& window = *table->window;
        if (!waitUntil([&] { return paint.painted && (!untilReady || !window.stillLoading()); }, kHangMs,
                       WaitPace::Busy)) {
            state.SkipWithError("the window was never painted");
            return;
        }
        state.PauseTiming();
        table.reset(); // its workers finish off the clock
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    startWindow(state, false);
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToReadyToDeal(benchmark::State& state)
{
    startWindow(state, true);
}
BENCHMARK(BM_StartToReadyToDeal)->Unit(benchmark::kMillisecond)->UseRealTime();

void drawAtSpeedZero(benchmark::State& state, bool additionsInFile)
{
    Table table(additionsInFile);
    MainWindow& window = *table.window;
    if (!window.load()) {
        state.SkipWithError("start-up failed: a picture is missing");
        return;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* speed = window.findChild<QPushButton*>("cmdSpeed");
    auto* maxBet = window.findChild<QPushButton*>("cmdMaxBet");
    auto* deal = window.findChild<QPushButton*>("cmdDeal");
    while (window.speedDelay() != 0)
        speed->click();
    bool finished = false;
    QObject::connect(&window.model(), &TableModel::drawFinished, [&finished] { finished = true; });
    for (auto _ : state) {
        state.PauseTiming();
        maxBet->click();
        QCoreApplication::processEvents(); // the deal's repaint, outside the measure
        finished = false;
        state.ResumeTiming();
        deal->click();
        if (!waitUntil([&] { return finished; }, kHangMs, WaitPace::Busy)) {
            state.SkipWithError("the draw never finished");
            return;
        }
    }
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}

void BM_DrawAtSpeedZero(benchmark::State& state)
{
    drawAtSpeedZero(state, false);
}
BENCHMARK(BM_DrawAtSpeedZero)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawAtSpeedZeroRecallInFile(benchmark::State& state)
{
    drawAtSpeedZero(state, true);
}
BENCHMARK(BM_DrawAtSpeedZeroRecallInFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One cold start with every real service, as the program starts.
void coldStart(const QElapsedTimer& sinceMain)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const TableComposition root;
    MainWindow window(root.services());
    FirstPaint paint(&window);
    if (!window.load()) {
        std::printf("ColdStartToFirstPaint: start-up failed\n");
        return;
    }
    window.show();
    if (!waitUntil([&] { return paint.painted; }, kHangMs, WaitPace::Busy)) {
        std::printf("ColdStartToFirstPaint: the window was never painted\n");
        return;
    }
    std::printf("ColdStartToFirstPaint: %.1f ms from main() (QApplication included), about %.0f ms from "
                "the process's start; peak RSS %.1f MB",
                double(sinceMain.nsecsElapsed()) / 1e6, msSinceProcessStart(), peakRssMegabytes());
    // cold_start.sh says when it launched this process, to the nanosecond.
    const QByteArray launched = qgetenv("VANTORO_LAUNCHED_NS");
    if (!launched.isEmpty()) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
        std::printf("; %.1f ms from launch", (nowNs - launched.toDouble()) / 1e6);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("VANTORO_DATA_DIR"))
        qputenv("VANTORO_DATA_DIR", VANTORO_DATA_DIR);
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();
    coldStart(sinceMain);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/single_table.h"
#include "app/table_composition.h"
#include "app/window_gone_watch.h"
#include "settings/additions_store.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_store.h"
#include "settings/view_values.h"
#include "ui/data_paths.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/table_fonts.h"

namespace {

// The exit status of a copy that found the game already running.
constexpr int kAlreadyRunning = 3;

// Said on stderr always, and in a box too where there is a screen to show it
// on; an offscreen or scripted start must not wait for a click.
void tellAlreadyRunning(const std::filesystem::path& settingsFile)
{
    const QString file = QString::fromStdString(settingsFile.string());
    std::fprintf(stderr, "vantoro-poker: the game is already running for %s; its window was asked to come forward\n",
                 qPrintable(file));
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    showTableMessage(nullptr,
                     QStringLiteral("The game is already running for %1.\n\n"
                                    "Only one table at a time can use your balance; the open table has been "
                                    "brought to the front.")
                         .arg(file),
                     QMessageBox::Information);
}

void bringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

// --self-test: proves an installed copy can start. Opens the table offscreen
// over a throwaway balance, waits until it waits for a bet, prints "ready"
// and exits 0; anything else is told on stderr and exits 1. Never stores.
int selfTest()
{
    const QDir data(dataDirectory());
    for (const char* folder : {"Cards", "buttons", "PayTables", "Sounds", "art"}) {
        if (!data.exists(QLatin1String(folder))) {
            std::fprintf(stderr, "vantoro-poker: no %s folder in %s\n", folder, qPrintable(data.path()));
            return 1;
        }
    }
    MemorySettingsStore settings;
    TableServices services;
    services.settings = &settings;
    services.prompt = [](QWidget*, const QString& text) {
        std::fprintf(stderr, "vantoro-poker: %s\n", qPrintable(text));
    };
    const TableComposition root(std::move(services));
    MainWindow window(root.services());
    if (!window.load())
        return 1;
    window.show();

    int waited = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.startFailed()) {
            QApplication::exit(1); // a card picture did not decode; told on stderr
            return;
        }
        const TableModel& model = window.model();
        const bool waiting = !window.stillLoading() && window.windowHandle() &&
                             window.windowHandle()->isExposed() && model.phase() == TablePhase::WaitingForBet &&
                             !model.play().canHold() && model.play().totalBet() == 0;
        if (waiting) {
            std::puts("ready");
            QApplication::exit(0);
        } else if (++waited > 200) {
            std::fputs("vantoro-poker: the table did not get ready in 10 seconds\n", stderr);
            QApplication::exit(1);
        }
    });
    poll.start(50);
    return QApplication::exec();
}

// Exit status for a command line the game cannot use.
constexpr int kBadArguments = 2;

// --zoom PERCENT (or --zoom=PERCENT): the table's zoom for this run, one of
// view_zoom::kSteps. 0 when not given; -1 (told on stderr) when unusable.
int zoomArgument(int argc, char* argv[])
{
    int zoom = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        std::string_view value;
        if (arg == "--zoom") {
            if (i + 1 >= argc) {
                std::fputs("vantoro-poker: --zoom needs a percentage: 100, 125, 150 or 200\n", stderr);
                return -1;
            }
            value = argv[++i];
        } else if (arg.substr(0, 7) == "--zoom=") {
            value = arg.substr(7);
        } else {
            continue;
        }
        if (zoom != 0) {
            std::fputs("vantoro-poker: --zoom may be given once\n", stderr);
            return -1;
        }
        const std::optional<int> parsed = view_zoom::parse(value);
        if (!parsed) {
            std::fprintf(stderr, "vantoro-poker: --zoom takes 100, 125, 150 or 200 (percent), not \"%.*s\"\n",
                         int(value.size()), value.data());
            return -1;
        }
        zoom = *parsed;
    }
    return zoom;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool checking = argc == 2 && std::string_view(argv[1]) == "--self-test";
    const int zoom = zoomArgument(argc, argv);
    if (zoom < 0)
        return kBadArguments;
    if (checking) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();
    QApplication::setApplicationName(QStringLiteral("vantoro-poker"));
    // Lets the desktop match the window to its installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vantoro.Poker"));
    if (checking)
        return selfTest();

    // Two tables on one balance would make or lose credits: one copy per
    // settings file, and a second start only brings the first forward.
    const std::filesystem::path settingsFile = defaultSettingsPath();
    SingleTable single(settingsFile);
    switch (single.start()) {
    case InstanceLock::State::Held:
        // This copy alone uses the settings folder now: temporaries that an
        // ended copy left behind when it was killed mid-write can go.
        IniSettingsStore(settingsFile).removeStaleTemporaryFiles();
        IniSettingsStore(additionsPathBeside(settingsFile)).removeStaleTemporaryFiles();
        break;
    case InstanceLock::State::HeldElsewhere: tellAlreadyRunning(settingsFile); return kAlreadyRunning;
    case InstanceLock::State::Unavailable:
        std::fprintf(stderr, "vantoro-poker: %s; a second copy of the game would not be stopped.\n",
                     single.error().c_str());
        break;
    }

    TableServices given;
    given.zoom = zoom;
    const TableComposition root(std::move(given));
    MainWindow window(root.services());
    QObject::connect(&single, &SingleTable::comeForward, &window, [&window] { bringForward(window); });
    if (!window.load())
        return window.playerQuit() ? 0 : 1; // else a picture is missing; the player has been told which
    window.show();
    // A window destroyed by another X client sends no close: the game ends
    // here as it would on a close, storing nothing.
    WindowGoneWatch watch(
        [&window]() -> quintptr {
            const QWindow* native = window.windowHandle();
            return native && native->handle() ? native->winId() : 0;
        },
        [] { QApplication::quit(); });
    app.installNativeEventFilter(&watch);
    const int status = QApplication::exec();
    return window.startFailed() ? 1 : status;
}

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string_view>

#include "settings/settings_store.h"
#include "ui/data_paths.h"
#include "ui/main_window.h"
#include "ui/table_fonts.h"

namespace {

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
    MainWindow window(std::move(services));
    if (!window.load())
        return 1;
    window.show();

    int waited = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto* maxBet = window.findChild<QPushButton*>(QStringLiteral("cmdMaxBet"));
        const bool waiting = window.windowHandle() && window.windowHandle()->isExposed() && maxBet &&
                             maxBet->isEnabled() && !window.play().canHold() && window.play().totalBet() == 0;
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

} // namespace

int main(int argc, char* argv[])
{
    const bool checking = argc == 2 && std::string_view(argv[1]) == "--self-test";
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
    MainWindow window;
    if (!window.load())
        return 1; // a picture is missing; the player has been told which
    window.show();
    return app.exec();
}

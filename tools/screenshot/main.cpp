// vantoro-screenshot OUTPUT.png [SEED] [--hold POSITIONS]
// Plays one Max Bet deal with a fixed seed on an offscreen table, holds what
// perfect play holds (or, with --hold, the positions given, e.g. 03 for the
// first and the fourth card; an empty list holds nothing), draws, waits for
// every hand to be shown and saves the whole window as a PNG. The same seed
// and holds give the same picture. The README's picture (scripts/screenshot.sh)
// and any picture of the table after a draw to look at come from here.
#include <QApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "app/table_composition.h"
#include "analysis/hold_analysis.h"
#include "cards/random.h"
#include "settings/settings_store.h"
#include "support/recording_table_sound.h"
#include "support/wait_until.h"
#include "ui/table_fonts.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "vantoro-screenshot: %s\n", what);
    return 1;
}

struct Options {
    const char* output = nullptr;
    uint64_t seed = 1;
    std::optional<uint8_t> held; // a mask of positions; none: perfect play's
};

// Empty when the arguments are understood, else what is wrong with them.
std::string readArguments(int argc, char* argv[], Options& options)
{
    const char* usage = "usage: vantoro-screenshot OUTPUT.png [SEED] [--hold POSITIONS]";
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--hold") == 0) {
            if (options.held || ++i == argc)
                return usage;
            uint8_t mask = 0;
            for (const char* p = argv[i]; *p; ++p) {
                if (*p < '0' || *p > '4')
                    return "the positions to hold are digits 0 to 4, e.g. 03";
                const uint8_t bit = uint8_t(1u << (*p - '0'));
                if (mask & bit)
                    return "a position to hold is given twice";
                mask |= bit;
            }
            options.held = mask;
        } else if (std::strncmp(arg, "--", 2) == 0) {
            return std::string("unknown option ") + arg + "; " + usage;
        } else if (!options.output) {
            options.output = arg;
        } else if (!seedGiven) {
            const char* end = arg + std::strlen(arg);
            const auto [ptr, ec] = std::from_chars(arg, end, options.seed);
            if (ec != std::errc() || ptr != end || ptr == arg)
                return "the seed must be a whole number";
            seedGiven = true;
        } else {
            return usage;
        }
    }
    return options.output ? std::string() : std::string(usage);
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (const std::string wrong = readArguments(argc, argv, options); !wrong.empty())
        return fail(wrong.c_str());
    // Rendered offscreen, so the picture does not depend on a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();

    MemorySettingsStore settings; // a fresh thousand credits, never stored
    Random random(options.seed);
    RecordingTableSound sound; // silent: nobody reads what it recorded
    bool told = false;
    TableServices services;
    services.settings = &settings;
    services.random = &random;
    services.sound = &sound;
    services.prompt = [&told](QWidget*, const QString& text) {
        std::fprintf(stderr, "vantoro-screenshot: the table said: %s\n", qPrintable(text));
        told = true;
    };
    const TableComposition root(std::move(services));
    MainWindow window(root.services());
    if (!window.load())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail("the window was never shown");

    auto* speed = window.findChild<QPushButton*>(QStringLiteral("cmdSpeed"));
    auto* maxBet = window.findChild<QPushButton*>(QStringLiteral("cmdMaxBet"));
    auto* deal = window.findChild<QPushButton*>(QStringLiteral("cmdDeal"));
    if (!speed || !maxBet || !deal)
        return fail("the table has no Speed, Max Bet or Deal button");
    while (window.speedDelay() != 0) // the fastest reveal
        QTest::mouseClick(speed, Qt::LeftButton);

    QTest::mouseClick(maxBet, Qt::LeftButton);
    if (!window.model().play().canHold())
        return fail("Max Bet did not deal");
    analysis::HoldValue held;
    if (options.held) {
        held.mask = *options.held;
    } else {
        const auto& dealt = window.model().play().largeHand();
        held = analysis::rankHolds(window.model().gameState(), std::span<const int16_t, 5>(dealt.data(), 5))[0];
    }
    for (int p = 0; p < 5; ++p) {
        if (held.mask & (1 << p)) {
            auto* hold = window.findChild<PictureBox*>(QStringLiteral("cmdHold_%1").arg(p));
            if (!hold)
                return fail("a HOLD button is missing");
            QTest::mouseClick(hold, Qt::LeftButton);
        }
    }
    for (int p = 0; p < 5; ++p)
        if (window.model().play().isHeld(p) != bool(held.mask & (1 << p)))
            return fail("the table does not hold what was asked");

    bool drawn = false;
    QObject::connect(&window.model(), &TableModel::drawFinished, [&drawn] { drawn = true; });
    QTest::mouseClick(deal, Qt::LeftButton);
    if (!waitUntil([&drawn] { return drawn; }, 30000))
        return fail("the draw did not finish in 30 seconds");
    QTest::qWait(50); // the last repaints
    if (told)
        return fail("the table showed a message instead of a play");

    // Written beside and renamed over, so a failure leaves the old picture.
    QSaveFile file(QString::fromLocal8Bit(options.output));
    if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit())
        return fail("the picture could not be written");
    std::printf("%s: seed %llu, held %s\n", options.output, static_cast<unsigned long long>(options.seed),
                held.maskText().c_str());
    return 0;
}

// vantoro-screenshot OUTPUT.png [SEED]
// Plays one Max Bet deal with a fixed seed on an offscreen table, holds what
// perfect play holds, draws, waits for every hand to be shown and saves the
// whole window as a PNG. The same seed gives the same picture.
#include <QApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <span>

#include "app/table_composition.h"
#include "analysis/hold_analysis.h"
#include "cards/random.h"
#include "settings/settings_store.h"
#include "ui/table_fonts.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/table_sound.h"

namespace {

class NoSound : public ITableSound {
public:
    void pumpTheJam(std::string_view) override {}
    void setPlayStatus(bool) override {}
    void shutDown() override {}
};

int fail(const char* what)
{
    std::fprintf(stderr, "vantoro-screenshot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    uint64_t seed = 1;
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [ptr, ec] = std::from_chars(argv[2], end, seed);
        if (ec != std::errc() || ptr != end)
            return fail("the seed must be a whole number");
    } else if (argc != 2) {
        return fail("usage: vantoro-screenshot OUTPUT.png [SEED]");
    }
    // Rendered offscreen, so the picture does not depend on a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();

    MemorySettingsStore settings; // a fresh thousand credits, never stored
    Random random(seed);
    NoSound sound;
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
    const auto& dealt = window.model().play().largeHand();
    const analysis::HoldValue best =
        analysis::rankHolds(window.model().gameState(), std::span<const int16_t, 5>(dealt.data(), 5))[0];
    for (int p = 0; p < 5; ++p) {
        if (best.mask & (1 << p)) {
            auto* hold = window.findChild<PictureBox*>(QStringLiteral("cmdHold_%1").arg(p));
            if (!hold)
                return fail("a HOLD button is missing");
            QTest::mouseClick(hold, Qt::LeftButton);
        }
    }

    bool drawn = false;
    QObject::connect(&window.model(), &TableModel::drawFinished, [&drawn] { drawn = true; });
    QTest::mouseClick(deal, Qt::LeftButton);
    if (!QTest::qWaitFor([&drawn] { return drawn; }, 30000))
        return fail("the draw did not finish in 30 seconds");
    QTest::qWait(50); // the last repaints
    if (told)
        return fail("the table showed a message instead of a play");

    // Written beside and renamed over, so a failure leaves the old picture.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit())
        return fail("the picture could not be written");
    std::printf("%s: seed %llu, held %s\n", argv[1], static_cast<unsigned long long>(seed),
                best.maskText().c_str());
    return 0;
}

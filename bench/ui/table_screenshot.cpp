// Saves a picture of the table after one play, drawn offscreen:
// table_screenshot <file.png> [seed] [positions held, e.g. 03 (the default)]
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "app/table_composition.h"
#include "cards/random.h"
#include "settings/settings_store.h"
#include "ui/table_fonts.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/table_sound.h"

namespace {
class SilentSound : public ITableSound {
public:
    void pumpTheJam(std::string_view) override {}
    void setPlayStatus(bool) override {}
    void shutDown() override {}
};
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: table_screenshot <file.png> [seed] [held positions, e.g. 03]\n");
        return 2;
    }
    // The offscreen platform is chosen only when the caller set none, and it must be set before
    // QApplication is built, so the tool runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();
    MemorySettingsStore store;
    // The seed is read as a decimal number and defaults to 7; text that is not a number gives a
    // seed of 0.
    Random random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 7);
    SilentSound sound;
    TableServices services;
    services.settings = &store;
    services.random = &random;
    services.sound = &sound;
    // Any message the table would show in a dialog is printed to stderr instead, so nothing waits
    // for a person.
    services.prompt = [](QWidget*, const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const TableComposition root(std::move(services));
    MainWindow window(root.services());
    if (!window.load())
        return 1;
    window.show();
    // Clicks are sent only once the window is exposed, and a window that never shows ends the run
    // with status 1.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* speed = window.findChild<QPushButton*>("cmdSpeed");
    // Clicks the speed button until the window reports no delay, so the deal and draw finish
    // without animation.
    while (window.speedDelay() != 0)
        speed->click();
    window.findChild<QPushButton*>("cmdMaxBet")->click();
    // Each digit 0 to 4 clicks the picture box hand1_<digit>; other characters are skipped, and a
    // digit given twice is clicked twice.
    const QString held = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("03");
    for (QChar p : held)
        if (p >= QLatin1Char('0') && p <= QLatin1Char('4'))
            QTest::mouseClick(window.findChild<PictureBox*>(QStringLiteral("hand1_%1").arg(p)), Qt::LeftButton);
    bool finished = false;
    // Connected before the deal button is clicked, so a drawFinished sent during the click is
    // still seen.
    QObject::connect(&window.model(), &TableModel::drawFinished, [&finished] { finished = true; });
    window.findChild<QPushButton*>("cmdDeal")->click();
    // Waits in slices of at most 5 ms so the flag is checked again even when no event arrives.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // One more pass lets the repaints queued by the end of the draw happen before the grab.
    QCoreApplication::processEvents();
    // The grabbed picture's format follows the file name's extension; a failed save ends with
    // status 1.
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// The game as the player starts it (its real settings folder, stores and
// generator), offscreen, playing one Max Bet and one draw at speed 0 by
// itself. "kill": prints "kept" and the play once the recall says it is in
// the file, then waits to be killed. "close": prints "drawn" and the play
// when the draw is shown, and closes the table at once.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/table_composition.h"
#include "cards/hand_text.h"
#include "ui/main_window.h"
#include "ui/recall_recorder.h"
#include "ui/table_fonts.h"

namespace {
void printPlay(const char* word, const TableModel& model)
{
    const DrawOutcome& outcome = model.lastOutcome();
    std::printf("%s\t%s\t%lld\n", word, handText(model.gameState(), outcome.largeShown.data()).c_str(),
                static_cast<long long>(outcome.win));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    const bool close = argc > 1 && std::strcmp(argv[1], "close") == 0;
    table_fonts::prepareApplication();
    QApplication app(argc, argv);
    table_fonts::applyApplicationFont();
    TableServices given;
    given.prompt = [](QWidget*, const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    TableComposition root(given);
    MainWindow window(root.services());
    if (!window.load())
        return 2;
    window.show();
    auto* speed = window.findChild<QPushButton*>(QStringLiteral("cmdSpeed"));
    while (window.speedDelay() != 0)
        speed->click();
    if (close) {
        QObject::connect(&window.model(), &TableModel::drawFinished, &window, [&] {
            printPlay("drawn", window.model());
            window.close();
            app.quit();
        });
    } else {
        QObject::connect(window.recallRecorder(), &RecallRecorder::kept, &window,
                         [&] { printPlay("kept", window.model()); });
    }
    QTimer::singleShot(0, &window, [&] {
        window.findChild<QPushButton*>(QStringLiteral("cmdMaxBet"))->click();
        window.findChild<QPushButton*>(QStringLiteral("cmdDeal"))->click();
    });
    return app.exec();
}

#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/game_return.h"
#include "analysis/hold_analysis.h"
#include "analysis/hold_verdict.h"
#include "analysis/mistake_log.h"
#include "analysis/mistake_warning.h"
#include "analysis/play_statistics.h"
#include "eval/category.h"

class BackgroundReady;
class ISettingsStore;
class PaySchedule;
class QCheckBox;
class QComboBox;
class QLabel;
struct DrawOutcome;
class TableModel;
class QPushButton;
class QTreeWidget;

// Where the advisor goes: right of the table's frame with a small gap; left
// of it when the screen has no room on the right; always within the screen's
// room as far as it fits.
QPoint placeBeside(const QRect& table, const QSize& advisor, const QRect& room);

// A small tool window beside the table window for players who study the game: the
// 32 holds of the current deal ranked by expected value, the selected game's
// return under perfect play, a verdict on the player's hold after each draw
// and statistics of the plays it watched, per game and for all games. It only
// follows the table's model: it never changes a hold or anything else there.
// While it is closed it computes nothing, unless the player asked to be warned
// before a costly draw: then it ranks every deal, open or not, and the table
// asks it (drawMayGoOn) before each draw. The draws it judges with a costly
// hold go to a log of the latest mistakes. Whether it is open, the
// statistics, the warning's choice and the mistakes are stored (see
// settings/advisor_values.h).
class AdvisorWindow : public QWidget {
    Q_OBJECT
public:
    // Follows model; table is the window it stands beside, shows and hides
    // with, and is owned by.
    AdvisorWindow(const TableModel& model, ISettingsStore& settings, QWidget* table);

    // The pays each game pays now; without it (or for a game paying its
    // written table) the advice is by the written table. Read again at each
    // deal and whenever the game is followed, so a choice made between plays
    // is advised by from the next deal.
    void setPaySchedule(const PaySchedule* pays);
    // The schedule's pays for a game changed (the pay-table dialog's OK): the
    // return and the list follow at once rather than at the next deal.
    void paysChanged() { followGame(); }

    // At start-up: opens if it was open when the program was last left.
    void restore();
    // Opens (beside the table) or closes it, and stores that.
    void setOpen(bool open);
    void toggle() { setOpen(!m_open); }
    bool isOpen() const { return m_open; }

    // What it shows, for tests.
    // The ranking of the current deal; nothing before a deal, while the
    // game's tables are still being built, or for a deal it cannot advise on.
    const std::optional<analysis::HoldRanking>& ranking() const;
    // The verdict on the last draw, once it is known.
    const std::optional<analysis::HoldVerdict>& verdict() const { return m_verdict; }
    // True while something waits for a game's tables or return.
    bool working() const { return m_working; }
    // Every play it judged, all games together (with what older versions
    // kept), and one game's own.
    const analysis::PlayStatistics& statistics() const { return m_statistics; }
    analysis::PlayStatistics statistics(int32_t gameId) const;
    // One game's under one table: `pays` empty (or the written pays) for the
    // written table.
    analysis::PlayStatistics statistics(int32_t gameId, const std::vector<int32_t>& pays) const;
    void resetStatistics();

    // The warning before a costly draw (chkWarnMistakes, cboWarnThreshold).
    // Shown with the table's title by `ask`, which answers true for "Draw
    // anyway"; without it the draw always goes on.
    void setWarningPrompt(std::function<bool(QWidget* parent, const QString& text)> ask);
    bool warnsMistakes() const { return m_warn; }
    void setWarnMistakes(bool on);
    analysis::WarnThreshold warnThreshold() const { return m_threshold; }
    void setWarnThreshold(analysis::WarnThreshold threshold);
    // Asked by the table when the player draws: false when the warning is on,
    // the hold costs more than its threshold and the player chose to change
    // it. Never asks for the test deal or for a deal it cannot advise on; a
    // deal whose game's tables are still being built is waited for (up to two
    // seconds, the first deal of a game only) and otherwise drawn without a
    // word.
    bool drawMayGoOn();

    // The latest mistakes, oldest first.
    const analysis::MistakeLog& mistakes() const { return m_mistakes; }
    void clearMistakes();
signals:
    // The player asks to see the last plays again (the table opens its recall).
    void recallRequested();
    // The player asks to choose the game's pay table (the table opens its
    // dialog, only while it waits for a bet).
    void payTableRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A deal the advisor has seen and, once drawn, how the player played it.
    struct Deal {
        int32_t gameId = 0;
        std::vector<int32_t> pays; // empty: the written table
        std::array<int16_t, 5> cards{};
        std::optional<analysis::HoldRanking> ranking;
        QString problem; // why there is no advice for it; empty when there is
        bool drawn = false;
        uint8_t heldMask = 0;
        int64_t won = 0;
        std::array<Category, analysis::kHandsPerPlay> hands{};
    };

    void buildLayout();
    void placeBesideTable();
    void showNow();

    void onDealt(bool testDeal);
    void onDrawFinished(const DrawOutcome& outcome);
    void followGame();
    // The pays the game pays now, empty for its written table.
    std::vector<int32_t> currentPays(int32_t gameId) const;
    // A game priced at pays other than its written ones, worked out in the
    // background on first use and kept for the last few tables asked for.
    struct Priced;
    using PricedFuture = std::shared_future<std::shared_ptr<const Priced>>;
    PricedFuture priced(int32_t gameId, const std::vector<int32_t>& pays);
    // Waits (queued, through m_ready) for what ranking the deal needs.
    void waitForRanking(const Deal& deal);
    void takeCurrentDeal();
    bool returnReady() const;
    // The return of the game's pays now, once returnReady(); get() rethrows.
    const analysis::GameReturn& shownReturn() const;
    bool rank(Deal& deal);
    void finish(Deal& deal, bool shown);
    // A game's tables or return are there: what waited for them goes on.
    void onBackgroundReady();
    template <typename T>
    void waitFor(const std::shared_future<T>& future);

    void showGame();
    void showDeal();
    void showVerdict();
    void showStatistics();
    void showPayTableButton();
    // The key of one game's record under one table: pays empty for written.
    using TableKey = std::pair<int32_t, std::vector<int32_t>>;
    void saveStatistics(const TableKey* table);
    void loadStatistics(const TableKey& table);
    void listStatisticsTable(const TableKey& table);
    void writeStatisticsTables();
    void dropListedTables();
    void showMistakes();
    void saveMistakes();
    void readStoredValues();
    // Open, or warning: the deals are followed and ranked.
    bool analysing() const { return m_open || m_warn; }
    void dropAnalysis();

    const TableModel& m_model;
    QWidget& m_table;
    ISettingsStore& m_settings;
    bool m_open = false;
    bool m_placed = false;

    const PaySchedule* m_pays = nullptr;
    int32_t m_gameId = 0;
    std::vector<int32_t> m_gamePays; // what m_gameId pays now; empty: written
    std::shared_future<analysis::GameReturn> m_return; // written pays
    PricedFuture m_pricedReturn;                       // other pays
    std::vector<std::pair<TableKey, PricedFuture>> m_pricedCache; // latest last
    std::optional<Deal> m_deal;
    std::vector<Deal> m_waiting; // drawn before their tables were there, no longer shown
    std::optional<analysis::HoldVerdict> m_verdict;
    analysis::PlayStatistics m_statistics;                    // all games
    std::map<TableKey, analysis::PlayStatistics> m_gameStatistics; // each game's own, per table
    QString m_note; // a word about the stored statistics, if any
    analysis::MistakeLog m_mistakes;
    QString m_mistakesNote; // a word about the stored mistakes, if any
    bool m_warn = false;
    analysis::WarnThreshold m_threshold = analysis::WarnThreshold::MoreThanOne;
    std::function<bool(QWidget*, const QString&)> m_askWarning;
    BackgroundReady* m_ready = nullptr;
    bool m_working = false; // something waits for a game's tables or return

    QLabel* m_gameLabel = nullptr;
    QLabel* m_returnLabel = nullptr;
    QLabel* m_dealLabel = nullptr;
    QTreeWidget* m_holds = nullptr;
    QLabel* m_verdictLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
    std::array<QLabel*, 7> m_figures{};
    QTreeWidget* m_counts = nullptr;
    QLabel* m_noteLabel = nullptr;
    QPushButton* m_reset = nullptr;
    QComboBox* m_statisticsGame = nullptr; // "All games" (0) or a game id
    QCheckBox* m_warnBox = nullptr;
    QComboBox* m_thresholdBox = nullptr;
    QTreeWidget* m_mistakeList = nullptr;
    QLabel* m_mistakesNoteLabel = nullptr;
    QPushButton* m_clearMistakes = nullptr;
    QPushButton* m_payTable = nullptr;
};

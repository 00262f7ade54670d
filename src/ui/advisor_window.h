#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "analysis/game_return.h"
#include "analysis/hold_analysis.h"
#include "analysis/hold_verdict.h"
#include "analysis/play_statistics.h"
#include "eval/category.h"

class BackgroundReady;
class ISettingsStore;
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
// and statistics of the plays it watched. It only follows the table's model:
// it never changes a hold or anything else there. While it is closed it computes
// nothing. Whether it is open is stored, and so are the statistics (see
// settings/advisor_values.h).
class AdvisorWindow : public QWidget {
    Q_OBJECT
public:
    // Follows model; table is the window it stands beside, shows and hides
    // with, and is owned by.
    AdvisorWindow(const TableModel& model, ISettingsStore& settings, QWidget* table);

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
    const analysis::PlayStatistics& statistics() const { return m_statistics; }
    void resetStatistics();

signals:
    // The player asks to see the last plays again (the table opens its recall).
    void recallRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A deal the advisor has seen and, once drawn, how the player played it.
    struct Deal {
        int32_t gameId = 0;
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
    void takeCurrentDeal();
    bool returnReady() const;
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
    void saveStatistics();

    const TableModel& m_model;
    QWidget& m_table;
    ISettingsStore& m_settings;
    bool m_open = false;
    bool m_placed = false;

    int32_t m_gameId = 0;
    std::shared_future<analysis::GameReturn> m_return;
    std::optional<Deal> m_deal;
    std::vector<Deal> m_waiting; // drawn before their tables were there, no longer shown
    std::optional<analysis::HoldVerdict> m_verdict;
    analysis::PlayStatistics m_statistics;
    QString m_note; // a word about the stored statistics, if any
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
};

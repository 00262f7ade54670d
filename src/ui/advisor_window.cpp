/*
 * Follows the table model's deals and draws, ranks the holds of each deal against its game's
 * tables, and judges the hold the player drew with. Slow work runs on futures: the written tables
 * and return come from the analysis background, an edited pay table is priced by a task of its
 * own, and BackgroundReady calls onBackgroundReady, which retries whatever still waits. The
 * current deal sits in m_deal; a drawn deal whose tables are not there yet moves to m_waiting
 * until they are. Each judged draw adds to the total statistics and its table's record, and a
 * costly one to the mistake log, all written through the settings store.
 */
#include "ui/advisor_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>

#include "analysis/background_tables.h"
#include "cards/games.h"
#include "cashier/pay_schedule.h"
#include "cashier/pay_variants.h"
#include "model/table_model.h"
#include "settings/advisor_values.h"
#include "ui/advisor_text.h"
#include "ui/background_ready.h"

// What the advisor follows and works out; what it shows is in
// advisor_window_view.cpp.

namespace {

using namespace std::chrono_literals;

template <typename T>
bool isReady(const std::shared_future<T>& future)
{
    // Never blocks: a default, never started future counts as not ready, as does one still
    // running.
    return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

// How long a draw waits for its game's tables before it goes on without a
// warning: they take a fraction of a second, once per game.
constexpr auto kWarningWait = 2s;

// Tables other than the written ones kept priced: a few megabytes each, and
// a player compares two or three at most.
constexpr size_t kPricedKept = 4;

// A table's record is named by its pays: "800-50-25-...".
std::string recordPays(const std::vector<int32_t>& pays)
{
    return payText(pays, "-");
}

} // namespace

// An edited table's sums and the return worked out from them; built once on a background task and
// afterwards only read, through a shared pointer to const.
struct AdvisorWindow::Priced {
    Priced(const analysis::SubsetSums& sums, std::span<const int32_t> pays) : sums(sums, pays) {}
    analysis::PricedSums sums;
    analysis::GameReturn value;
};

AdvisorWindow::AdvisorWindow(const TableModel& model, ISettingsStore& settings, QWidget* table)
    : QWidget(table, Qt::Tool), m_model(model), m_table(*table), m_settings(settings),
      m_ready(new BackgroundReady(this))
{
    setObjectName(QStringLiteral("advisor"));
    setWindowTitle(QStringLiteral("Advisor"));
    // The table keeps the keyboard when the advisor opens, and closing the
    // table is what ends the program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    buildLayout();

    connect(m_ready, &BackgroundReady::ready, this, &AdvisorWindow::onBackgroundReady);
    connect(&model, &TableModel::dealt, this, &AdvisorWindow::onDealt);
    connect(&model, &TableModel::drawFinished, this, &AdvisorWindow::onDrawFinished);
    connect(&model, &TableModel::gameChanged, this, &AdvisorWindow::followGame);
    connect(&model, &TableModel::phaseChanged, this, &AdvisorWindow::showPayTableButton);
    // Lets eventFilter see the table being shown or hidden.
    table->installEventFilter(this);

    readStoredValues();
    {
        // What was stored, shown without being stored again.
        const QSignalBlocker warn(m_warnBox), threshold(m_thresholdBox);
        m_warnBox->setChecked(m_warn);
        // findData gives -1 for a threshold the box does not list, which leaves the box with no
        // selection.
        m_thresholdBox->setCurrentIndex(m_thresholdBox->findData(int(m_threshold)));
    }
    showStatistics();
    showMistakes();
    showPayTableButton();
}

void AdvisorWindow::setPaySchedule(const PaySchedule* pays)
{
    // Null is allowed: currentPays then returns empty, so every game is read with its written
    // table.
    m_pays = pays;
    showPayTableButton();
    followGame();
}

std::vector<int32_t> AdvisorWindow::currentPays(int32_t gameId) const
{
    // Empty means the written table: returned for no schedule, for an unknown game and for a game
    // whose table is unedited; otherwise a copy of the pays.
    if (!m_pays || !findGame(gameId) || m_pays->isWritten(gameId))
        return {};
    const std::span<const int32_t> pays = m_pays->pays(gameId);
    return {pays.begin(), pays.end()};
}

AdvisorWindow::PricedFuture AdvisorWindow::priced(int32_t gameId, const std::vector<int32_t>& pays)
{
    const TableKey key{gameId, pays};
    // A linear search over at most kPricedKept entries; a hit is not moved, so the oldest priced
    // table is the one dropped.
    for (const auto& [kept, future] : m_pricedCache)
        if (kept == key)
            return future;
    // Pricing an edited table takes tens of milliseconds: never on the
    // window's thread.
    PricedFuture future = std::async(std::launch::async, [gameId, pays]() -> std::shared_ptr<const Priced> {
                              // The priced sums are built on the game's own tables, so the task
                              // waits for them first; a failed build rethrows here and so reaches
                              // this future.
                              analysis::tablesInBackground(gameId).get();
                              auto priced = std::make_shared<Priced>(analysis::gameTables(gameId).sums, pays);
                              priced->value = analysis::computeReturn(priced->sums);
                              return priced;
                          }).share();
    m_pricedCache.emplace_back(key, future);
    if (m_pricedCache.size() > kPricedKept)
        m_pricedCache.erase(m_pricedCache.begin());
    return future;
}

void AdvisorWindow::waitForRanking(const Deal& deal)
{
    // Empty pays are ranked on the game's tables alone; an edited table waits for its priced sums.
    if (deal.pays.empty())
        waitFor(analysis::tablesInBackground(deal.gameId));
    else
        waitFor(priced(deal.gameId, deal.pays));
}

void AdvisorWindow::readStoredValues()
{
    const std::string stored = readAdvisorStatistics(m_settings);
    if (!stored.empty()) {
        if (const auto statistics = analysis::PlayStatistics::fromText(stored))
            m_statistics = *statistics;
        else
            m_note = QStringLiteral("The stored statistics could not be read, so they start afresh.");
    }
    // Each game's own, beside the total (which also holds what older
    // versions kept, before plays were kept per game).
    QStringList unread;
    for (const GameInfo& game : allGames()) {
        const std::string text = readAdvisorGameStatistics(m_settings, game.id);
        if (text.empty())
            continue;
        if (const auto statistics = analysis::PlayStatistics::fromText(text))
            m_gameStatistics[{game.id, {}}] = *statistics;
        else
            unread << QString::fromUtf8(game.name.data(), qsizetype(game.name.size()));
    }
    // The other tables played: "333:800-50-...;...". An entry that names no
    // table the game can pay is left out; its record stays where it is.
    const QString tables = QString::fromStdString(readAdvisorStatisticsTables(m_settings));
    for (const QString& entry : tables.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        bool isNumber = false;
        const int32_t gameId = entry.left(colon).toInt(&isNumber);
        // left(-1) is the whole entry, so an entry without a colon is ruled out by colon, not by
        // the number test alone.
        if (colon < 0 || !isNumber)
            continue;
        // For "333:800-50-25" this parses game 333 with the pays "800,50,25".
        const ParsedPays parsed =
            parsePays(gameId, entry.mid(colon + 1).replace(QLatin1Char('-'), QLatin1Char(',')).toStdString());
        // A table that parses to the written one is skipped: its plays live in the game's own
        // record.
        if (!parsed.problem.empty() || parsed.pays == writtenPays(gameId))
            continue;
        const TableKey table{gameId, parsed.pays};
        const std::string text = readAdvisorTableStatistics(m_settings, gameId, recordPays(parsed.pays));
        if (text.empty())
            continue;
        if (const auto statistics = analysis::PlayStatistics::fromText(text)) {
            m_gameStatistics[table] = *statistics;
            listStatisticsTable(table);
        } else {
            unread << advisor_text::tableName(gameId, parsed.pays);
        }
    }
    // A note about the total record comes first; the list of unread games shows only when the
    // total read well.
    if (!unread.isEmpty() && m_note.isEmpty())
        m_note = QStringLiteral("The stored statistics of %1 could not be read, so they start afresh.")
                     .arg(unread.join(QStringLiteral(", ")));

    const analysis::MistakeLog::Read mistakes = analysis::MistakeLog::fromText(readMistakeLog(m_settings));
    m_mistakes = mistakes.log;
    if (mistakes.skipped > 0)
        m_mistakesNote = QStringLiteral("%1 of the stored mistakes could not be read and are left out.")
                             .arg(mistakes.skipped);

    m_warn = readWarnMistakes(m_settings).value;
    // An unreadable threshold keeps the one m_threshold already holds.
    if (const auto threshold = analysis::thresholdFromText(readWarnThreshold(m_settings)))
        m_threshold = *threshold;
}

void AdvisorWindow::restore()
{
    // With warnings on, the current deal is ranked even when the window stays closed; taking it
    // again below is harmless, as takeCurrentDeal starts afresh.
    if (m_warn) {
        // The warning needs the deals ranked, open or not.
        followGame();
        takeCurrentDeal();
    }
    if (!readAdvisorOpen(m_settings).value)
        return;
    m_open = true;
    followGame();
    takeCurrentDeal();
    // A hidden table means the window waits; its Show event brings the window up.
    if (m_table.isVisible())
        showNow();
    // Otherwise it shows with the table (eventFilter).
}

void AdvisorWindow::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    // A state that cannot be stored costs nothing but the next start-up's
    // choice, so a failed write is not worth interrupting the player for.
    writeAdvisorOpen(m_settings, open);
    if (open) {
        followGame();
        takeCurrentDeal();
        if (m_table.isVisible())
            showNow();
    } else {
        hide();
        // With warnings on, closing keeps the analysis running, since the warning still needs the
        // rankings.
        if (!m_warn)
            dropAnalysis();
    }
}

// Closed and not warning, it computes nothing: what waited is dropped.
void AdvisorWindow::dropAnalysis()
{
    m_working = false;
    m_return = {};
    m_pricedReturn = {};
    m_deal.reset();
    // Drawn deals still waiting for their tables are dropped with it and never reach the
    // statistics.
    m_waiting.clear();
    m_verdict.reset();
}

void AdvisorWindow::setWarningPrompt(std::function<bool(QWidget*, const QString&)> ask)
{
    // Without a prompt drawMayGoOn lets every draw go on.
    m_askWarning = std::move(ask);
}

void AdvisorWindow::setWarnMistakes(bool on)
{
    if (on == m_warn)
        return;
    m_warn = on;
    // Like the open state, a choice that cannot be stored costs only the
    // next start-up's choice.
    writeWarnMistakes(m_settings, on);
    // Keeps the check box in step when the change comes from elsewhere; when the box itself
    // called, it already matches and nothing is emitted again.
    if (m_warnBox->isChecked() != on)
        m_warnBox->setChecked(on);
    if (m_open)
        return; // the open window follows the deals already
    if (on) {
        followGame();
        takeCurrentDeal();
    } else {
        dropAnalysis();
    }
}

void AdvisorWindow::setWarnThreshold(analysis::WarnThreshold threshold)
{
    const int index = m_thresholdBox->findData(static_cast<int>(threshold));
    if (m_thresholdBox->currentIndex() != index)
        m_thresholdBox->setCurrentIndex(index); // comes back here
    // Traced: a new threshold moves the box, whose signal re-enters here with the index already
    // matching; that inner call stores and writes it, and the outer call then finds it equal and
    // returns, so it is written once.
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    writeWarnThreshold(m_settings, analysis::thresholdText(threshold));
}

bool AdvisorWindow::drawMayGoOn()
{
    // Returns true to let the draw go on; only the player's answer to the prompt can stop it.
    if (!m_warn || !m_askWarning || m_model.phase() != TablePhase::Dealt || m_model.testDeal())
        return true;
    if (!m_deal || m_deal->drawn || !m_deal->problem.isEmpty())
        return true;
    // This blocks the window's thread for up to kWarningWait; tables still not there let the draw
    // go on unwarned.
    if (!m_deal->ranking) {
        // Only the first deal of a game can get here before its tables stand.
        const bool ready =
            m_deal->pays.empty()
                ? analysis::tablesInBackground(m_deal->gameId).wait_for(kWarningWait) == std::future_status::ready
                : priced(m_deal->gameId, m_deal->pays).wait_for(kWarningWait) == std::future_status::ready;
        // rank can return true with a problem recorded and no ranking, so the ranking is checked
        // again.
        if (!ready || !rank(*m_deal) || !m_deal->ranking)
            return true;
        showDeal();
    }
    // No verdict means the hold is within the chosen threshold of the best.
    const auto verdict = analysis::costlyHold(*m_deal->ranking, m_model.play().heldMask(), m_threshold);
    if (!verdict)
        return true;
    const GameState& state = m_model.gameState();
    const QString text =
        QStringLiteral("Your hold is expected to win %1 credits less over the fifty hands than the best "
                       "hold.\n\nYour hold: %2 (ranked %3 of 32)\nBest hold: %4")
            .arg(advisor_text::credits(verdict->cost()),
                 advisor_text::holdName(state, m_deal->cards, verdict->chosen.mask))
            .arg(verdict->rank)
            .arg(advisor_text::holdName(state, m_deal->cards, verdict->best.mask));
    return m_askWarning(&m_table, text);
}

const std::optional<analysis::HoldRanking>& AdvisorWindow::ranking() const
{
    // A static empty value, so a reference can be returned when there is no deal.
    static const std::optional<analysis::HoldRanking> none;
    return m_deal ? m_deal->ranking : none;
}

void AdvisorWindow::showNow()
{
    placeBesideTable();
    showGame();
    showDeal();
    showVerdict();
    showStatistics();
    show();
}

QPoint placeBeside(const QRect& table, const QSize& advisor, const QRect& room)
{
    constexpr int kGap = 8;
    // QRect's right() is the last pixel, hence the + 1 before the gap.
    QPoint at(table.right() + 1 + kGap, table.top());
    // The left side is taken only when the right overflows and the left fits; otherwise the clamps
    // below push it inside.
    if (at.x() + advisor.width() > room.right() + 1 && table.left() - kGap - advisor.width() >= room.left())
        at.setX(table.left() - kGap - advisor.width());
    // Traced: a table spanning 0 to 799 in a room 1024 wide gives x 808 for a 300-wide advisor;
    // 1108 overflows and -308 does not fit, so x is clamped to 724, over the table's edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - advisor.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - advisor.height())));
    return at;
}

void AdvisorWindow::placeBesideTable()
{
    if (m_placed)
        return; // after the first time, where the player left it
    m_placed = true;
    const QScreen* screen = m_table.screen();
    // Without a screen a room of about a million pixels each way leaves the position as worked
    // out.
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
    move(placeBeside(m_table.frameGeometry(), size(), room));
}

void AdvisorWindow::closeEvent(QCloseEvent* event)
{
    // Goes through setOpen, so the closed state is stored and the analysis dropped unless warnings
    // are on.
    setOpen(false);
    event->accept();
}

// The table's own keys reach it from here too: the table's key handler
// watches this window (ui/table_keys.h).
void AdvisorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        setOpen(false);
    else
        QWidget::keyPressEvent(event);
}

bool AdvisorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Follows the table when the program shows or closes it; the player's
    // choice (m_open) stays as it was.
    if (watched == &m_table && !event->spontaneous()) {
        // Only events the program sent count, not the window system's own; the visibility check
        // keeps an open window from being laid out and filled twice.
        if (event->type() == QEvent::Show && m_open && !isVisible())
            showNow();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void AdvisorWindow::followGame()
{
    if (!analysing())
        return;
    // Both returns are cleared first, so an unknown game shows with neither.
    m_gameId = m_model.gameState().currentGame;
    m_gamePays = currentPays(m_gameId);
    m_return = {};
    m_pricedReturn = {};
    if (findGame(m_gameId)) {
        // Both start in the background on a game's first use; the warning
        // alone needs only the tables.
        if (m_open && m_gamePays.empty()) {
            m_return = analysis::perfectPlayReturn(m_gameId);
            if (!isReady(m_return))
                waitFor(m_return);
        } else if (m_open) {
            m_pricedReturn = priced(m_gameId, m_gamePays);
            if (!isReady(m_pricedReturn))
                waitFor(m_pricedReturn);
        }
        // Started also when only the warning runs, as ranking needs these tables; the future is
        // not kept here.
        analysis::tablesInBackground(m_gameId);
    }
    showGame();
}

void AdvisorWindow::takeCurrentDeal()
{
    m_deal.reset();
    m_verdict.reset();
    // Only a deal waiting for its draw is taken; after a draw there is no current deal.
    if (m_model.phase() == TablePhase::Dealt)
        onDealt(m_model.testDeal());
}

void AdvisorWindow::onDealt(bool testDeal)
{
    if (!analysing())
        return;
    // A deal replaced before its draw is simply dropped; one drawn but unranked must still be
    // counted.
    if (m_deal && m_deal->drawn && !m_deal->ranking && m_deal->problem.isEmpty())
        m_waiting.push_back(*m_deal); // still judged, for the statistics, once its tables are there
    Deal deal;
    deal.gameId = m_model.gameState().currentGame;
    deal.pays = currentPays(deal.gameId);
    std::copy_n(m_model.play().largeHand().begin(), 5, deal.cards.begin());
    // The test deal gives the large hand cards the small hands do not have.
    if (testDeal)
        deal.problem = QStringLiteral("This is the test deal: its small hands hold other cards, so there is "
                                      "no advice for it.");
    m_deal = deal;
    m_verdict.reset();
    // The game or its pay table changed since followGame last ran, so the return shown must change
    // too.
    if (deal.gameId != m_gameId || deal.pays != m_gamePays)
        followGame();
    if (!rank(*m_deal))
        waitForRanking(*m_deal);
    showDeal();
    showVerdict();
}

bool AdvisorWindow::returnReady() const
{
    // The future that counts follows m_gamePays, as in followGame.
    return m_gamePays.empty() ? isReady(m_return) : isReady(m_pricedReturn);
}

const analysis::GameReturn& AdvisorWindow::shownReturn() const
{
    // Call only when returnReady holds: get() would otherwise block, and it rethrows a failed
    // pricing.
    return m_gamePays.empty() ? m_return.get() : m_pricedReturn.get()->value;
}

bool AdvisorWindow::rank(Deal& deal)
{
    // True means nothing is left to wait for: ranked, or a problem recorded; false means its
    // tables are not ready.
    if (deal.ranking || !deal.problem.isEmpty())
        return true;
    try {
        if (!deal.pays.empty()) {
            const PricedFuture game = priced(deal.gameId, deal.pays);
            if (!isReady(game))
                return false;
            deal.ranking = analysis::rankHolds(game.get()->sums, deal.cards); // get() rethrows a failure
            return true;
        }
        const std::shared_future<void> tables = analysis::tablesInBackground(deal.gameId);
        if (!isReady(tables))
            return false;
        tables.get(); // rethrows a build that failed
        deal.ranking = analysis::rankHolds(analysis::gameTables(deal.gameId), deal.cards);
    } catch (const std::exception& failure) {
        // A recorded problem stops any later ranking, so this deal never enters the statistics.
        deal.problem = QStringLiteral("No advice for this deal: %1").arg(QString::fromLocal8Bit(failure.what()));
    }
    return true;
}

void AdvisorWindow::onDrawFinished(const DrawOutcome& outcome)
{
    // The drawn flag keeps one deal from being counted twice.
    if (!analysing() || !m_deal || m_deal->drawn)
        return;
    Deal& deal = *m_deal;
    deal.drawn = true;
    deal.heldMask = outcome.heldMask();
    deal.won = outcome.win;
    for (int h = 0; h < kSmallHands; ++h)
        deal.hands[h] = outcome.small[h].category;
    // Small hands fill indices 0 to kSmallHands - 1 and the large hand takes the last.
    deal.hands[kSmallHands] = outcome.largeCategory;
    // An unranked deal is finished later, by onBackgroundReady.
    if (deal.ranking)
        finish(deal, true);
    showVerdict();
}

void AdvisorWindow::finish(Deal& deal, bool shown)
{
    const analysis::HoldVerdict verdict = analysis::judgeHold(*deal.ranking, deal.heldMask);
    m_statistics.addPlay(kPlayCost, deal.won, verdict.chosen.perPlay(), verdict.best.perPlay(), deal.hands);
    const TableKey table{deal.gameId, deal.pays};
    // Read before loadStatistics: a record found from an earlier run is still unlisted, so the
    // list of tables is written again with it.
    const bool listed = m_gameStatistics.count(table) > 0;
    loadStatistics(table);
    m_gameStatistics[table].addPlay(kPlayCost, deal.won, verdict.chosen.perPlay(), verdict.best.perPlay(),
                                    deal.hands);
    // The written table has empty pays and is never put on the list of tables.
    if (!listed && !table.second.empty()) {
        listStatisticsTable(table);
        writeStatisticsTables();
    }
    saveStatistics(&table);
    // Only a hold that costs more than nothing goes into the mistake log.
    if (!verdict.isBest && verdict.cost() > 0) {
        m_mistakes.add({deal.gameId, deal.cards, deal.heldMask, verdict.best.mask, verdict.cost()});
        saveMistakes();
        showMistakes();
    }
    // A deal judged from m_waiting is no longer the one shown, so its verdict does not replace the
    // current display.
    if (shown) {
        m_verdict = verdict;
        showDeal();
        showVerdict();
    }
    showStatistics();
}

template <typename T>
void AdvisorWindow::waitFor(const std::shared_future<T>& future)
{
    // m_working stays set until onBackgroundReady finds nothing left waiting.
    m_working = true;
    m_ready->watch(future);
}

void AdvisorWindow::onBackgroundReady()
{
    // Any watched future calls this, so every pending piece is checked again, not just the one
    // that finished.
    bool waiting = false;
    for (const bool written : {true, false}) {
        const bool valid = written ? m_return.valid() : m_pricedReturn.valid();
        if (!valid)
            continue;
        if (written ? isReady(m_return) : isReady(m_pricedReturn))
            showGame();
        else
            waiting = true;
    }
    if (m_deal && !m_deal->ranking && m_deal->problem.isEmpty()) {
        if (rank(*m_deal)) {
            showDeal();
            // A draw that came before its ranking is counted here.
            if (m_deal->drawn && m_deal->ranking)
                finish(*m_deal, true);
            showVerdict();
        } else {
            waiting = true;
        }
    }
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (!rank(*it)) {
            waiting = true;
            ++it;
            continue;
        }
        // A deal with a problem recorded is dropped unjudged.
        if (it->ranking)
            finish(*it, false);
        it = m_waiting.erase(it);
    }
    m_working = waiting;
}

analysis::PlayStatistics AdvisorWindow::statistics(int32_t gameId) const
{
    return statistics(gameId, {});
}

analysis::PlayStatistics AdvisorWindow::statistics(int32_t gameId, const std::vector<int32_t>& pays) const
{
    const std::vector<int32_t> none;
    // The written pays map to the empty key, so both forms of the written table read the same
    // record.
    const auto it = m_gameStatistics.find({gameId, pays == writtenPays(gameId) ? none : pays});
    return it == m_gameStatistics.end() ? analysis::PlayStatistics() : it->second;
}

// A table first played in this run may have a record from an earlier one
// that the list of tables lost (its write failed): it goes on from there.
void AdvisorWindow::loadStatistics(const TableKey& table)
{
    // A table already in memory or the written one needs no record read.
    if (m_gameStatistics.count(table) > 0 || table.second.empty())
        return;
    const std::string text = readAdvisorTableStatistics(m_settings, table.first, recordPays(table.second));
    // The empty-text check keeps a missing record from making an empty entry.
    if (const auto statistics = analysis::PlayStatistics::fromText(text); statistics && !text.empty())
        m_gameStatistics[table] = *statistics;
}

void AdvisorWindow::writeStatisticsTables()
{
    std::string text;
    // The map's order gives the order, e.g. game 333 with an edited table writes
    // "333:800-50-25-...", entries joined by ";".
    for (const auto& [table, statistics] : m_gameStatistics)
        if (!table.second.empty())
            text += (text.empty() ? "" : ";") + std::to_string(table.first) + ":" + recordPays(table.second);
    if (!writeAdvisorStatisticsTables(m_settings, text))
        m_note = QStringLiteral("The statistics could not be saved: %1")
                     .arg(QString::fromStdString(m_settings.lastError()));
}

// table: the record that changed, none for none.
void AdvisorWindow::saveStatistics(const TableKey* table)
{
    // The total is always written; the table's write comes first in the && so it runs even when
    // the total failed.
    bool saved = writeAdvisorStatistics(m_settings, m_statistics.toText());
    if (table)
        saved = writeAdvisorTableStatistics(m_settings, table->first, recordPays(table->second),
                                            statistics(table->first, table->second).toText()) &&
                saved;
    if (saved)
        m_note.clear();
    else
        m_note = QStringLiteral("The statistics could not be saved: %1")
                     .arg(QString::fromStdString(m_settings.lastError()));
}

// Every game's and the total at once: the total is their sum and must stay so.
void AdvisorWindow::resetStatistics()
{
    m_statistics.reset();
    bool removed = true;
    // The tables' records are removed while the map still names them, then the map is emptied and
    // the reset total written.
    for (const auto& [table, statistics] : m_gameStatistics)
        if (!table.second.empty())
            removed = removeAdvisorTableStatistics(m_settings, table.first, recordPays(table.second)) && removed;
    m_gameStatistics.clear();
    saveStatistics(nullptr);
    // Only games with something stored are removed, so a failure is reported only for a record
    // that exists.
    for (const GameInfo& game : allGames())
        if (!readAdvisorGameStatistics(m_settings, game.id).empty())
            removed = removeAdvisorGameStatistics(m_settings, game.id) && removed;
    if (!readAdvisorStatisticsTables(m_settings).empty())
        removed = removeAdvisorStatisticsTables(m_settings) && removed;
    dropListedTables();
    // saveStatistics may have cleared the note, so a failed removal sets it again afterwards.
    if (!removed)
        m_note = QStringLiteral("The statistics could not be saved: %1")
                     .arg(QString::fromStdString(m_settings.lastError()));
    showStatistics();
}

void AdvisorWindow::saveMistakes()
{
    if (writeMistakeLog(m_settings, m_mistakes.toText()))
        m_mistakesNote.clear();
    else
        m_mistakesNote = QStringLiteral("The mistakes could not be saved: %1")
                             .arg(QString::fromStdString(m_settings.lastError()));
}

void AdvisorWindow::clearMistakes()
{
    // Cleared in memory, written, then shown, so the window matches what is stored.
    m_mistakes.clear();
    saveMistakes();
    showMistakes();
}

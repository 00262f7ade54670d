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
    return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

// How long a draw waits for its game's tables before it goes on without a
// warning: they take a fraction of a second, once per game.
constexpr auto kWarningWait = 2s;

} // namespace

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
    table->installEventFilter(this);

    readStoredValues();
    {
        // What was stored, shown without being stored again.
        const QSignalBlocker warn(m_warnBox), threshold(m_thresholdBox);
        m_warnBox->setChecked(m_warn);
        m_thresholdBox->setCurrentIndex(m_thresholdBox->findData(int(m_threshold)));
    }
    showStatistics();
    showMistakes();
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
            m_gameStatistics[game.id] = *statistics;
        else
            unread << QString::fromUtf8(game.name.data(), qsizetype(game.name.size()));
    }
    if (!unread.isEmpty() && m_note.isEmpty())
        m_note = QStringLiteral("The stored statistics of %1 could not be read, so they start afresh.")
                     .arg(unread.join(QStringLiteral(", ")));

    const analysis::MistakeLog::Read mistakes = analysis::MistakeLog::fromText(readMistakeLog(m_settings));
    m_mistakes = mistakes.log;
    if (mistakes.skipped > 0)
        m_mistakesNote = QStringLiteral("%1 of the stored mistakes could not be read and are left out.")
                             .arg(mistakes.skipped);

    m_warn = readWarnMistakes(m_settings).value;
    if (const auto threshold = analysis::thresholdFromText(readWarnThreshold(m_settings)))
        m_threshold = *threshold;
}

void AdvisorWindow::restore()
{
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
        if (!m_warn)
            dropAnalysis();
    }
}

// Closed and not warning, it computes nothing: what waited is dropped.
void AdvisorWindow::dropAnalysis()
{
    m_working = false;
    m_return = {};
    m_deal.reset();
    m_waiting.clear();
    m_verdict.reset();
}

void AdvisorWindow::setWarningPrompt(std::function<bool(QWidget*, const QString&)> ask)
{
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
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    writeWarnThreshold(m_settings, analysis::thresholdText(threshold));
}

uint8_t AdvisorWindow::heldMask() const
{
    uint8_t mask = 0;
    for (int p = 0; p < 5; ++p)
        if (m_model.play().isHeld(p))
            mask |= uint8_t(1u << p);
    return mask;
}

bool AdvisorWindow::drawMayGoOn()
{
    if (!m_warn || !m_askWarning || m_model.phase() != TablePhase::Dealt || m_model.testDeal())
        return true;
    if (!m_deal || m_deal->drawn || !m_deal->problem.isEmpty())
        return true;
    if (!m_deal->ranking) {
        // Only the first deal of a game can get here before its tables stand.
        const std::shared_future<void> tables = analysis::tablesInBackground(m_deal->gameId);
        if (tables.wait_for(kWarningWait) != std::future_status::ready || !rank(*m_deal) || !m_deal->ranking)
            return true;
        showDeal();
    }
    const auto verdict = analysis::costlyHold(*m_deal->ranking, heldMask(), m_threshold);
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
    QPoint at(table.right() + 1 + kGap, table.top());
    if (at.x() + advisor.width() > room.right() + 1 && table.left() - kGap - advisor.width() >= room.left())
        at.setX(table.left() - kGap - advisor.width());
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
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
    move(placeBeside(m_table.frameGeometry(), size(), room));
}

void AdvisorWindow::closeEvent(QCloseEvent* event)
{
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
    m_gameId = m_model.gameState().currentGame;
    if (findGame(m_gameId)) {
        // Both start in the background on a game's first use; the warning
        // alone needs only the tables.
        if (m_open) {
            m_return = analysis::perfectPlayReturn(m_gameId);
            if (!isReady(m_return))
                waitFor(m_return);
        }
        analysis::tablesInBackground(m_gameId);
    } else {
        m_return = {};
    }
    showGame();
}

void AdvisorWindow::takeCurrentDeal()
{
    m_deal.reset();
    m_verdict.reset();
    if (m_model.phase() == TablePhase::Dealt)
        onDealt(m_model.testDeal());
}

void AdvisorWindow::onDealt(bool testDeal)
{
    if (!analysing())
        return;
    if (m_deal && m_deal->drawn && !m_deal->ranking && m_deal->problem.isEmpty())
        m_waiting.push_back(*m_deal); // still judged, for the statistics, once its tables are there
    Deal deal;
    deal.gameId = m_model.gameState().currentGame;
    std::copy_n(m_model.play().largeHand().begin(), 5, deal.cards.begin());
    // The test deal gives the large hand cards the small hands do not have.
    if (testDeal)
        deal.problem = QStringLiteral("This is the test deal: its small hands hold other cards, so there is "
                                      "no advice for it.");
    m_deal = deal;
    m_verdict.reset();
    if (deal.gameId != m_gameId)
        followGame();
    if (!rank(*m_deal))
        waitFor(analysis::tablesInBackground(m_deal->gameId));
    showDeal();
    showVerdict();
}

bool AdvisorWindow::returnReady() const
{
    return isReady(m_return);
}

bool AdvisorWindow::rank(Deal& deal)
{
    if (deal.ranking || !deal.problem.isEmpty())
        return true;
    try {
        const std::shared_future<void> tables = analysis::tablesInBackground(deal.gameId);
        if (!isReady(tables))
            return false;
        tables.get(); // rethrows a build that failed
        deal.ranking = analysis::rankHolds(analysis::gameTables(deal.gameId), deal.cards);
    } catch (const std::exception& failure) {
        deal.problem = QStringLiteral("No advice for this deal: %1").arg(QString::fromLocal8Bit(failure.what()));
    }
    return true;
}

void AdvisorWindow::onDrawFinished(const DrawOutcome& outcome)
{
    if (!analysing() || !m_deal || m_deal->drawn)
        return;
    Deal& deal = *m_deal;
    deal.drawn = true;
    for (int p = 0; p < 5; ++p)
        if (outcome.held[p])
            deal.heldMask |= uint8_t(1u << p);
    deal.won = outcome.win;
    for (int h = 0; h < kSmallHands; ++h)
        deal.hands[h] = outcome.small[h].category;
    deal.hands[kSmallHands] = outcome.largeCategory;
    if (deal.ranking)
        finish(deal, true);
    showVerdict();
}

void AdvisorWindow::finish(Deal& deal, bool shown)
{
    const analysis::HoldVerdict verdict = analysis::judgeHold(*deal.ranking, deal.heldMask);
    m_statistics.addPlay(kPlayCost, deal.won, verdict.chosen.perPlay(), verdict.best.perPlay(), deal.hands);
    m_gameStatistics[deal.gameId].addPlay(kPlayCost, deal.won, verdict.chosen.perPlay(), verdict.best.perPlay(),
                                          deal.hands);
    saveStatistics(deal.gameId);
    if (!verdict.isBest && verdict.cost() > 0) {
        m_mistakes.add({deal.gameId, deal.cards, deal.heldMask, verdict.best.mask, verdict.cost()});
        saveMistakes();
        showMistakes();
    }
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
    m_working = true;
    m_ready->watch(future);
}

void AdvisorWindow::onBackgroundReady()
{
    bool waiting = false;
    if (m_return.valid()) {
        if (isReady(m_return))
            showGame();
        else
            waiting = true;
    }
    if (m_deal && !m_deal->ranking && m_deal->problem.isEmpty()) {
        if (rank(*m_deal)) {
            showDeal();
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
        if (it->ranking)
            finish(*it, false);
        it = m_waiting.erase(it);
    }
    m_working = waiting;
}

analysis::PlayStatistics AdvisorWindow::statistics(int32_t gameId) const
{
    const auto it = m_gameStatistics.find(gameId);
    return it == m_gameStatistics.end() ? analysis::PlayStatistics() : it->second;
}

// gameId: the game whose record changed, 0 for none.
void AdvisorWindow::saveStatistics(int32_t gameId)
{
    bool saved = writeAdvisorStatistics(m_settings, m_statistics.toText());
    if (gameId != 0)
        saved = writeAdvisorGameStatistics(m_settings, gameId, statistics(gameId).toText()) && saved;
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
    m_gameStatistics.clear();
    saveStatistics(0);
    bool removed = true;
    for (const GameInfo& game : allGames())
        if (!readAdvisorGameStatistics(m_settings, game.id).empty())
            removed = removeAdvisorGameStatistics(m_settings, game.id) && removed;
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
    m_mistakes.clear();
    saveMistakes();
    showMistakes();
}

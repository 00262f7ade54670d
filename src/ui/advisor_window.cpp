#include "ui/advisor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <chrono>

#include "analysis/background_tables.h"
#include "cards/games.h"
#include "model/table_model.h"
#include "settings/advisor_values.h"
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

    const std::string stored = readAdvisorStatistics(settings);
    if (!stored.empty()) {
        if (const auto statistics = analysis::PlayStatistics::fromText(stored))
            m_statistics = *statistics;
        else
            m_note = QStringLiteral("The stored statistics could not be read, so they start afresh.");
    }
    showStatistics();
}

void AdvisorWindow::restore()
{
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
        // Closed, it computes nothing: what waited is dropped.
        hide();
        m_working = false;
        m_return = {};
        m_deal.reset();
        m_waiting.clear();
        m_verdict.reset();
    }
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
    if (!m_open)
        return;
    m_gameId = m_model.gameState().currentGame;
    if (findGame(m_gameId)) {
        // Both start in the background on a game's first use.
        m_return = analysis::perfectPlayReturn(m_gameId);
        analysis::tablesInBackground(m_gameId);
        if (!isReady(m_return))
            waitFor(m_return);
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
    if (!m_open)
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
    if (!m_open || !m_deal || m_deal->drawn)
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
    saveStatistics();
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

void AdvisorWindow::saveStatistics()
{
    if (writeAdvisorStatistics(m_settings, m_statistics.toText()))
        m_note.clear();
    else
        m_note = QStringLiteral("The statistics could not be saved: %1")
                     .arg(QString::fromStdString(m_settings.lastError()));
}

void AdvisorWindow::resetStatistics()
{
    m_statistics.reset();
    saveStatistics();
    showStatistics();
}

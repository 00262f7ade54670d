#include "ui/advisor_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "analysis/background_tables.h"
#include "cards/games.h"
#include "settings/advisor_values.h"
#include "table/table_play.h"
#include "ui/advisor_text.h"
#include "ui/main_window.h"

namespace {

using namespace std::chrono_literals;

// The hold list's columns: rank, the five dealt cards, the expectations.
constexpr int kRankColumn = 0;
constexpr int kFirstCardColumn = 1;
constexpr int kPerCreditColumn = 6;
constexpr int kPerPlayColumn = 7;

const QColor kBestRow(214, 238, 214);
const QColor kChosenRow(255, 236, 170);
const QColor kGood(0, 110, 0);
const QColor kBad(170, 0, 0);
const QColor kQuiet(100, 100, 100);

template <typename T>
bool isReady(const std::shared_future<T>& future)
{
    return future.valid() && future.wait_for(0s) == std::future_status::ready;
}

QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QTreeWidget* newList(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(int(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->header()->setSectionsMovable(false);
    return list;
}

void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

AdvisorWindow::AdvisorWindow(MainWindow& table, ISettingsStore& settings)
    : QWidget(&table, Qt::Tool), m_table(table), m_settings(settings)
{
    setObjectName(QStringLiteral("advisor"));
    setWindowTitle(QStringLiteral("Advisor"));
    // The table keeps the keyboard when the advisor opens, and closing the
    // table is what ends the program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    buildLayout();

    m_poll.setInterval(15);
    connect(&m_poll, &QTimer::timeout, this, &AdvisorWindow::poll);
    connect(&table, &MainWindow::dealtHand, this, &AdvisorWindow::onDealt);
    connect(&table, &MainWindow::drawFinished, this, &AdvisorWindow::onDrawFinished);
    connect(&table, &MainWindow::gameSelected, this, &AdvisorWindow::followGame);
    table.installEventFilter(this);

    const std::string stored = readAdvisorStatistics(settings);
    if (!stored.empty()) {
        if (const auto statistics = analysis::PlayStatistics::fromText(stored))
            m_statistics = *statistics;
        else
            m_note = QStringLiteral("The stored statistics could not be read, so they start afresh.");
    }
    showStatistics();
}

void AdvisorWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    m_gameLabel = newLabel(this, "lblAdvisorGame");
    QFont title = m_gameLabel->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    m_gameLabel->setFont(title);
    m_returnLabel = newLabel(this, "lblPerfectReturn");
    m_dealLabel = newLabel(this, "lblAdvisorDeal");
    layout->addWidget(m_gameLabel);
    layout->addWidget(m_returnLabel);
    layout->addSpacing(4);
    layout->addWidget(m_dealLabel);

    m_holds = newList(this, "holdList",
                      {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("Per credit"),
                       QStringLiteral("Per play")});
    QHeaderView* header = m_holds->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(20);
    header->setSectionResizeMode(QHeaderView::Fixed);
    const int cardWidth = fontMetrics().horizontalAdvance(QStringLiteral("Joker")) + 12;
    m_holds->setColumnWidth(kRankColumn, fontMetrics().horizontalAdvance(QStringLiteral("\u2605 32")) + 14);
    for (int c = kFirstCardColumn; c < kFirstCardColumn + 5; ++c) {
        m_holds->setColumnWidth(c, cardWidth);
        m_holds->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    header->setSectionResizeMode(kPerCreditColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kPerPlayColumn, QHeaderView::Stretch);
    m_holds->headerItem()->setTextAlignment(kPerCreditColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_holds->headerItem()->setTextAlignment(kPerPlayColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_holds->headerItem()->setToolTip(kPerCreditColumn, QStringLiteral("Expected pay per credit bet"));
    m_holds->headerItem()->setToolTip(kPerPlayColumn,
                                      QStringLiteral("Expected credits won over the fifty hands (250 bet)"));
    layout->addWidget(m_holds, 1);

    m_verdictLabel = newLabel(this, "lblVerdict");
    QFont strong = m_verdictLabel->font();
    strong.setBold(true);
    m_verdictLabel->setFont(strong);
    m_detailLabel = newLabel(this, "lblVerdictDetail");
    m_detailLabel->setWordWrap(true);
    layout->addWidget(m_verdictLabel);
    layout->addWidget(m_detailLabel);

    auto* box = new QGroupBox(QStringLiteral("Statistics"), this);
    box->setObjectName(QStringLiteral("grpStatistics"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    const char* names[] = {"Plays",
                           "Credits bet",
                           "Credits won",
                           "Actual return",
                           "Expected return of your holds",
                           "Expected return of perfect play",
                           "Expected credits your holds gave away"};
    for (int i = 0; i < int(m_figures.size()); ++i) {
        grid->addWidget(new QLabel(QLatin1String(names[i]), box), i, 0);
        m_figures[i] = newLabel(box, "");
        m_figures[i]->setObjectName(QStringLiteral("lblFigure_%1").arg(i));
        m_figures[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_figures[i], i, 1);
    }
    const int below = int(m_figures.size());
    m_counts = newList(box, "countList", {QStringLiteral("Hands ended in"), QStringLiteral("Count")});
    m_counts->header()->setStretchLastSection(false);
    m_counts->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_counts->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_counts->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Room for six categories without scrolling; the hold list takes the rest.
    const int rowHeight = fontMetrics().height() + 2;
    m_counts->setFixedHeight(m_counts->header()->sizeHint().height() + 6 * rowHeight + 4);
    grid->addWidget(m_counts, below, 0, 1, 2);
    grid->setRowStretch(below, 1);
    m_noteLabel = newLabel(box, "lblStatisticsNote");
    m_noteLabel->setWordWrap(true);
    setColour(m_noteLabel, kBad);
    grid->addWidget(m_noteLabel, below + 1, 0, 1, 2);
    m_reset = new QPushButton(QStringLiteral("Reset statistics"), box);
    m_reset->setObjectName(QStringLiteral("cmdResetStatistics"));
    // Mouse only: a stray Space must never wipe the statistics.
    m_reset->setFocusPolicy(Qt::NoFocus);
    m_reset->setAutoDefault(false);
    connect(m_reset, &QPushButton::clicked, this, &AdvisorWindow::resetStatistics);
    grid->addWidget(m_reset, below + 2, 1, Qt::AlignRight);
    layout->addWidget(box, 0);

    resize(410, 641);
    setMinimumSize(380, 520);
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
        m_poll.stop();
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

void AdvisorWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: setOpen(false); return;
    // The table's own keys work from here too.
    case Qt::Key_F2:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: QCoreApplication::sendEvent(&m_table, event); return;
    default: QWidget::keyPressEvent(event);
    }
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
    m_gameId = m_table.gameState().currentGame;
    if (findGame(m_gameId)) {
        // Both start in the background on a game's first use.
        m_return = analysis::perfectPlayReturn(m_gameId);
        analysis::tablesInBackground(m_gameId);
        if (!isReady(m_return))
            startPolling();
    } else {
        m_return = {};
    }
    showGame();
}

void AdvisorWindow::takeCurrentDeal()
{
    m_deal.reset();
    m_verdict.reset();
    const cTablePlay& play = m_table.play();
    if (play.dealt() && play.canHold() && !m_table.revealing())
        onDealt();
}

void AdvisorWindow::onDealt()
{
    if (!m_open)
        return;
    if (m_deal && m_deal->drawn && !m_deal->ranking && m_deal->problem.isEmpty())
        m_waiting.push_back(*m_deal); // still judged, for the statistics, once its tables are there
    const cTablePlay& play = m_table.play();
    Deal deal;
    deal.gameId = m_table.gameState().currentGame;
    std::copy_n(play.largeHand().begin(), 5, deal.cards.begin());
    // Every hand of a play starts from the same five cards; only the test
    // deal gives the large hand cards the small hands do not have.
    const cHand& small = play.smallHand(0);
    for (int p = 0; p < 5; ++p)
        if (small.getCard(p) != deal.cards[p])
            deal.problem = QStringLiteral("This is the test deal: its small hands hold other cards, so there is "
                                          "no advice for it.");
    m_deal = deal;
    m_verdict.reset();
    if (deal.gameId != m_gameId)
        followGame();
    if (!rank(*m_deal))
        startPolling();
    showDeal();
    showVerdict();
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

void AdvisorWindow::onDrawFinished()
{
    if (!m_open || !m_deal || m_deal->drawn)
        return;
    const cTablePlay& play = m_table.play();
    const DrawOutcome& outcome = m_table.lastOutcome();
    Deal& deal = *m_deal;
    deal.drawn = true;
    for (int p = 0; p < 5; ++p)
        if (play.isHeld(p))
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

void AdvisorWindow::startPolling()
{
    if (!m_poll.isActive())
        m_poll.start();
}

void AdvisorWindow::poll()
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
    if (!waiting)
        m_poll.stop();
}

void AdvisorWindow::showGame()
{
    const GameInfo* game = findGame(m_gameId);
    m_gameLabel->setText(game ? QString::fromUtf8(game->name.data(), qsizetype(game->name.size())) : QString());
    QString value = QStringLiteral("working\u2026");
    if (!m_return.valid()) {
        value = QStringLiteral("\u2013");
    } else if (isReady(m_return)) {
        try {
            value = QString::fromStdString(m_return.get().value.percentText(4));
        } catch (const std::exception&) {
            value = QStringLiteral("could not be worked out");
        }
    }
    m_returnLabel->setText(QStringLiteral("Return under perfect play: %1").arg(value));
}

void AdvisorWindow::showDeal()
{
    const GameState& state = m_table.gameState();
    m_holds->clear();
    for (int p = 0; p < 5; ++p) {
        const int column = kFirstCardColumn + p;
        m_holds->headerItem()->setText(column, m_deal ? advisor_text::cardName(state, m_deal->cards[p])
                                                       : QString::number(p + 1));
        m_holds->headerItem()->setForeground(column, m_deal ? advisor_text::cardColour(state, m_deal->cards[p])
                                                            : QColor(Qt::black));
    }
    if (!m_deal) {
        m_dealLabel->setText(QStringLiteral("Waiting for a deal."));
        return;
    }
    if (!m_deal->problem.isEmpty()) {
        m_dealLabel->setText(m_deal->problem);
        return;
    }
    if (!m_deal->ranking) {
        m_dealLabel->setText(QStringLiteral("The holds of this deal: working\u2026"));
        return;
    }
    m_dealLabel->setText(QStringLiteral("The 32 holds of this deal, best first:"));
    const analysis::HoldRanking& ranking = *m_deal->ranking;
    QList<QTreeWidgetItem*> rows;
    for (size_t i = 0; i < ranking.size(); ++i) {
        const analysis::HoldValue& hold = ranking[i];
        auto* row = new QTreeWidgetItem;
        const bool best = i == 0;
        const bool chosen = m_verdict && m_verdict->chosen.mask == hold.mask;
        row->setText(kRankColumn, best ? QStringLiteral("\u2605 1") : QString::number(i + 1));
        for (int p = 0; p < 5; ++p) {
            const int column = kFirstCardColumn + p;
            if (hold.mask & (1u << p)) {
                row->setText(column, advisor_text::cardName(state, m_deal->cards[p]));
                row->setForeground(column, advisor_text::cardColour(state, m_deal->cards[p]));
            }
            row->setTextAlignment(column, Qt::AlignCenter);
        }
        row->setText(kPerCreditColumn, QString::number(hold.perCredit(), 'f', 4));
        row->setText(kPerPlayColumn, QString::number(hold.perPlay(), 'f', 2));
        row->setTextAlignment(kPerCreditColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(kPerPlayColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (best || chosen) {
            for (int c = 0; c < m_holds->columnCount(); ++c) {
                row->setBackground(c, best ? kBestRow : kChosenRow);
                QFont font = row->font(c);
                font.setBold(true);
                row->setFont(c, font);
            }
        }
        if (best)
            row->setToolTip(kRankColumn, QStringLiteral("The best hold"));
        if (chosen)
            row->setToolTip(kRankColumn, QStringLiteral("Your hold"));
        rows.append(row);
    }
    m_holds->addTopLevelItems(rows);
    if (m_verdict)
        m_holds->scrollToItem(rows[m_verdict->rank - 1]);
}

void AdvisorWindow::showVerdict()
{
    m_verdictLabel->clear();
    m_detailLabel->clear();
    if (m_verdict) {
        m_verdictLabel->setText(advisor_text::verdict(m_verdict->isBest, m_verdict->cost()));
        setColour(m_verdictLabel, m_verdict->isBest ? kGood : kBad);
        QStringList held;
        for (int p = 0; p < 5; ++p)
            if (m_verdict->chosen.mask & (1u << p))
                held << advisor_text::cardName(m_table.gameState(), m_deal->cards[p]);
        m_detailLabel->setText(QStringLiteral("Your hold: %1, ranked %2 of 32.")
                                   .arg(held.isEmpty() ? QStringLiteral("nothing (five new cards)")
                                                       : held.join(QLatin1Char(' ')))
                                   .arg(m_verdict->rank));
        return;
    }
    setColour(m_verdictLabel, kQuiet);
    if (!m_deal || !m_deal->problem.isEmpty())
        return;
    if (m_deal->drawn)
        m_verdictLabel->setText(QStringLiteral("Your hold: working\u2026"));
    else
        m_detailLabel->setText(QStringLiteral("Your hold is judged after the draw."));
}

void AdvisorWindow::showStatistics()
{
    const analysis::PlayStatistics& s = m_statistics;
    const QString figures[] = {
        QString::number(s.plays()),
        QString::number(s.bet()),
        QString::number(s.won()),
        advisor_text::percent(s.actualReturn()),
        advisor_text::percent(s.chosenReturn()),
        advisor_text::percent(s.perfectReturn()),
        advisor_text::credits(std::max(0.0, s.bestExpected() - s.chosenExpected())),
    };
    for (size_t i = 0; i < m_figures.size(); ++i)
        m_figures[i]->setText(figures[i]);

    m_counts->clear();
    QList<QTreeWidgetItem*> rows;
    // Best categories first, the hands that won nothing last.
    for (int c = 1; c <= kCategoryCount; ++c) {
        const auto category = static_cast<Category>(c % kCategoryCount);
        const int64_t count = s.count(category);
        if (count == 0)
            continue;
        const std::string_view text = categoryText(category);
        auto* row = new QTreeWidgetItem;
        row->setText(0, category == Category::None ? QStringLiteral("No win")
                                                   : QString::fromUtf8(text.data(), qsizetype(text.size())));
        row->setText(1, QString::number(count));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    m_counts->addTopLevelItems(rows);
    m_noteLabel->setText(m_note);
    m_noteLabel->setVisible(!m_note.isEmpty());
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

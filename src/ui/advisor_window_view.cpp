// What the advisor shows: its controls and how each part is filled in.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "cards/games.h"
#include "ui/advisor_text.h"
#include "ui/advisor_window.h"
#include "model/table_model.h"

namespace {

// The statistics list's entries: the game id (Qt::UserRole) and, for a
// table other than the written one, its pays.
constexpr int kPaysRole = Qt::UserRole + 1;

// The hold list's columns: rank, the five dealt cards, the expectations.
constexpr int kRankColumn = 0;
// The card columns run from 1 to 5, so the fifth card's column is kFirstCardColumn + 4; the two
// expectation columns follow at 6 and 7.
constexpr int kFirstCardColumn = 1;
constexpr int kPerCreditColumn = 6;
constexpr int kPerPlayColumn = 7;
// Where the row of the hold that keeps nothing says so: the middle card.
constexpr int kDrawFiveColumn = kFirstCardColumn + 2;

// Row backgrounds: kBestRow marks the top-ranked hold and kChosenRow the player's hold; when they
// are the same row, showDeal uses kBestRow.
const QColor kBestRow(214, 238, 214);
const QColor kChosenRow(255, 236, 170);
// Text colours: kGood for a best-hold verdict, kBad for a costly one and for the notes about
// stored values, kQuiet for placeholder text.
const QColor kGood(0, 110, 0);
const QColor kBad(170, 0, 0);
const QColor kQuiet(100, 100, 100);

// Each control gets an object name so it can be found by name with findChild.
QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A read-only list: no selection, no focus and no tree decoration, so keys such as Space stay with
// the table window. Column count follows the header list.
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

// Changes only the label's WindowText colour in its own palette, leaving the rest of the inherited
// palette as it was.
void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// Builds the controls top to bottom: game and return, deal and hold list, verdict, warning row,
// statistics box, mistakes box. The stretch factors (holds 2, statistics 0, mistakes 1) decide who
// grows when the window is resized.
void AdvisorWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    m_gameLabel = newLabel(this, "lblAdvisorGame");
    QFont title = m_gameLabel->font();
    title.setBold(true);
    // The title font is a fifth larger than the label's own: 15 px becomes 18 px through integer
    // arithmetic.
    title.setPixelSize(title.pixelSize() * 6 / 5);
    m_gameLabel->setFont(title);
    m_returnLabel = newLabel(this, "lblPerfectReturn");
    m_dealLabel = newLabel(this, "lblAdvisorDeal");
    layout->addWidget(m_gameLabel);
    // The table the advice is by, chosen between plays.
    auto* returnRow = new QHBoxLayout;
    returnRow->addWidget(m_returnLabel, 1);
    m_payTable = new QPushButton(QStringLiteral("Pay table\u2026"), this);
    m_payTable->setObjectName(QStringLiteral("cmdPayTable"));
    m_payTable->setFocusPolicy(Qt::NoFocus);
    m_payTable->setAutoDefault(false);
    // The click first asks the table for its dialog, then follows the game again. Whatever pays
    // are in force when the signal returns are shown without waiting for the next deal.
    connect(m_payTable, &QPushButton::clicked, this, [this] {
        emit payTableRequested();
        // The dialog is modal: whatever is in play now is followed (the
        // table also tells paysChanged() on its OK).
        followGame();
    });
    returnRow->addWidget(m_payTable);
    layout->addLayout(returnRow);
    layout->addSpacing(4);
    layout->addWidget(m_dealLabel);

    m_holds = newList(this, "holdList",
                      {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("Per credit"),
                       QStringLiteral("Per play")});
    QHeaderView* header = m_holds->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(20);
    // Every column as wide as its widest text, bold rows included, so no
    // value is ever cut short (a dealt royal is worth thousands per play).
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Card columns are centred in the header too, matching the centred cells showDeal writes.
    for (int c = kFirstCardColumn; c < kFirstCardColumn + 5; ++c)
        m_holds->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    m_holds->headerItem()->setTextAlignment(kPerCreditColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_holds->headerItem()->setTextAlignment(kPerPlayColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_holds->headerItem()->setToolTip(kPerCreditColumn, QStringLiteral("Expected pay per credit bet"));
    // The tooltip names the bet from kPlayCost, so the per-play figure reads as credits over the
    // whole play, not per hand.
    m_holds->headerItem()->setToolTip(kPerPlayColumn,
                                      QStringLiteral("Expected credits won over the fifty hands (%1 bet)").arg(kPlayCost));
    // The hold list gets stretch 2, twice the mistakes box's share of any extra height.
    layout->addWidget(m_holds, 2);

    m_verdictLabel = newLabel(this, "lblVerdict");
    QFont strong = m_verdictLabel->font();
    strong.setBold(true);
    m_verdictLabel->setFont(strong);
    m_detailLabel = newLabel(this, "lblVerdictDetail");
    m_detailLabel->setWordWrap(true);
    layout->addWidget(m_verdictLabel);
    layout->addWidget(m_detailLabel);

    // The warning before a costly draw; off unless the player turns it on.
    auto* warnRow = new QHBoxLayout;
    m_warnBox = new QCheckBox(QStringLiteral("Warn before a draw that costs"), this);
    m_warnBox->setObjectName(QStringLiteral("chkWarnMistakes"));
    m_warnBox->setFocusPolicy(Qt::NoFocus); // Space stays the table's draw
    m_warnBox->setToolTip(QStringLiteral("Before the draw, say when your hold is expected to win less over the "
                                         "fifty hands than the best hold, by more than the amount beside."));
    m_thresholdBox = new QComboBox(this);
    m_thresholdBox->setObjectName(QStringLiteral("cboWarnThreshold"));
    m_thresholdBox->setFocusPolicy(Qt::NoFocus);
    // Each entry carries its WarnThreshold as item data. The lambda below reads the data, not the
    // position, so reordering the entries keeps the mapping right.
    m_thresholdBox->addItem(QStringLiteral("any cost"), int(analysis::WarnThreshold::AnyCost));
    m_thresholdBox->addItem(QStringLiteral("more than 1 credit"), int(analysis::WarnThreshold::MoreThanOne));
    m_thresholdBox->addItem(QStringLiteral("more than 10 credits"), int(analysis::WarnThreshold::MoreThanTen));
    connect(m_warnBox, &QCheckBox::toggled, this, &AdvisorWindow::setWarnMistakes);
    // currentIndexChanged reports -1 when the box has no current item; the guard keeps that from
    // being cast into a threshold.
    connect(m_thresholdBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setWarnThreshold(static_cast<analysis::WarnThreshold>(m_thresholdBox->itemData(index).toInt()));
    });
    warnRow->addWidget(m_warnBox);
    warnRow->addWidget(m_thresholdBox);
    warnRow->addStretch(1);
    layout->addLayout(warnRow);

    auto* box = new QGroupBox(QStringLiteral("Statistics"), this);
    box->setObjectName(QStringLiteral("grpStatistics"));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    // Which plays the figures are of: every game together, or one game's.
    m_statisticsGame = new QComboBox(box);
    m_statisticsGame->setObjectName(QStringLiteral("cboStatisticsGame"));
    m_statisticsGame->setFocusPolicy(Qt::NoFocus);
    // Item data 0 is what showStatistics reads as every game together. Any other value is a game
    // id looked up with statistics(gameId, pays).
    m_statisticsGame->addItem(QStringLiteral("All games"), 0);
    for (const GameInfo& game : allGames())
        m_statisticsGame->addItem(QString::fromUtf8(game.name.data(), qsizetype(game.name.size())), game.id);
    connect(m_statisticsGame, &QComboBox::currentIndexChanged, this, [this] { showStatistics(); });
    grid->addWidget(m_statisticsGame, 0, 0, 1, 2);
    constexpr int kFirstFigureRow = 1;
    // Seven captions, one per m_figures label and in the same order as the figures array in
    // showStatistics. Adding a figure means changing all three together.
    const char* names[] = {"Plays",
                           "Credits bet",
                           "Credits won",
                           "Actual return",
                           "Expected return of your holds",
                           "Expected return of perfect play",
                           "Expected credits your holds gave away"};
    for (int i = 0; i < int(m_figures.size()); ++i) {
        grid->addWidget(new QLabel(QLatin1String(names[i]), box), kFirstFigureRow + i, 0);
        m_figures[i] = newLabel(box, "");
        // The name is replaced straight away with a numbered one (lblFigure_0 to lblFigure_6), so
        // each figure can be found on its own.
        m_figures[i]->setObjectName(QStringLiteral("lblFigure_%1").arg(i));
        m_figures[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_figures[i], kFirstFigureRow + i, 1);
    }
    const int below = kFirstFigureRow + int(m_figures.size());
    m_counts = newList(box, "countList", {QStringLiteral("Hands ended in"), QStringLiteral("Count")});
    m_counts->header()->setStretchLastSection(false);
    m_counts->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_counts->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_counts->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Room for six categories without scrolling; the hold list takes the rest.
    const int rowHeight = fontMetrics().height() + 2;
    // A fixed height keeps the statistics box from growing, so extra room goes to the hold list
    // and the mistakes box.
    m_counts->setFixedHeight(m_counts->header()->sizeHint().height() + 6 * rowHeight + 4);
    grid->addWidget(m_counts, below, 0, 1, 2);
    // The count list's grid row takes any spare height inside the group box.
    grid->setRowStretch(below, 1);
    m_noteLabel = newLabel(box, "lblStatisticsNote");
    m_noteLabel->setWordWrap(true);
    // The note explains something about the stored statistics and only appears when m_note is not
    // empty, hence the warning colour.
    setColour(m_noteLabel, kBad);
    grid->addWidget(m_noteLabel, below + 1, 0, 1, 2);
    m_reset = new QPushButton(QStringLiteral("Reset statistics"), box);
    m_reset->setObjectName(QStringLiteral("cmdResetStatistics"));
    // Mouse only: a stray Space must never wipe the statistics.
    m_reset->setFocusPolicy(Qt::NoFocus);
    m_reset->setAutoDefault(false);
    connect(m_reset, &QPushButton::clicked, this, &AdvisorWindow::resetStatistics);
    // Reset sits at the right and Recall at the left of the same row, below the note.
    grid->addWidget(m_reset, below + 2, 1, Qt::AlignRight);
    auto* recall = new QPushButton(QStringLiteral("Recall"), box);
    recall->setObjectName(QStringLiteral("cmdRecall"));
    recall->setFocusPolicy(Qt::NoFocus);
    recall->setAutoDefault(false);
    connect(recall, &QPushButton::clicked, this, &AdvisorWindow::recallRequested);
    grid->addWidget(recall, below + 2, 0, Qt::AlignLeft);
    layout->addWidget(box, 0);

    auto* mistakes = new QGroupBox(QStringLiteral("Your latest mistakes"), this);
    mistakes->setObjectName(QStringLiteral("grpMistakes"));
    auto* mistakesLayout = new QVBoxLayout(mistakes);
    mistakesLayout->setSpacing(2);
    m_mistakeList = newList(mistakes, "mistakeList",
                            {QStringLiteral("Game"), QStringLiteral("Deal"), QStringLiteral("Your hold"),
                             QStringLiteral("Best hold"), QStringLiteral("Cost")});
    m_mistakeList->header()->setStretchLastSection(false);
    m_mistakeList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_mistakeList->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    m_mistakeList->headerItem()->setToolTip(
        4, QStringLiteral("Expected credits given away over the fifty hands (%1 bet)").arg(kPlayCost));
    // Minimum height fits the header plus three rows of the same row height as the count list, so
    // at least three mistakes show without scrolling.
    m_mistakeList->setMinimumHeight(m_mistakeList->header()->sizeHint().height() + 3 * (fontMetrics().height() + 2) + 4);
    mistakesLayout->addWidget(m_mistakeList, 1);
    m_mistakesNoteLabel = newLabel(mistakes, "lblMistakesNote");
    m_mistakesNoteLabel->setWordWrap(true);
    setColour(m_mistakesNoteLabel, kBad);
    mistakesLayout->addWidget(m_mistakesNoteLabel);
    m_clearMistakes = new QPushButton(QStringLiteral("Clear mistakes"), mistakes);
    m_clearMistakes->setObjectName(QStringLiteral("cmdClearMistakes"));
    // Mouse only, as Reset statistics: a stray Space must never wipe the log.
    m_clearMistakes->setFocusPolicy(Qt::NoFocus);
    m_clearMistakes->setAutoDefault(false);
    connect(m_clearMistakes, &QPushButton::clicked, this, &AdvisorWindow::clearMistakes);
    mistakesLayout->addWidget(m_clearMistakes, 0, Qt::AlignRight);
    layout->addWidget(mistakes, 1);

    // The starting size is larger than the minimum so all sections have room when the window is
    // first shown.
    resize(460, 780);
    setMinimumSize(420, 690);
}
// The game label names the game together with the table it is advised by (m_gamePays empty: the
// written one).
void AdvisorWindow::showGame()
{
    m_gameLabel->setText(advisor_text::tableName(m_gameId, m_gamePays));
    QString value = QStringLiteral("working\u2026");
    // Written pays read m_return and other pays read m_pricedReturn. If the matching future was
    // never set, there is nothing to wait for and a dash is shown. If it is set but not ready,
    // "working…" stays.
    if (m_gamePays.empty() ? !m_return.valid() : !m_pricedReturn.valid()) {
        value = QStringLiteral("\u2013");
    } else if (returnReady()) {
        // shownReturn() rethrows any failure of the background work; the label then says so
        // instead of the exception leaving the slot.
        try {
            value = QString::fromStdString(shownReturn().value.percentText(4));
        } catch (const std::exception&) {
            value = QStringLiteral("could not be worked out");
        }
    }
    m_returnLabel->setText(QStringLiteral("Return under perfect play: %1").arg(value));
}

void AdvisorWindow::showDeal()
{
    // Card names and colours come from the model's game state, so they follow what the table
    // shows.
    const GameState& state = m_model.gameState();
    m_holds->clear();
    for (int p = 0; p < 5; ++p) {
        const int column = kFirstCardColumn + p;
        // With a deal, the header's card columns name the dealt cards, so each row only needs the
        // cards it keeps. Without one they fall back to 1 to 5 in black.
        m_holds->headerItem()->setText(column, m_deal ? advisor_text::cardName(state, m_deal->cards[p])
                                                       : QString::number(p + 1));
        m_holds->headerItem()->setForeground(column, m_deal ? advisor_text::cardColour(state, m_deal->cards[p])
                                                            : QColor(Qt::black));
    }
    // Three cases show no rows: no deal yet, a deal it cannot advise on (problem text), or a
    // ranking still being worked out. The list stays empty after the clear above.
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
        // The player's row is found by mask. Both the hold and the verdict's choice use bit p for
        // card p: mask 0b00101 keeps the first and third cards.
        const bool chosen = m_verdict && m_verdict->chosen.mask == hold.mask;
        // Ranks are 1-based for display; the star marks row 0, the best hold.
        row->setText(kRankColumn, best ? QStringLiteral("\u2605 1") : QString::number(i + 1));
        for (int p = 0; p < 5; ++p) {
            const int column = kFirstCardColumn + p;
            if (hold.mask & (1u << p)) {
                row->setText(column, advisor_text::cardName(state, m_deal->cards[p]));
                row->setForeground(column, advisor_text::cardColour(state, m_deal->cards[p]));
            }
            row->setTextAlignment(column, Qt::AlignCenter);
        }
        if (hold.mask == 0) {
            // Otherwise an empty row: the hold that keeps nothing.
            row->setText(kDrawFiveColumn, QLatin1String(advisor_text::kDrawFive));
            row->setForeground(kDrawFiveColumn, kQuiet);
        }
        // Per credit is shown to four decimals, as a pay per credit bet such as 0.9876. Per play
        // is shown to two decimals in credits, where values can run into thousands.
        row->setText(kPerCreditColumn, QString::number(hold.perCredit(), 'f', 4));
        row->setText(kPerPlayColumn, QString::number(hold.perPlay(), 'f', 2));
        row->setTextAlignment(kPerCreditColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(kPerPlayColumn, Qt::AlignRight | Qt::AlignVCenter);
        // When the best hold is also the chosen one, the best colour wins. The tooltip below ends
        // as "Your hold" because it is set after "The best hold".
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
    // A new deal opens at the best hold, wherever the last verdict left the
    // list; a verdict shows the player's own row.
    m_holds->setCurrentItem(rows[0]);
    m_holds->scrollToTop();
    if (m_verdict)
        m_holds->scrollToItem(rows[m_verdict->rank - 1]);
}

// Both labels are cleared first so nothing from the last deal survives. Then one of four states is
// filled in: judged, waiting after the draw, waiting for the draw, or nothing for no deal or a
// deal without advice.
void AdvisorWindow::showVerdict()
{
    m_verdictLabel->clear();
    m_detailLabel->clear();
    if (m_verdict) {
        m_verdictLabel->setText(advisor_text::verdict(m_verdict->isBest, m_verdict->cost()));
        // Green when the hold was the best, red otherwise; advisor_text::verdict gets the cost to
        // word the line.
        setColour(m_verdictLabel, m_verdict->isBest ? kGood : kBad);
        QStringList held;
        for (int p = 0; p < 5; ++p)
            if (m_verdict->chosen.mask & (1u << p))
                held << advisor_text::cardName(m_model.gameState(), m_deal->cards[p]);
        m_detailLabel->setText(QStringLiteral("Your hold: %1, ranked %2 of 32.")
                                   .arg(held.isEmpty() ? QStringLiteral("nothing (five new cards)")
                                                       : held.join(QLatin1Char(' ')))
                                   .arg(m_verdict->rank));
        return;
    }
    // Without a verdict the label is grey, so the placeholder texts below never look like a
    // judgement.
    setColour(m_verdictLabel, kQuiet);
    if (!m_deal || !m_deal->problem.isEmpty())
        return;
    // Drawn but not yet judged means the ranking is still being worked out. Not drawn means the
    // judgement comes after the draw.
    if (m_deal->drawn)
        m_verdictLabel->setText(QStringLiteral("Your hold: working\u2026"));
    else
        m_detailLabel->setText(QStringLiteral("Your hold is judged after the draw."));
}

void AdvisorWindow::showStatistics()
{
    // Entries for the written tables carry no kPaysRole data. The empty QVariant then yields an
    // empty vector, which statistics() takes as the written table.
    const int32_t gameId = m_statisticsGame->currentData().toInt();
    const QVariant pays = m_statisticsGame->currentData(kPaysRole);
    const analysis::PlayStatistics shown =
        gameId == 0 ? m_statistics : statistics(gameId, pays.value<std::vector<int32_t>>());
    const analysis::PlayStatistics& s = shown;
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
        // Categories never reached are left out rather than listed with a zero count.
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

// A table other than the written one gets its own entry, after its game's.
void AdvisorWindow::listStatisticsTable(const TableKey& table)
{
    // The written table is already listed under the game's own entry, so only other pays get an
    // entry of their own.
    if (table.second.empty())
        return;
    // The scan returns early if this game and these pays are already listed. Otherwise `after`
    // ends on the last entry with this game's id, so a new table goes after the game's own entry
    // and any tables already listed for it.
    int after = -1;
    for (int i = 0; i < m_statisticsGame->count(); ++i) {
        if (m_statisticsGame->itemData(i).toInt() != table.first)
            continue;
        // Pays compare as whole vectors, so the same values in a different order count as a
        // different table.
        if (m_statisticsGame->itemData(i, kPaysRole).value<std::vector<int32_t>>() == table.second)
            return;
        after = i;
    }
    // The entry keeps the game id as its main data, like the game's own entry, and the pays under
    // kPaysRole, so showStatistics reads both.
    m_statisticsGame->insertItem(after + 1, advisor_text::tableName(table.first, table.second), table.first);
    m_statisticsGame->setItemData(after + 1, QVariant::fromValue(table.second), kPaysRole);
}

void AdvisorWindow::dropListedTables()
{
    // Walking backwards keeps the indexes still to be checked valid as entries are removed. Only
    // entries with pays go; "All games" and the games' own entries stay. Removing the current
    // entry changes the current index and so refills the statistics.
    for (int i = m_statisticsGame->count() - 1; i >= 0; --i)
        if (!m_statisticsGame->itemData(i, kPaysRole).value<std::vector<int32_t>>().empty())
            m_statisticsGame->removeItem(i);
}

void AdvisorWindow::showPayTableButton()
{
    // The button only works while the table waits for a bet and a pay schedule has been set.
    m_payTable->setEnabled(m_pays && m_model.phase() == TablePhase::WaitingForBet);
}

void AdvisorWindow::showMistakes()
{
    const GameState& state = m_model.gameState();
    m_mistakeList->clear();
    QList<QTreeWidgetItem*> rows;
    // The latest first.
    const auto& entries = m_mistakes.entries();
    // The log is kept oldest first, so reverse iteration lists the latest mistake at the top.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const analysis::Mistake& m = *it;
        const GameInfo* game = findGame(m.gameId);
        QStringList deal;
        for (int16_t card : m.cards)
            deal << advisor_text::cardName(state, card);
        auto* row = new QTreeWidgetItem;
        // A mistake whose game id findGame no longer knows still gets a row, with an empty game
        // name.
        row->setText(0, game ? QString::fromUtf8(game->name.data(), qsizetype(game->name.size())) : QString());
        row->setText(1, deal.join(QLatin1Char(' ')));
        row->setText(2, advisor_text::holdName(state, m.cards, m.held));
        row->setText(3, advisor_text::holdName(state, m.cards, m.best));
        // The cost is in expected credits over the whole play, as the column's tooltip says.
        row->setText(4, advisor_text::credits(m.cost));
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    m_mistakeList->addTopLevelItems(rows);
    // As with the statistics note, the mistakes note only shows when there is something to say
    // about the stored mistakes.
    m_mistakesNoteLabel->setText(m_mistakesNote);
    m_mistakesNoteLabel->setVisible(!m_mistakesNote.isEmpty());
}

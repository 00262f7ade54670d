#include "ui/recall_recorder.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

#include "cashier/pay_schedule.h"

#include "model/table_model.h"
#include "recall/recall_store.h"
#include "recall/recall_writer.h"

RecallRecorder::RecallRecorder(const TableModel& model, ISettingsStore* store, bool background,
                               std::function<void(const QString&)> tell, QObject* parent)
    : QObject(parent), m_model(model), m_tell(std::move(tell))
{
    if (store) {
        const StoredRecall stored = readRecall(*store);
        m_nextSequence = stored.nextSequence;
        m_fileUnreadable = !stored.unreadable.empty();
        for (const std::string& problem : stored.problems)
            m_startUpProblems << QString::fromStdString(problem);
        m_writer = std::make_unique<RecallWriter>(
            *store, background, [this](uint32_t sequence, bool written, const std::string& error) {
                // Back to the table's thread, where the recorder lives.
                QMetaObject::invokeMethod(
                    this, [this, sequence, written, error = QString::fromStdString(error)] {
                        onWritten(sequence, written, error);
                    },
                    Qt::QueuedConnection);
            });
    }
    connect(&model, &TableModel::dealt, this, &RecallRecorder::onDealt);
    connect(&model, &TableModel::drawDecided, this, &RecallRecorder::onDrawDecided);
    connect(&model, &TableModel::phaseChanged, this, [this](TablePhase phase) {
        if (phase != TablePhase::WaitingForBet || m_writeProblem.isEmpty() || m_writeProblemTold)
            return;
        m_writeProblemTold = true;
        m_tell(QStringLiteral("The last play could not be kept for recall:\n\n%1\n\n"
                              "The game goes on; plays are kept again once the file can be written.")
                   .arg(m_writeProblem));
    });
}

// The writer goes first: it finishes what is queued while the recorder, whose
// queued calls it makes, is still whole.
RecallRecorder::~RecallRecorder()
{
    m_writer.reset();
}

void RecallRecorder::tellStartUpProblems(bool fileTold)
{
    if (m_startUpProblems.isEmpty() || (m_fileUnreadable && fileTold))
        return;
    m_tell(QStringLiteral("Some of the last plays kept for recall cannot be read, so they are not shown:\n\n%1\n\n"
                          "They stay as they are until new plays take their places.")
               .arg(m_startUpProblems.join(QLatin1Char('\n'))));
    m_startUpProblems.clear();
}

void RecallRecorder::waitUntilWritten()
{
    if (m_writer)
        m_writer->waitUntilWritten();
}

// The bet is taken by the time the deal is told: the balance before the play
// is the balance now plus the bet on the table. The test deal in a play is a
// second deal of the same bet, and its large hand is what the player holds from.
void RecallRecorder::onDealt()
{
    const TablePlay& play = m_model.play();
    m_deal.gameId = m_model.gameState().currentGame;
    std::copy_n(play.largeHand().begin(), 5, m_deal.dealt.begin());
    m_deal.balanceBefore = int32_t(std::clamp<int64_t>(int64_t(play.credits()) + play.totalBet(),
                                                       std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    m_deal.bet = play.bet(0);
    m_deal.pays.clear();
    if (m_pays && !m_pays->isWritten(m_deal.gameId)) {
        const std::span<const int32_t> pays = m_pays->pays(m_deal.gameId);
        m_deal.pays.assign(pays.begin(), pays.end());
    }
}

void RecallRecorder::onDrawDecided(const DrawOutcome& outcome)
{
    if (!m_writer)
        return;
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // The play has credited the win by now.
    m_writer->keep(recallPlayFrom(m_deal, outcome, m_model.credits(), m_nextSequence++, now.toStdString()));
}

void RecallRecorder::onWritten(quint32 sequence, bool written, const QString& error)
{
    if (written)
        emit kept(sequence);
    else if (m_writeProblem.isEmpty())
        m_writeProblem = error;
}

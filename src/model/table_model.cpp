#include "model/table_model.h"

#include "cards/game_state.h"
#include "eval/hand_evaluator.h"
#include "model/reveal_driver.h"

TableModel::TableModel(GameState& state, cHandEvaluator& evaluator, TablePlay& play, QObject* parent)
    : QObject(parent), m_state(state), m_evaluator(evaluator), m_play(play), m_reveal(new RevealDriver(this))
{
}

TableModel::~TableModel()
{
    m_reveal->stop();
}

void TableModel::prepare()
{
    m_evaluator.HE_Initialize();
    m_play.resetHands();
}

void TableModel::setPhase(TablePhase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

bool TableModel::maxBet()
{
    if (m_phase == TablePhase::Revealing || !m_play.maxBet())
        return false;
    emit balanceChanged(m_play.credits());
    emit dealt(false);
    setPhase(TablePhase::Dealt);
    return true;
}

void TableModel::showTestHand()
{
    if (m_phase == TablePhase::Revealing)
        return;
    m_play.setTestHand();
    if (m_play.dealt())
        emit dealt(true);
}

bool TableModel::toggleHold(int position)
{
    if (m_phase != TablePhase::Dealt || !m_play.toggleHold(position))
        return false;
    emit holdChanged(position, m_play.isHeld(position));
    return true;
}

void TableModel::draw(int16_t soundLevel)
{
    if (m_phase != TablePhase::Dealt)
        return;
    m_outcome = m_play.draw(soundLevel);
    setPhase(TablePhase::Revealing);
    emit drawDecided(m_outcome);
    // The balance is told only at the end, so the shown credits never run
    // ahead of the hands shown.
    m_reveal->start(
        kSmallHands, [this] { return int(m_speedDelay); },
        [this](int h) { emit handRevealed(h, m_outcome.small[h]); }, [this] { finishReveal(); });
}

void TableModel::finishReveal()
{
    emit balanceChanged(m_play.credits());
    emit drawFinished(m_outcome);
    // Last, so whoever acts on the table waiting again finds the draw told.
    setPhase(TablePhase::WaitingForBet);
}

void TableModel::stopReveal()
{
    m_reveal->stop();
}

void TableModel::selectGame(int32_t gameId)
{
    // Sets the id and the deck range and turns the deuces wild or natural.
    if (!m_state.selectGame(gameId))
        return;
    emit gameChanged(gameId);
}

void TableModel::setCredits(int32_t credits)
{
    m_play.setCredits(credits);
    emit balanceChanged(credits);
}

void TableModel::nextSpeed()
{
    m_speedDelay = nextSpeedDelay(m_speedDelay);
}

/*
 * Runs one play of a multi-hand draw-poker table. maxBet charges the play cost and deals,
 * toggleHold marks positions while holding is allowed, and draw replaces unheld cards, scores the
 * large hand and the 49 small hands, pays credits and picks a sound. The large hand has ten slots:
 * the first five are shown and the last five keep the cards they replaced, so no card comes back.
 * Every card comes from the shared Random, so the order of draws fixes the outcome for a seeded
 * generator.
 */
#include "table/table_play.h"

#include <algorithm>
#include <limits>

TablePlay::TablePlay(GameState& state, Random& random, const cHandEvaluator& evaluator,
                       const cCashier& cashier)
    : m_state(state), m_random(random), m_evaluator(evaluator), m_cashier(cashier)
{
}

bool TablePlay::maxBet()
{
    if (m_credits < kPlayCost)
        return false;
    // A zero total bet means the cost has not been taken yet; otherwise the difference is
    // returned, so with 250 already taken nothing changes.
    if (m_totalBet == 0) {
        m_credits -= kPlayCost;
        m_totalBet = kPlayCost;
    } else {
        // Only the test deal gets here, with the bet already taken.
        addCredits(static_cast<int64_t>(m_totalBet) - kPlayCost);
    }
    // Slot 0 is the large hand's bet and slots 1 to 49 are the small hands' bets, as draw reads
    // them; fifty bets of 5 make the 250 taken.
    std::fill(m_bets.begin(), m_bets.begin() + 50, kBetPerHand);
    deal();
    return true;
}

void TablePlay::resetHands()
{
    m_dealt = false;
    m_testDeal = false;
    std::fill(m_largeHand.begin(), m_largeHand.begin() + 10, kNoCard);
    // -1 marks a position to replace; 0, set by toggleHold, keeps it.
    std::fill(m_discard.begin(), m_discard.begin() + 5, int16_t{-1});
    for (cHand& hand : m_smallHands)
        hand.reset();
}

bool TablePlay::isInHand(int16_t key, const int16_t* hand, int n)
{
    return std::find(hand, hand + n, key) != hand + n;
}

void TablePlay::dealCards()
{
    for (int k = 0; k < 5; ++k) {
        int16_t c;
        do {
            c = m_random.randomUpTo(m_state.lastCardIndex);
        } while (isInHand(c, m_largeHand.data(), 10));
        m_largeHand[k] = c;
    }
    for (cHand& hand : m_smallHands)
        for (int k = 0; k < 5; ++k)
            hand.setCard(k, m_largeHand[k]);
}

void TablePlay::deal()
{
    resetHands();
    dealCards();
    m_dealt = true;
    m_canHold = true;
}

bool TablePlay::toggleHold(int p)
{
    if (!m_canHold || p < 0 || p > 4)
        return false;
    m_discard[p] = m_discard[p] == -1 ? 0 : -1;
    return true;
}

void TablePlay::setTestHand()
{
    static constexpr std::array<int16_t, 5> kTestHand{51, 49, 50, 48, 52};
    std::copy(kTestHand.begin(), kTestHand.end(), m_largeHand.begin());
    // Outside a play the test hand is only shown; no draw will follow it.
    m_testDeal = m_dealt;
}

void TablePlay::drawCards()
{
    // The order of random draws is part of the game: position by position,
    // and for each position the large hand first, then small hands 0 to 48.
    HandArray local;
    for (int k = 0; k < 5; ++k) {
        if (m_discard[k] == 0)
            continue;
        int16_t c;
        do {
            c = m_random.randomUpTo(m_state.lastCardIndex);
        } while (isInHand(c, m_largeHand.data(), 10));
        // The replaced card moves to slot k+5, so later draws for this hand reject it too.
        m_largeHand[k + 5] = m_largeHand[k];
        m_largeHand[k] = c;
        for (cHand& hand : m_smallHands) {
            hand.getHand(local);
            int16_t m;
            do {
                m = m_random.randomUpTo(m_state.lastCardIndex);
            } while (isInHand(m, local.data(), 10));
            local[k + 5] = local[k];
            local[k] = m;
            hand.setHand(local);
        }
    }
}

int64_t TablePlay::addCredits(int64_t amount)
{
    // A balance is an int32_t and a win at most a few million, so the sum
    // cannot leave int64_t.
    const int64_t sum = static_cast<int64_t>(m_credits) + amount;
    // Only the part that fits int32_t is kept: credits of 2147483000 plus 1000 keep 2147483647 and
    // return 353 as not added.
    const int64_t kept = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    m_credits = static_cast<int32_t>(kept);
    return sum - kept;
}

std::string_view TablePlay::chooseSound(int64_t win, int16_t soundLevel, Random& random)
{
    if (win > 999)
        return "super";
    if (win > 499)
        return "big win";
    // Each randomUpTo draw is taken before the win is tested, so any win of 499 or less uses one
    // draw, and a second one unless "small win" is chosen; an empty result means no sound.
    if (random.randomUpTo(5) < soundLevel && win > 199)
        return "small win";
    if (random.randomUpTo(5) < soundLevel && win < 101)
        return "nothing";
    return {};
}

DrawOutcome TablePlay::draw(int16_t soundLevel)
{
    DrawOutcome out;
    for (int p = 0; p < 5; ++p)
        out.held[p] = isHeld(p);
    out.testDeal = m_testDeal;
    drawCards();
    std::copy(m_largeHand.begin(), m_largeHand.begin() + 5, out.largeShown.begin());

    HandArray local;
    int64_t total = 0;
    for (int h = 0; h < kSmallHands; ++h) {
        m_smallHands[h].getHand(local);
        SmallHandResult& r = out.small[h];
        // Copied before the evaluation sorts them.
        std::copy_n(local.begin(), 5, r.cards.begin());
        // Slot h+1 holds small hand h's bet; a hand with no bet is still shown but is not scored.
        const int16_t bet = m_bets[h + 1];
        if (bet > 0) {
            r.category = m_evaluator.evaluateCategory(local.data());
            if (r.category != Category::None) {
                r.pay = m_cashier.payoutFor(r.category, bet);
                total += r.pay;
            }
        }
        r.runningTotal = total;
    }
    // Small-hand wins are added before the large-hand pay, and each clamp's leftover adds to
    // creditsNotAdded.
    out.creditsNotAdded += addCredits(total);
    out.smallTotal = total;
    out.win = total;

    // Evaluating sorts the large hand's first five slots in place; what the
    // player sees stays in drawn order (largeShown).
    out.largeCategory = m_evaluator.evaluateCategory(m_largeHand.data());
    if (out.largeCategory != Category::None) {
        out.largePay = m_cashier.payoutFor(out.largeCategory, m_bets[0]);
        out.creditsNotAdded += addCredits(out.largePay);
        out.win = total + out.largePay;
    }
    // Clearing the total bet makes the next maxBet take the cost again.
    m_totalBet = 0;
    out.sound = chooseSound(out.win, soundLevel, m_random);
    m_canHold = false;
    m_dealt = false;
    return out;
}

int16_t nextSpeedDelay(int16_t delay)
{
    // Cycles 200, 100, 0 and back again: 0 gives -100, which wraps to 200.
    const int next = delay - 100;
    return static_cast<int16_t>(next < 0 ? 200 : next);
}

std::string_view speedCaption(int16_t delay)
{
    switch (delay) {
    case 0: return "Speed >>>";
    case 100: return "Speed >>   ";
    case 200: return "Speed >    ";
    default: return {};
    }
}

namespace {
uint8_t maskOf(const auto& isHeld)
{
    uint8_t mask = 0;
    // Bit p is set for each held position: with positions 0 and 2 held, the mask is 5.
    for (int p = 0; p < 5; ++p)
        if (isHeld(p))
            mask |= uint8_t(1u << p);
    return mask;
}
} // namespace

uint8_t DrawOutcome::heldMask() const
{
    return maskOf([this](int p) { return held[static_cast<size_t>(p)]; });
}

uint8_t TablePlay::heldMask() const
{
    return maskOf([this](int p) { return isHeld(p); });
}

// Are the deals and draws fair? Chi-square tests of the cards dealt and drawn,
// and of the independence of the fifty hands, each at the 99.9% level, under
// the strong generator the game plays with and the seeded one. Seeds (and the
// strong generator's keys) are fixed, so a result never changes from one run
// to the next; the
// statistics are printed so a run shows how far inside its threshold it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "fair_table.h"
#include "statistics.h"

namespace {

constexpr int64_t kDeals = 1'000'000 / kSampleScale;
constexpr int64_t kDraws = 20'000 / kSampleScale; // each gives 50 hands' replacements

void report(const std::string& what, double statistic, double df, double threshold)
{
    std::cout << "[fairness] " << what << ": chi2 = " << statistic << " with " << df
              << " df, 99.9% threshold " << threshold << ", p = " << stats::chiSquareUpperTail(statistic, df)
              << '\n';
    ::testing::Test::RecordProperty(what, std::to_string(statistic) + " < " + std::to_string(threshold));
}

struct DeckCase {
    int32_t game;
    int cards;
    uint64_t seed;
    Generator generator;
};

// Each deck under the game's own strong generator and the seeded one.
const std::array<DeckCase, 6> kDecks{{
    {JACKS_OR_BETTER, 52, 0x5EED0052, Generator::Strong},
    {JOKER_POKER, 53, 0x5EED0053, Generator::Strong},
    {DOUBLE_JOKER_POKER, 54, 0x5EED0054, Generator::Strong},
    {JACKS_OR_BETTER, 52, 0x5EED0052, Generator::Seeded},
    {JOKER_POKER, 53, 0x5EED0053, Generator::Seeded},
    {DOUBLE_JOKER_POKER, 54, 0x5EED0054, Generator::Seeded},
}};

std::string generatorName(Generator g) { return g == Generator::Strong ? "Strong" : "Seeded"; }

std::string deckName(const ::testing::TestParamInfo<DeckCase>& info)
{
    return "Cards" + std::to_string(info.param.cards) + generatorName(info.param.generator);
}

// How often each card landed at each of the five positions over kDeals
// deals; computed once per deck and shared by the tests below.
using PositionCounts = std::vector<std::array<int64_t, 5>>; // [card][position]

const PositionCounts& dealCounts(const DeckCase& c)
{
    static std::map<std::pair<int32_t, Generator>, PositionCounts> cache;
    const auto key = std::make_pair(c.game, c.generator);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    FairTable t(c.game, c.seed, c.generator);
    EXPECT_EQ(t.cards(), c.cards);
    PositionCounts counts(c.cards);
    for (int64_t d = 0; d < kDeals; ++d) {
        t.play.deal();
        const HandArray& large = t.play.largeHand();
        for (int k = 0; k < 5; ++k)
            ++counts.at(large[k])[k];
    }
    return cache.emplace(key, std::move(counts)).first->second;
}

class DealFairness : public ::testing::TestWithParam<DeckCase> {};

// Every card of the deck in play is dealt equally often. A deal holds five
// different cards, so a card's count varies a little less than in free
// draws: the statistic is scaled by (N - 1) / (N - 5) to be chi-square with
// N - 1 degrees of freedom.
TEST_P(DealFairness, EveryCardIsDealtEquallyOften)
{
    const DeckCase c = GetParam();
    const PositionCounts& counts = dealCounts(c);
    std::vector<int64_t> observed;
    for (const auto& row : counts) {
        int64_t sum = 0;
        for (int64_t n : row)
            sum += n;
        observed.push_back(sum);
    }
    const std::vector<double> expected(c.cards, 5.0 * kDeals / c.cards);
    const double n = c.cards;
    const double chi2 = stats::pearson(observed, expected) * (n - 1) / (n - 5);
    const double df = n - 1;
    const double threshold = stats::chiSquareCritical(df, stats::kAlpha);
    report(generatorName(c.generator) + " card frequency, " + std::to_string(c.cards) + " cards, " + std::to_string(kDeals) + " deals", chi2, df,
           threshold);
    EXPECT_LT(chi2, threshold);
    for (int card = 0; card < c.cards; ++card)
        EXPECT_GT(observed[card], 0) << "card " << card << " never dealt";
}

// No card favours a position: the card-by-position table against its margins
// (each position is filled once per deal), (N - 1) x 4 degrees of freedom.
TEST_P(DealFairness, NoCardFavoursAPosition)
{
    const DeckCase c = GetParam();
    const PositionCounts& counts = dealCounts(c);
    std::vector<int64_t> observed;
    std::vector<double> expected;
    for (const auto& row : counts) {
        int64_t sum = 0;
        for (int64_t n : row)
            sum += n;
        for (int64_t n : row) {
            observed.push_back(n);
            expected.push_back(sum / 5.0);
        }
    }
    const double chi2 = stats::pearson(observed, expected);
    const double df = 4.0 * (c.cards - 1);
    const double threshold = stats::chiSquareCritical(df, stats::kAlpha);
    report(generatorName(c.generator) + " card against position, " + std::to_string(c.cards) + " cards", chi2, df, threshold);
    EXPECT_LT(chi2, threshold);
}

// One fixed deal, drawn again and again with nothing held: every hand's first
// replacement is one of the N - 5 cards not dealt, each equally likely.
TEST_P(DealFairness, FirstReplacementIsAnyUnseenCardEquallyOften)
{
    const DeckCase c = GetParam();
    FairTable t(c.game, c.seed + 1, c.generator);
    t.play.deal();
    const HandArray dealt = t.play.largeHand();
    std::vector<int64_t> counts(c.cards, 0);
    for (int64_t d = 0; d < kDraws; ++d) {
        TablePlay trial = t.play; // the same deal every time; the generator moves on
        trial.drawCards();
        for (int h = 0; h < 50; ++h)
            ++counts.at(handOf(trial, h)[0]);
    }
    std::vector<int64_t> observed;
    for (int card = 0; card < c.cards; ++card) {
        const bool wasDealt = std::find(dealt.begin(), dealt.begin() + 5, card) != dealt.begin() + 5;
        if (wasDealt)
            EXPECT_EQ(counts[card], 0) << "dealt card " << card << " came back as its own replacement";
        else
            observed.push_back(counts[card]);
    }
    const std::vector<double> expected(observed.size(), 50.0 * kDraws / observed.size());
    const double chi2 = stats::pearson(observed, expected);
    const double df = static_cast<double>(observed.size()) - 1;
    const double threshold = stats::chiSquareCritical(df, stats::kAlpha);
    report(generatorName(c.generator) + " first replacement, " + std::to_string(c.cards) + " cards, " + std::to_string(50 * kDraws) + " hands",
           chi2, df, threshold);
    EXPECT_LT(chi2, threshold);
}

// The fifty hands draw independently: any two of them get the same first
// replacement with chance 1 / (N - 5), neither never nor always. Pooled over
// all 1225 pairs (whose match indicators are pairwise independent when the
// draws are uniform) this is a normal test; each pair on its own is held to
// the same 99.9% level shared out over the pairs.
TEST_P(DealFairness, FiftyHandsDrawIndependently)
{
    const DeckCase c = GetParam();
    FairTable t(c.game, c.seed + 2, c.generator);
    t.play.deal();
    std::array<std::array<int64_t, 50>, 50> matches{};
    for (int64_t d = 0; d < kDraws; ++d) {
        TablePlay trial = t.play;
        trial.drawCards();
        std::array<int16_t, 50> first{};
        for (int h = 0; h < 50; ++h)
            first[h] = handOf(trial, h)[0];
        for (int a = 0; a < 50; ++a)
            for (int b = a + 1; b < 50; ++b)
                matches[a][b] += first[a] == first[b];
    }
    const double p = 1.0 / (c.cards - 5);
    const double pairs = 50 * 49 / 2;
    int64_t total = 0;
    const double perPairZ = stats::normalCriticalTwoSided(stats::kAlpha / pairs);
    const double perPairMean = kDraws * p, perPairSd = std::sqrt(kDraws * p * (1 - p));
    double worst = 0;
    for (int a = 0; a < 50; ++a) {
        for (int b = a + 1; b < 50; ++b) {
            total += matches[a][b];
            EXPECT_GT(matches[a][b], 0) << "hands " << a << " and " << b << " never matched";
            EXPECT_LT(matches[a][b], kDraws) << "hands " << a << " and " << b << " always matched";
            const double z = (matches[a][b] - perPairMean) / perPairSd;
            worst = std::max(worst, std::fabs(z));
            EXPECT_LT(std::fabs(z), perPairZ) << "hands " << a << " and " << b << ": " << matches[a][b]
                                              << " matches, " << perPairMean << " expected";
        }
    }
    const double mean = kDraws * pairs * p;
    const double z = (total - mean) / std::sqrt(kDraws * pairs * p * (1 - p));
    std::cout << "[fairness] " << generatorName(c.generator) << " hand independence, " << c.cards << " cards: " << total << " matches over "
              << kDraws << " draws, " << mean << " expected, z = " << z << " (99.9% bound "
              << stats::kZ999TwoSided << "); worst pair |z| = " << worst << " (bound " << perPairZ << ")\n";
    EXPECT_LT(std::fabs(z), stats::kZ999TwoSided);
}

INSTANTIATE_TEST_SUITE_P(Decks, DealFairness, ::testing::ValuesIn(kDecks), deckName);

// Whatever is held: no hand ever holds a card twice in its ten slots, every
// card is of the deck in play, a held position keeps the dealt card in all
// fifty hands (and its slot k + 5 stays empty), and a replaced position keeps
// the dealt card in slot k + 5. Every game, both generators, random holds.
std::vector<std::pair<GameInfo, Generator>> gamesAndGenerators()
{
    std::vector<std::pair<GameInfo, Generator>> all;
    for (const GameInfo& game : allGames())
        for (const Generator generator : {Generator::Seeded, Generator::Strong})
            all.emplace_back(game, generator);
    return all;
}

TEST(DrawRules, NoRepeatsAndHeldCardsAgreeInAllFiftyHands)
{
    constexpr int kPlays = 4'000 / kSampleScale;
    for (const auto& [game, generator] : gamesAndGenerators()) {
        FairTable t(game.id, 0xD0 + game.id, generator);
        Random holds(game.id);
        for (int play = 0; play < kPlays; ++play) {
            t.play.deal();
            const HandArray dealt = t.play.largeHand();
            const int holdMask = holds.randomUpTo(31);
            for (int k = 0; k < 5; ++k)
                if (holdMask & (1 << k))
                    t.play.toggleHold(k);
            t.play.drawCards();
            for (int h = 0; h < 50; ++h) {
                const HandArray a = handOf(t.play, h);
                std::set<int16_t> seen;
                for (int s = 0; s < 10; ++s) {
                    if (a[s] == kNoCard)
                        continue;
                    ASSERT_GE(a[s], 0);
                    ASSERT_LE(a[s], game.lastCardIndex) << game.name;
                    ASSERT_TRUE(seen.insert(a[s]).second)
                        << game.name << ' ' << generatorName(generator) << " play " << play << " hand " << h << " repeats card " << a[s];
                }
                for (int k = 0; k < 5; ++k) {
                    ASSERT_NE(a[k], kNoCard);
                    if (holdMask & (1 << k)) {
                        ASSERT_EQ(a[k], dealt[k]) << "held position " << k << " changed in hand " << h;
                        ASSERT_EQ(a[k + 5], kNoCard);
                    } else {
                        ASSERT_EQ(a[k + 5], dealt[k]) << "hand " << h << " lost its discard at " << k;
                    }
                }
            }
        }
    }
}

} // namespace

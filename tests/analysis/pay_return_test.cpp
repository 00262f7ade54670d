// Returns and spreads at any pays of a game: the published figures of known
// tables, the priced sums against the written ones, one hand's moments
// against every draw counted out, and the fifty-hand spread against the
// distribution of a play worked out in full.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "analysis/combination_index.h"
#include "analysis/game_return.h"
#include "analysis/hold_analysis.h"
#include "analysis/play_statistics.h"
#include "analysis/priced_sums.h"
#include "cards/game_state.h"
#include "cards/games.h"
#include "cashier/pay_variants.h"
#include "eval/hand_evaluator.h"

namespace {

using analysis::GameReturn;
using analysis::PayMoments;

struct Published {
    int32_t game;
    std::vector<int32_t> pays;
    const char* percent;
    double variance; // 0: not published with the table here
};

void PrintTo(const Published& c, std::ostream* os)
{
    *os << c.game << ' ' << c.percent;
}

class PublishedTables : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedTables, ReturnAndVarianceAsPublished)
{
    const Published& c = GetParam();
    const GameReturn r = analysis::computeReturn(analysis::gameTables(c.game), c.pays, 2);
    EXPECT_EQ(r.value.percentText(4), c.percent);
    if (c.variance > 0) {
        EXPECT_NEAR(r.variance, c.variance, 0.01);
    }
    EXPECT_TRUE(r.rows.empty()); // asked for no row detail
}

INSTANTIATE_TEST_SUITE_P(
    Known, PublishedTables,
    ::testing::Values(
        Published{JACKS_OR_BETTER, {800, 50, 25, 9, 6, 4, 3, 2, 1}, "99.5439%", 19.51},
        Published{JACKS_OR_BETTER, {800, 50, 25, 9, 5, 4, 3, 2, 1}, "98.4498%", 0},
        Published{JACKS_OR_BETTER, {800, 50, 25, 8, 6, 4, 3, 2, 1}, "98.3927%", 0},
        Published{JACKS_OR_BETTER, {800, 50, 25, 8, 5, 4, 3, 2, 1}, "97.2984%", 0},
        Published{JACKS_OR_BETTER, {800, 50, 25, 7, 5, 4, 3, 2, 1}, "96.1472%", 0},
        Published{BONUS_POKER, {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}, "98.0147%", 0},
        Published{BONUS_POKER, {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1}, "96.8687%", 0},
        // Double Bonus rows: royal, straight flush, four aces, fours 2-4, fours 5-K,
        // full house, flush, straight, three, two pair, jacks.
        Published{DOUBLE_BONUS_POKER, {800, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1}, "99.1065%", 0},
        Published{DOUBLE_BONUS_POKER, {800, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1}, "97.8062%", 0},
        Published{DEUCES_WILD, {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}, "100.7620%", 25.84},
        Published{DEUCES_WILD, {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}, "99.7283%", 0},
        Published{DEUCES_WILD, {800, 200, 25, 15, 9, 4, 4, 3, 2, 1}, "98.9131%", 0},
        Published{JOKER_POKER, {800, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}, "100.6463%", 0},
        Published{TENS_OR_BETTER, {800, 50, 25, 6, 5, 4, 3, 2, 1}, "99.1388%", 0}));

// Every variant a game offers is a table the analysis can work out, and its
// written variant gives exactly the written table's return.
TEST(PayReturn, EveryVariantOfEveryGame)
{
    for (const GameInfo& game : allGames()) {
        const analysis::GameTables& tables = analysis::gameTables(game.id);
        const GameReturn written = analysis::computeReturn(tables, 2);
        const std::span<const PayVariant> variants = payVariants(game.id);
        for (size_t v = 0; v < variants.size(); ++v) {
            const GameReturn r = analysis::computeReturn(tables, variants[v].pays(), 2);
            EXPECT_GT(r.value.value(), 0.9) << game.id << ' ' << variants[v].name;
            EXPECT_LT(r.value.value(), 1.02) << game.id << ' ' << variants[v].name;
            EXPECT_GT(r.variance, 15) << game.id << ' ' << variants[v].name;
            if (v == 0) {
                EXPECT_EQ(r.value, written.value) << game.id;
                EXPECT_DOUBLE_EQ(r.variance, written.variance) << game.id;
                EXPECT_DOUBLE_EQ(r.playSd, written.playSd) << game.id;
            }
        }
    }
}

TEST(PayReturn, RowsOfAnEditedTableStillMakeUpItsReturn)
{
    // A royal flush of 100,000 per coin and a two pair of nothing move the
    // best holds a long way; the rows must follow them.
    const std::vector<int32_t> pays{100000, 50, 25, 9, 6, 4, 3, 0, 1};
    const GameReturn r = analysis::computeReturn(analysis::gameTables(JACKS_OR_BETTER), pays, 2, true);
    ASSERT_EQ(r.rows.size(), pays.size() + 1);
    long double total = 0, paid = 0;
    for (const GameReturn::Row& row : r.rows) {
        total += row.probability.value();
        paid += row.probability.value() * row.perCredit;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(paid), r.value.value(), 1e-12);
    EXPECT_EQ(r.rows[0].perCredit, 100000);
    EXPECT_EQ(r.rows[7].perCredit, 0);
    EXPECT_GT(r.value.value(), 1.5); // the royal flush is worth chasing from almost anything
}

TEST(PayReturn, PaysTheGameCannotTakeAreRefused)
{
    const analysis::GameTables& tables = analysis::gameTables(JACKS_OR_BETTER);
    const std::vector<int32_t> short_{800, 50};
    const std::vector<int32_t> tooLarge{100001, 50, 25, 9, 6, 4, 3, 2, 1};
    const std::vector<int32_t> negative{800, 50, 25, 9, 6, 4, 3, 2, -1};
    EXPECT_THROW(analysis::computeReturn(tables, short_, 2), std::invalid_argument);
    EXPECT_THROW(analysis::computeReturn(tables, tooLarge, 2), std::invalid_argument);
    EXPECT_THROW(analysis::computeReturn(tables, negative, 2), std::invalid_argument);
}

// At the written pays the priced sums are the subset sums, set by set.
TEST(PricedSums, AtTheWrittenPaysEqualTheSubsetSums)
{
    for (int32_t game : {JACKS_OR_BETTER, DOUBLE_JOKER_POKER}) {
        const analysis::GameTables& tables = analysis::gameTables(game);
        const analysis::PricedSums priced(tables.sums, writtenPays(game));
        const int n = tables.table.deckSize();
        for (int size = 0; size <= 4; ++size)
            for (uint32_t index = 0; index < analysis::choose(n, size); ++index)
                ASSERT_EQ(priced.at(size, index).pay, tables.sums.paySum(size, index))
                    << game << " size " << size << " set " << index;
    }
}

// One hand's pay under a hold, every draw counted out with the evaluator.
struct Distribution {
    std::map<int64_t, int64_t> countOfPay;
    int64_t draws = 0;
    long double mean() const
    {
        long double s = 0;
        for (const auto& [pay, count] : countOfPay)
            s += static_cast<long double>(pay) * count;
        return s / draws;
    }
    long double variance() const
    {
        const long double m = mean();
        long double s = 0;
        for (const auto& [pay, count] : countOfPay)
            s += (pay - m) * (pay - m) * count;
        return s / draws;
    }
};

Distribution drawEvery(int32_t game, std::span<const int32_t> pays, const int16_t* dealt, unsigned heldMask)
{
    GameState state;
    state.selectGame(game);
    cHandEvaluator evaluator(state);
    evaluator.HE_Initialize();
    std::map<Category, int64_t> payOf;
    for (size_t r = 0; r < pays.size(); ++r)
        payOf[payTable(game)[r].category] = pays[r];

    std::vector<int16_t> held, rest;
    for (int j = 0; j < 5; ++j)
        if (heldMask & (1u << j))
            held.push_back(dealt[j]);
    for (int16_t c = 0; c <= state.lastCardIndex; ++c)
        if (std::find(dealt, dealt + 5, c) == dealt + 5)
            rest.push_back(c);
    const int need = 5 - static_cast<int>(held.size());
    Distribution d;
    std::vector<int> pick(static_cast<size_t>(need));
    std::iota(pick.begin(), pick.end(), 0);
    const int m = static_cast<int>(rest.size());
    while (true) {
        int16_t hand[5];
        std::copy(held.begin(), held.end(), hand);
        for (int i = 0; i < need; ++i)
            hand[held.size() + static_cast<size_t>(i)] = rest[static_cast<size_t>(pick[static_cast<size_t>(i)])];
        const Category c = evaluator.evaluateCategory(hand);
        d.countOfPay[c == Category::None ? 0 : payOf[c]]++;
        d.draws++;
        int i = need - 1;
        while (i >= 0 && pick[static_cast<size_t>(i)] == m - need + i)
            --i;
        if (i < 0)
            break;
        ++pick[static_cast<size_t>(i)];
        for (int j = i + 1; j < need; ++j)
            pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j) - 1] + 1;
    }
    return d;
}

struct MomentCase {
    int32_t game;
    std::vector<int32_t> pays;
    std::array<int16_t, 5> dealt; // ascending deck indices
};

TEST(HoldMoments, EqualEveryDrawCountedOut)
{
    const MomentCase cases[] = {
        // Four to a royal with a pair of jacks, at a royal of 100,000.
        {JACKS_OR_BETTER, {100000, 50, 25, 9, 6, 4, 3, 2, 1}, {8, 9, 10, 19, 44}},
        {DEUCES_WILD, {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}, {3, 14, 25, 48, 49}},
        {DOUBLE_JOKER_POKER, {800, 100, 50, 25, 9, 5, 4, 3, 2, 1}, {0, 11, 22, 52, 53}},
    };
    for (const MomentCase& c : cases) {
        const analysis::GameTables& tables = analysis::gameTables(c.game);
        const analysis::PricedSums priced(tables.sums, c.pays);
        PayMoments moments[32];
        analysis::holdMoments(priced, c.dealt.data(), moments);
        // Holds of two cards or more: a few thousand draws each at most.
        for (unsigned mask = 0; mask < 32; ++mask) {
            if (std::popcount(mask) < 2)
                continue;
            const Distribution d = drawEvery(c.game, c.pays, c.dealt.data(), mask);
            int64_t pay = 0, square = 0;
            for (const auto& [p, count] : d.countOfPay) {
                pay += p * count;
                square += p * p * count;
            }
            EXPECT_EQ(moments[mask].pay, pay) << c.game << " mask " << mask;
            EXPECT_EQ(moments[mask].square, square) << c.game << " mask " << mask;
        }
    }
}

// The law the play's spread rests on, checked on a few deals: given the deal
// and the hold the fifty hands are independent draws, so their total has
// variance 50 sigma^2, and over deals the variance of a play is the mean of
// 50 sigma^2 + 2500 mu^2 less the square of the mean of 50 mu. Here the total
// of fifty hands is worked out as a whole distribution, deal by deal.
TEST(PlaySpread, FiftyIndependentHandsAgainstTheirWholeDistribution)
{
    const std::vector<int32_t> pays{800, 50, 25, 9, 6, 4, 3, 2, 1};
    // Deals held the way perfect play holds them: two pair, a low pair,
    // three to a royal, four to a flush.
    const std::array<std::array<int16_t, 5>, 4> deals{{
        {0, 5, 11, 16, 30},
        {3, 14, 19, 31, 43},
        {8, 9, 10, 25, 34},
        {0, 2, 4, 6, 19},
    }};
    const analysis::GameTables& tables = analysis::gameTables(JACKS_OR_BETTER);
    const analysis::PricedSums priced(tables.sums, pays);

    long double sumTerm = 0, sumMean = 0; // over the deals, each equally likely
    std::vector<long double> mixturePay; // the play total's distribution, mixed over the deals
    for (const auto& deal : deals) {
        std::array<int16_t, 5> sorted = deal;
        std::sort(sorted.begin(), sorted.end());
        const analysis::HoldRanking ranking = analysis::rankHolds(priced, sorted);
        const Distribution one = drawEvery(JACKS_OR_BETTER, pays, sorted.data(), ranking[0].mask);
        const long double mu = one.mean(), sigma2 = one.variance();
        EXPECT_NEAR(static_cast<double>(mu), ranking[0].perCredit(), 1e-12);

        // The total of fifty independent hands: fifty convolutions.
        std::vector<long double> total{1.0L};
        for (int h = 0; h < 50; ++h) {
            std::vector<long double> next(total.size() + 800, 0.0L);
            for (size_t t = 0; t < total.size(); ++t)
                if (total[t] != 0)
                    for (const auto& [pay, count] : one.countOfPay)
                        next[t + static_cast<size_t>(pay)] += total[t] * count / one.draws;
            total = std::move(next);
        }
        long double mean = 0, second = 0;
        for (size_t t = 0; t < total.size(); ++t) {
            mean += t * total[t];
            second += static_cast<long double>(t) * t * total[t];
        }
        EXPECT_NEAR(static_cast<double>(second - mean * mean), static_cast<double>(50 * sigma2), 1e-6);
        EXPECT_NEAR(static_cast<double>(mean), static_cast<double>(50 * mu), 1e-9);

        sumTerm += 50 * sigma2 + 2500 * mu * mu;
        sumMean += 50 * mu;
        if (mixturePay.size() < total.size())
            mixturePay.resize(total.size(), 0.0L);
        for (size_t t = 0; t < total.size(); ++t)
            mixturePay[t] += total[t] / deals.size();
    }
    long double mean = 0, second = 0;
    for (size_t t = 0; t < mixturePay.size(); ++t) {
        mean += t * mixturePay[t];
        second += static_cast<long double>(t) * t * mixturePay[t];
    }
    const long double direct = second - mean * mean;
    const long double formula = sumTerm / deals.size() - (sumMean / deals.size()) * (sumMean / deals.size());
    EXPECT_NEAR(static_cast<double>(direct), static_cast<double>(formula), 1e-6 * static_cast<double>(direct));
}

// The whole game's spread is the same law over every deal: recomputed here
// from the best holds of all deals, through the public ranking, not the
// analysis' own sums by holds.
TEST(PlaySpread, TheWholeGameFollowsTheSameLaw)
{
    const std::vector<int32_t> pays{800, 50, 25, 8, 5, 4, 3, 2, 1};
    const analysis::GameTables& tables = analysis::gameTables(JACKS_OR_BETTER);
    const analysis::PricedSums priced(tables.sums, pays);
    const GameReturn r = analysis::computeReturn(priced, 2);

    long double term = 0, mean = 0, square = 0;
    int64_t deals = 0;
    std::array<int16_t, 5> d{};
    for (d[4] = 4; d[4] < 52; ++d[4])
        for (d[3] = 3; d[3] < d[4]; ++d[3])
            for (d[2] = 2; d[2] < d[3]; ++d[2])
                for (d[1] = 1; d[1] < d[2]; ++d[1])
                    for (d[0] = 0; d[0] < d[1]; ++d[0]) {
                        PayMoments m[32];
                        analysis::holdMoments(priced, d.data(), m);
                        const analysis::HoldValue best = analysis::rankHolds(priced, d)[0];
                        // rankHolds masks are in the order given, here ascending too.
                        const long double draws = static_cast<long double>(best.draws);
                        const long double mu = m[best.mask].pay / draws;
                        const long double x2 = m[best.mask].square / draws;
                        term += 50 * (x2 - mu * mu) + 2500 * mu * mu;
                        mean += 50 * mu;
                        square += x2;
                        ++deals;
                    }
    ASSERT_EQ(deals, 2598960);
    term /= deals;
    mean /= deals;
    square /= deals;
    EXPECT_NEAR(static_cast<double>(mean / 50), r.value.value(), 1e-12);
    EXPECT_NEAR(static_cast<double>(square - (mean / 50) * (mean / 50)), r.variance, 1e-9);
    EXPECT_NEAR(static_cast<double>(5 * std::sqrt(term - mean * mean)), r.playSd, 1e-7);
}

// A chosen table may pay 100,000 per coin on every row: the advisor's
// statistics take the plays it pays rather than refuse them as impossible.
TEST(PlayStatisticsAtChosenPays, TakeTheLargestPlayATableMayPay)
{
    analysis::PlayStatistics s;
    const std::vector<Category> hands(50, Category::RoyalFlush); // 49 small hands and the large one
    const int64_t most = 50 * 5 * kMaxPayPerCoin;
    EXPECT_NO_THROW(s.addPlay(250, most, 1e6, 2e6, hands));
    EXPECT_EQ(s.won(), most);
    EXPECT_EQ(analysis::PlayStatistics::fromText(s.toText()), s);
}

} // namespace

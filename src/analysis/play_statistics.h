#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "eval/category.h"

namespace analysis {

// What the advisor has seen of the player's plays: the credits bet and won,
// what the chosen holds and the best holds were expected to win, and how
// every hand ended. Plain numbers, so it can be kept as text between runs.
class PlayStatistics {
public:
    // One play. chosenExpected and bestExpected are expected wins of the whole
    // play (every hand), in credits; hands holds each hand's final category.
    // Throws std::invalid_argument for a negative bet or win, an expected win
    // that is negative or not a number, or a win or expected win larger than
    // the best pay of any game could give for the bet. The totals stop at the
    // largest number they can hold rather than wrap: plays, bet, won and the
    // hands counted at INT64_MAX, the expectations at the bet times that best
    // pay.
    void addPlay(int64_t bet, int64_t won, double chosenExpected, double bestExpected,
                 std::span<const Category> hands);
    void reset() { *this = PlayStatistics(); }
    // Adds another record's plays to these (the all-games total from each
    // game's own), with the same stops at the top as addPlay.
    void add(const PlayStatistics& other);

    int64_t plays() const { return m_plays; }
    int64_t bet() const { return m_bet; }
    int64_t won() const { return m_won; }
    double chosenExpected() const { return m_chosenExpected; }
    double bestExpected() const { return m_bestExpected; }
    // Hands that ended in a category (Category::None: no win), and all hands.
    int64_t count(Category category) const { return m_counts[static_cast<size_t>(category)]; }
    int64_t hands() const;

    // Won, the chosen holds' and the best holds' expectation, each per credit
    // bet; nothing before the first bet.
    std::optional<double> actualReturn() const { return perCreditBet(static_cast<double>(m_won)); }
    std::optional<double> chosenReturn() const { return perCreditBet(m_chosenExpected); }
    std::optional<double> perfectReturn() const { return perCreditBet(m_bestExpected); }

    // One line of "name:value" fields separated by '|' ("plays:2|bet:500|
    // won:430|chosen:489.5|best:491.25|none:81|Two Pair:19"), the categories by
    // their text ("none" for no win, categories never seen left out). fromText
    // reads it back exactly and gives nothing for any text it would not write:
    // also nothing for totals no play could reach (hands that add up past
    // INT64_MAX, a win or expectation beyond the best pay for the bet).
    std::string toText() const;
    static std::optional<PlayStatistics> fromText(std::string_view text);

    friend bool operator==(const PlayStatistics&, const PlayStatistics&) = default;

    // The best pay per credit bet any game's pay table may have: a written
    // one's, or the most a chosen table may pay (cashier/pay_variants.h).
    static int64_t bestPayPerCredit();

private:
    bool withinBestPay() const;
    std::optional<double> perCreditBet(double amount) const;

    int64_t m_plays = 0;
    int64_t m_bet = 0;
    int64_t m_won = 0;
    double m_chosenExpected = 0;
    double m_bestExpected = 0;
    std::array<int64_t, kCategoryCount> m_counts{};
};

} // namespace analysis

#include "analysis/play_statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "analysis/number_text.h"
#include "cards/games.h"
#include "cashier/cashier.h"
#include "cashier/pay_variants.h"

namespace analysis {

namespace {

constexpr std::string_view kNoWinKey = "none";
constexpr int64_t kMostCounted = std::numeric_limits<int64_t>::max();

// a + b for a, b >= 0, stopping at INT64_MAX.
int64_t saturatingAdd(int64_t a, int64_t b)
{
    return a > kMostCounted - b ? kMostCounted : a + b;
}

// The most a bet can win or be expected to win, in credits: exact where it
// fits in int64_t (every win is an integer), else the double nearest.
double mostWinnable(int64_t bet)
{
    return static_cast<double>(bet) * static_cast<double>(PlayStatistics::bestPayPerCredit());
}

bool winFitsBet(int64_t won, int64_t bet)
{
    const int64_t best = PlayStatistics::bestPayPerCredit();
    return bet > kMostCounted / best || won <= bet * best;
}

bool usableExpectation(double value)
{
    return std::isfinite(value) && value >= 0;
}

template <typename T>
void appendField(std::string& text, std::string_view key, T value)
{
    char digits[64];
    // Shortest text that reads back as the same number.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    if (!text.empty())
        text += '|';
    text += key;
    text += ':';
    text.append(digits, result.ptr);
}

} // namespace

void PlayStatistics::addPlay(int64_t bet, int64_t won, double chosenExpected, double bestExpected,
                             std::span<const Category> hands)
{
    if (bet < 0 || won < 0)
        throw std::invalid_argument("a play's bet and win cannot be negative");
    if (!usableExpectation(chosenExpected) || !usableExpectation(bestExpected))
        throw std::invalid_argument("a play's expected win must be a number, zero or more");
    if (!winFitsBet(won, bet))
        throw std::invalid_argument("a play's win is more than any game pays for its bet");
    // Expectations are sums of many pays with rounding, so a hair over the
    // exact best is still a real play.
    const double mostExpected = mostWinnable(bet) * (1 + 1e-9);
    if (chosenExpected > mostExpected || bestExpected > mostExpected)
        throw std::invalid_argument("a play's expected win is more than any game pays for its bet");
    for (Category category : hands)
        if (static_cast<size_t>(category) >= m_counts.size())
            throw std::invalid_argument("a hand's category is not one the game knows");
    m_plays = saturatingAdd(m_plays, 1);
    m_bet = saturatingAdd(m_bet, bet);
    m_won = std::min(saturatingAdd(m_won, won), m_bet > kMostCounted / bestPayPerCredit()
                                                     ? kMostCounted
                                                     : m_bet * bestPayPerCredit());
    // Kept within what the bet so far could return, so the text written is
    // always one fromText takes back.
    const double expectedCap = mostWinnable(m_bet);
    m_chosenExpected = std::min(m_chosenExpected + chosenExpected, expectedCap);
    m_bestExpected = std::min(m_bestExpected + bestExpected, expectedCap);
    // Hands are counted while their total fits.
    int64_t room = kMostCounted - this->hands();
    for (Category category : hands) {
        if (room == 0)
            break;
        ++m_counts[static_cast<size_t>(category)];
        --room;
    }
}

void PlayStatistics::add(const PlayStatistics& other)
{
    m_plays = saturatingAdd(m_plays, other.m_plays);
    m_bet = saturatingAdd(m_bet, other.m_bet);
    // Each record is within its own bet, so the sum is within the summed
    // bet unless that stopped at the top.
    m_won = std::min(saturatingAdd(m_won, other.m_won), m_bet > kMostCounted / bestPayPerCredit()
                                                            ? kMostCounted
                                                            : m_bet * bestPayPerCredit());
    const double expectedCap = mostWinnable(m_bet);
    m_chosenExpected = std::min(m_chosenExpected + other.m_chosenExpected, expectedCap);
    m_bestExpected = std::min(m_bestExpected + other.m_bestExpected, expectedCap);
    int64_t room = kMostCounted - hands();
    for (size_t c = 0; c < m_counts.size(); ++c) {
        const int64_t taken = std::min(room, other.m_counts[c]);
        m_counts[c] += taken;
        room -= taken;
    }
}

int64_t PlayStatistics::hands() const
{
    // The counts never add up past INT64_MAX (addPlay and fromText see to it).
    int64_t total = 0;
    for (int64_t count : m_counts)
        total = saturatingAdd(total, count);
    return total;
}

int64_t PlayStatistics::bestPayPerCredit()
{
    static const int64_t best = [] {
        // A player's own table may pay up to kMaxPayPerCoin on any row, and
        // the plays it pays are real plays: never refuse them.
        int64_t most = kMaxPayPerCoin;
        for (const GameInfo& game : allGames())
            for (const PayRow& row : payTable(game.id))
                most = std::max<int64_t>(most, row.perCredit);
        return most;
    }();
    return best;
}

bool PlayStatistics::withinBestPay() const
{
    return winFitsBet(m_won, m_bet) && m_chosenExpected <= mostWinnable(m_bet) &&
           m_bestExpected <= mostWinnable(m_bet);
}

std::optional<double> PlayStatistics::perCreditBet(double amount) const
{
    if (m_bet == 0)
        return std::nullopt;
    return amount / static_cast<double>(m_bet);
}

std::string PlayStatistics::toText() const
{
    std::string text;
    appendField(text, "plays", m_plays);
    appendField(text, "bet", m_bet);
    appendField(text, "won", m_won);
    appendField(text, "chosen", m_chosenExpected);
    appendField(text, "best", m_bestExpected);
    for (int i = 0; i < kCategoryCount; ++i) {
        if (m_counts[i] == 0)
            continue;
        const auto category = static_cast<Category>(i);
        appendField(text, category == Category::None ? kNoWinKey : categoryText(category), m_counts[i]);
    }
    return text;
}

std::optional<PlayStatistics> PlayStatistics::fromText(std::string_view text)
{
    PlayStatistics s;
    // Each field may appear once; the five totals must all be there.
    std::array<bool, 5> totalSeen{};
    std::array<bool, kCategoryCount> countSeen{};
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string_view field = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = field.find(':');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);

        constexpr std::array<std::string_view, 5> kTotals{"plays", "bet", "won", "chosen", "best"};
        const auto total = std::find(kTotals.begin(), kTotals.end(), key);
        if (total != kTotals.end()) {
            const size_t t = static_cast<size_t>(total - kTotals.begin());
            if (totalSeen[t])
                return std::nullopt;
            totalSeen[t] = true;
            bool ok = false;
            switch (t) {
            case 0: ok = parseNumber(value, s.m_plays) && s.m_plays >= 0; break;
            case 1: ok = parseNumber(value, s.m_bet) && s.m_bet >= 0; break;
            case 2: ok = parseNumber(value, s.m_won) && s.m_won >= 0; break;
            case 3: ok = parseNumber(value, s.m_chosenExpected) && usableExpectation(s.m_chosenExpected); break;
            case 4: ok = parseNumber(value, s.m_bestExpected) && usableExpectation(s.m_bestExpected); break;
            }
            if (!ok)
                return std::nullopt;
            continue;
        }
        const std::optional<Category> category =
            key == kNoWinKey ? std::optional(Category::None)
                             : (key.empty() ? std::nullopt : categoryFromText(key));
        if (!category)
            return std::nullopt;
        const auto c = static_cast<size_t>(*category);
        int64_t count = 0;
        if (countSeen[c] || !parseNumber(value, count) || count <= 0)
            return std::nullopt;
        countSeen[c] = true;
        // The hands counted so far plus these must still fit.
        if (s.hands() > kMostCounted - count)
            return std::nullopt;
        s.m_counts[c] = count;
    }
    for (bool seen : totalSeen)
        if (!seen)
            return std::nullopt;
    if (!s.withinBestPay())
        return std::nullopt;
    return s;
}

} // namespace analysis

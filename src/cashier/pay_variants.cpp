#include "cashier/pay_variants.h"

#include <charconv>
#include <initializer_list>
#include <map>

#include "cards/games.h"
#include "cashier/pay_table.h"

namespace {

PayVariant variant(std::string_view name, std::initializer_list<int32_t> pays)
{
    PayVariant v;
    v.name = name;
    for (int32_t pay : pays)
        v.perCoin[static_cast<size_t>(v.rows++)] = pay;
    return v;
}

// Published tables of each game, the game's rows in its own order. The first
// is always the written table, so a game nobody has chosen for pays as written
// (checked by the tests against payTable).
std::vector<PayVariant> variantsOf(int32_t gameId)
{
    switch (gameId) {
    case JACKS_OR_BETTER: // royal, straight flush, four, full house, flush, straight, three, two pair, jacks
        return {variant("9/6", {800, 50, 25, 9, 6, 4, 3, 2, 1}), variant("9/5", {800, 50, 25, 9, 5, 4, 3, 2, 1}),
                variant("8/6", {800, 50, 25, 8, 6, 4, 3, 2, 1}), variant("8/5", {800, 50, 25, 8, 5, 4, 3, 2, 1}),
                variant("7/5", {800, 50, 25, 7, 5, 4, 3, 2, 1}), variant("6/5", {800, 50, 25, 6, 5, 4, 3, 2, 1})};
    case TENS_OR_BETTER: // as Jacks or Better, tens or better last
        return {variant("20/5/5", {800, 50, 20, 5, 5, 4, 3, 2, 1}), variant("6/5", {800, 50, 25, 6, 5, 4, 3, 2, 1}),
                variant("5/5", {800, 50, 25, 5, 5, 4, 3, 2, 1})};
    case BONUS_POKER: // royal, straight flush, four aces, fours 2-4, fours 5-K, full house, flush, straight, three, two pair, jacks
        return {variant("8/5", {800, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}),
                variant("7/5", {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}),
                variant("6/5", {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1})};
    case DOUBLE_BONUS_POKER: // as Bonus Poker
        return {variant("10/7", {800, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}),
                variant("9/7", {800, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1}),
                variant("9/6", {800, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1}),
                variant("9/6/4", {800, 50, 160, 80, 50, 9, 6, 4, 3, 1, 1})};
    case JOKER_POKER: // natural royal, wild royal, five, straight flush, four, full house, flush, straight, three, two pair, kings
        return {variant("20/7, royal 940", {940, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}),
                variant("20/7", {800, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}),
                variant("18/7", {800, 100, 200, 50, 18, 7, 5, 3, 2, 1, 1}),
                variant("17/7", {800, 100, 200, 50, 17, 7, 5, 3, 2, 1, 1})};
    case DOUBLE_JOKER_POKER: // natural royal, wild royal, five, straight flush, four, full house, flush, straight, three, two pair
        return {variant("9/5/4", {800, 100, 50, 25, 9, 5, 4, 3, 2, 1}),
                variant("8/5/4", {800, 100, 50, 25, 8, 5, 4, 3, 2, 1}),
                variant("9/4/4", {800, 100, 50, 25, 9, 4, 4, 3, 2, 1})};
    case DEUCES_WILD: // natural royal, four deuces, wild royal, five, straight flush, four, full house, flush, straight, three
        return {variant("Full pay 800/200/25/15/9/5/3/2/2/1", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}),
                variant("25/16/10/4/4/3/2/1", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}),
                variant("25/15/9/4/4/3/2/1", {800, 200, 25, 15, 9, 4, 4, 3, 2, 1}),
                variant("25/15/9/4/3/2/2/1", {800, 200, 25, 15, 9, 4, 3, 2, 2, 1})};
    case DEUCES_AND_JOKER: // natural royal, five wild, four deuces, wild royal, five, straight flush, four, full house, flush, straight, three
        return {variant("Full pay 800/2000/25/12/9/6/3/3/3/2/1", {800, 2000, 25, 12, 9, 6, 3, 3, 3, 2, 1}),
                variant("Flush 2", {800, 2000, 25, 12, 9, 6, 3, 3, 2, 2, 1}),
                variant("Straight flush 5", {800, 2000, 25, 12, 9, 5, 3, 3, 3, 2, 1})};
    default: return {};
    }
}

} // namespace

std::span<const PayVariant> payVariants(int32_t gameId)
{
    // Built once per game on first use; never changed afterwards.
    static const std::map<int32_t, std::vector<PayVariant>> all = [] {
        std::map<int32_t, std::vector<PayVariant>> m;
        for (const GameInfo& game : allGames())
            m[game.id] = variantsOf(game.id);
        return m;
    }();
    const auto it = all.find(gameId);
    return it == all.end() ? std::span<const PayVariant>{} : std::span<const PayVariant>(it->second);
}

std::vector<int32_t> writtenPays(int32_t gameId)
{
    std::vector<int32_t> pays;
    for (const PayRow& row : payTable(gameId))
        pays.push_back(row.perCredit);
    return pays;
}

std::string payTableProblem(int32_t gameId, std::span<const int64_t> perCoin)
{
    const GameInfo* game = findGame(gameId);
    if (!game)
        return "no game has the id " + std::to_string(gameId);
    const size_t rows = payTable(gameId).size();
    if (perCoin.size() != rows)
        return std::string(game->name) + " takes " + std::to_string(rows) + " pays, one per row of its table, not " +
               std::to_string(perCoin.size());
    for (size_t r = 0; r < rows; ++r)
        if (perCoin[r] < 0 || perCoin[r] > kMaxPayPerCoin)
            return "the pay of " + std::string(categoryText(payTable(gameId)[r].category)) + " must be 0 to " +
                   std::to_string(kMaxPayPerCoin) + " per coin, not " + std::to_string(perCoin[r]);
    return {};
}

std::string payTableProblem(int32_t gameId, std::span<const int32_t> perCoin)
{
    const std::vector<int64_t> wide(perCoin.begin(), perCoin.end());
    return payTableProblem(gameId, wide);
}

ParsedPays parsePays(int32_t gameId, std::string_view text)
{
    ParsedPays out;
    const GameInfo* game = findGame(gameId);
    if (!game) {
        out.problem = "no game has the id " + std::to_string(gameId);
        return out;
    }
    const size_t rows = payTable(gameId).size();
    std::vector<int64_t> pays;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view word = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // Only digits: no sign, no spaces, no point. A number too long for
        // 64 bits is too large for a pay anyway.
        int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool digitsOnly = !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digitsOnly || (error != std::errc() && error != std::errc::result_out_of_range) ||
            end != word.data() + word.size()) {
            const bool negative = word.size() > 1 && word[0] == '-' &&
                                  word.find_first_not_of("0123456789", 1) == std::string_view::npos;
            out.problem = negative ? "pay " + std::to_string(pays.size() + 1) + " is negative (" + std::string(word) +
                                         "); pays are 0 to " + std::to_string(kMaxPayPerCoin) + " per coin"
                                   : "pay " + std::to_string(pays.size() + 1) + " (\"" + std::string(word) +
                                         "\") is not a whole number; give " + std::to_string(rows) +
                                         " whole numbers separated by commas";
            return out;
        }
        if (error == std::errc::result_out_of_range)
            value = kMaxPayPerCoin + 1; // reported below as too large
        pays.push_back(value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (pays.size() != rows) {
        out.problem = payTableProblem(gameId, pays);
        return out;
    }
    for (size_t r = 0; r < rows; ++r)
        if (pays[r] > kMaxPayPerCoin) {
            out.problem = "the pay of " + std::string(categoryText(payTable(gameId)[r].category)) + " (pay " +
                          std::to_string(r + 1) + ") must be at most " + std::to_string(kMaxPayPerCoin) + " per coin";
            return out;
        }
    out.pays.assign(pays.begin(), pays.end());
    return out;
}

std::string payText(std::span<const int32_t> pays, std::string_view separator)
{
    std::string text;
    for (const int32_t pay : pays) {
        if (!text.empty())
            text += separator;
        text += std::to_string(pay);
    }
    return text;
}

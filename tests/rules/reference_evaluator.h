#pragma once
// A slow reference for the evaluators, written from the rules of poker rather
// than from the evaluators' tests: count the values, look for a run and a
// suit, and take the best category the hand shows. Wild cards are tried as
// every value; see bestWithWilds for why their suit needs no search.
#include <algorithm>
#include <array>
#include <vector>

#include "cards/game_state.h"
#include "cards/games.h"
#include "eval/category.h"

namespace reference {

struct Card {
    int value; // 1..13
    int suit;  // 1..4; 0 for a wild card that joins no flush
};

// What five cards show, each pattern judged on its own. Duplicates are
// allowed: a wild card may copy a card of the hand (five of a kind).
struct Shape {
    bool flush = false, straight = false, royalRun = false;
    int most = 0;     // the largest number of cards of one value
    int pairs = 0;    // values held at least twice
    int quad = 0;     // the value held four or more times
    int highPair = 0; // the highest value held at least twice, ace as 14
};

inline Shape shapeOf(const std::array<Card, 5>& cards)
{
    Shape s;
    std::array<int, 14> count{};
    for (const Card& c : cards)
        ++count[c.value];
    int distinct = 0, low = 14, high = 0;
    for (int v = 1; v <= 13; ++v) {
        if (count[v] == 0)
            continue;
        ++distinct;
        low = std::min(low, v);
        high = std::max(high, v);
        s.most = std::max(s.most, count[v]);
        if (count[v] >= 2) {
            ++s.pairs;
            s.highPair = std::max(s.highPair, v == 1 ? 14 : v);
        }
        if (count[v] >= 4)
            s.quad = v;
    }
    s.flush = cards[0].suit != 0;
    for (const Card& c : cards)
        s.flush = s.flush && c.suit == cards[0].suit;
    s.royalRun = distinct == 5 && count[1] && count[10] && count[11] && count[12] && count[13];
    s.straight = distinct == 5 && (high - low == 4 || s.royalRun);
    return s;
}

// The category of five natural cards in a game without wild cards.
inline Category naturalGame(const Shape& s, int32_t game)
{
    const bool tens = game == TENS_OR_BETTER;
    const bool bonus = game == BONUS_POKER || game == DOUBLE_BONUS_POKER;
    if (s.straight && s.flush)
        return s.royalRun ? Category::RoyalFlush : Category::StraightFlush;
    if (s.most == 4) {
        if (!bonus)
            return Category::FourOfAKind;
        return s.quad == 1 ? Category::FourAces : s.quad <= 4 ? Category::FourOfAKind234 : Category::FourOfAKind5toK;
    }
    if (s.most == 3 && s.pairs == 2)
        return Category::FullHouse;
    if (s.flush)
        return Category::Flush;
    if (s.straight)
        return Category::Straight;
    if (s.most == 3)
        return Category::ThreeOfAKind;
    if (s.pairs == 2)
        return Category::TwoPair;
    if (s.highPair >= (tens ? 10 : 11))
        return tens ? Category::TensOrBetter : Category::JacksOrBetter;
    return Category::None;
}

// Categories of the wild games from worst to best; the hand is the best
// one it shows.
inline constexpr std::array<Category, 11> kWildRanking{
    Category::None,         Category::KingsOrBetter, Category::TwoPair,       Category::ThreeOfAKind,
    Category::Straight,     Category::Flush,         Category::FullHouse,     Category::FourOfAKind,
    Category::StraightFlush, Category::FiveOfAKind,  Category::WildRoyalFlush,
};

inline int wildRank(const Shape& s, bool anyWild)
{
    if (s.straight && s.flush && s.royalRun)
        return anyWild ? 10 : 11; // 11: the natural royal, above everything
    if (s.most == 5)
        return 9;
    if (s.straight && s.flush)
        return 8;
    if (s.most == 4)
        return 7;
    if (s.most == 3 && s.pairs == 2)
        return 6;
    if (s.flush)
        return 5;
    if (s.straight)
        return 4;
    if (s.most == 3)
        return 3;
    if (s.pairs == 2)
        return 2;
    if (s.highPair >= 13)
        return 1;
    return 0;
}

inline bool isWildCard(int32_t game, int16_t index)
{
    const bool deuces = game == DEUCES_WILD || game == DEUCES_AND_JOKER;
    return index >= kFirstJoker || (deuces && index >= kFirstDeuce);
}

// The best category of a hand of a wild game, trying every value for every
// wild card. Suits need no search: a wild card's suit matters only for a
// flush, and giving every wild card the suit that the natural cards share
// (when they share one) can only add categories, never remove one.
inline Category bestWithWilds(const Deck& deck, int32_t game, const int16_t* hand)
{
    std::vector<Card> natural;
    int wilds = 0, deuces = 0;
    for (int i = 0; i < 5; ++i) {
        if (isWildCard(game, hand[i])) {
            ++wilds;
            deuces += hand[i] >= kFirstDeuce && hand[i] < kFirstJoker;
        } else {
            natural.push_back({deck[hand[i]].getValue(), deck[hand[i]].getSuit()});
        }
    }
    if (wilds == 5)
        return Category::FiveWild;
    if (deuces == 4)
        return Category::FourDeuces; // above everything four deuces and one more card can make

    int sharedSuit = natural[0].suit;
    for (const Card& c : natural)
        if (c.suit != sharedSuit)
            sharedSuit = 0;

    int best = 0;
    std::array<Card, 5> cards;
    std::copy(natural.begin(), natural.end(), cards.begin());
    // Every multiset of values for the wild cards (their order does not matter).
    auto tryFrom = [&](auto&& self, int slot, int lowest) -> void {
        if (slot == 5) {
            best = std::max(best, wildRank(shapeOf(cards), wilds > 0));
            return;
        }
        for (int v = lowest; v <= 13; ++v) {
            cards[slot] = {v, sharedSuit};
            self(self, slot + 1, v);
        }
    };
    tryFrom(tryFrom, static_cast<int>(natural.size()), 1);

    Category c = best == 11 ? Category::NaturalRoyalFlush : kWildRanking[best];
    // What each game does not pay.
    if ((game == DEUCES_WILD || game == DEUCES_AND_JOKER) && (c == Category::TwoPair || c == Category::KingsOrBetter))
        c = Category::None;
    if (game == DOUBLE_JOKER_POKER && c == Category::KingsOrBetter)
        c = Category::None;
    return c;
}

} // namespace reference

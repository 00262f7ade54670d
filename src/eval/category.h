#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The vocabulary of hand categories. The text is what everything else keys
// on (the cashier's rows, the captions, the result banners' file names);
// the enum is the fast internal form of the same thing.
enum class Category : uint8_t {
    None = 0, // no win: the empty text
    RoyalFlush,
    NaturalRoyalFlush,
    FiveWild,
    FourDeuces,
    WildRoyalFlush,
    FiveOfAKind,
    StraightFlush,
    FourAces,
    FourOfAKind234,
    FourOfAKind5toK,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    KingsOrBetter,
    JacksOrBetter,
    TensOrBetter,
    WildStraightFlush, // known to the results display only; no evaluator names it
};
constexpr int kCategoryCount = 21;

// "Full House" for Category::FullHouse, "" for Category::None.
std::string_view categoryText(Category c);
// Exact, case-sensitive; "" gives Category::None; an unknown text nothing.
std::optional<Category> categoryFromText(std::string_view text);

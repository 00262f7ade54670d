/*
 * Maps each Category to its display text and back through one table indexed by the enum's value.
 */
#include "eval/category.h"

#include <array>

namespace {
// Entry i is the text of the Category with value i, so the order must follow the enum; None is the
// empty text.
constexpr std::array<std::string_view, kCategoryCount> kTexts{
    "",
    "Royal Flush",
    "Natural Royal Flush",
    "Five Wild",
    "Four Deuces",
    "Wild Royal Flush",
    "Five of a Kind",
    "Straight Flush",
    "Four Aces",
    "Four of a Kind - 2,3,4",
    "Four of a Kind - 5 to K",
    "Four of a Kind",
    "Full House",
    "Flush",
    "Straight",
    "Three of a Kind",
    "Two Pair",
    "Kings or Better",
    "Jacks or Better",
    "Tens or Better",
    "Wild Straight Flush",
};
} // namespace

std::string_view categoryText(Category c)
{
    const auto i = static_cast<size_t>(c);
    return i < kTexts.size() ? kTexts[i] : std::string_view{};
}

std::optional<Category> categoryFromText(std::string_view text)
{
    // This is a linear search, and the first match wins.
    for (size_t i = 0; i < kTexts.size(); ++i)
        if (kTexts[i] == text)
            return static_cast<Category>(i);
    return std::nullopt;
}

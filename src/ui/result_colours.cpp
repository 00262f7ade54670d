/*
 * Maps a small hand's result category to its caption colour by looking up the exact text in a
 * fixed table of twenty names with RGB values.
 */
#include "ui/result_colours.h"

#include <array>

namespace {
struct ResultColour {
    std::string_view category;
    QRgb colour;
};

// Searched in this order; the first match decides.
constexpr std::array<ResultColour, 20> kColours{{
    {"Royal Flush", qRgb(255, 0, 255)},
    {"Straight Flush", qRgb(0, 192, 0)},
    {"Flush", qRgb(255, 0, 0)},
    {"Straight", qRgb(255, 255, 128)},
    {"Four of a Kind", qRgb(0, 255, 255)},
    {"Full House", qRgb(0, 255, 255)},
    {"Three of a Kind", qRgb(128, 255, 128)},
    {"Two Pair", qRgb(255, 255, 0)},
    {"Jacks or Better", qRgb(255, 255, 255)},
    {"Natural Royal Flush", qRgb(255, 0, 0)},
    {"Wild Royal Flush", qRgb(255, 224, 192)},
    {"Wild Straight Flush", qRgb(128, 255, 128)},
    {"Five Wild", qRgb(255, 224, 192)},
    {"Five of a Kind", qRgb(192, 192, 255)},
    {"Four Aces", qRgb(224, 224, 224)},
    {"Four Deuces", qRgb(255, 0, 255)},
    {"Four of a Kind - 2,3,4", qRgb(255, 128, 0)},
    {"Four of a Kind - 5 to K", qRgb(0, 192, 0)},
    {"Kings or Better", qRgb(255, 255, 255)},
    {"Tens or Better", qRgb(255, 255, 255)},
}};
} // namespace

// A linear scan with whole-string equality: "Flush" matches only its own row, never "Straight
// Flush" or "Royal Flush". A miss returns nothing.
std::optional<QColor> resultColour(std::string_view category)
{
    for (const ResultColour& row : kColours)
        if (row.category == category)
            return QColor::fromRgb(row.colour);
    return std::nullopt;
}

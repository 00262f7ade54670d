#pragma once
#include <cstdint>
#include <span>

#include "eval/category.h"

struct PayRow {
    Category category;
    int16_t perCredit; // the pay is this times the bet
};

// A game's written pay table, rows from the best category down (the order a
// pay-table picture lists them); empty for an id that is no game.
std::span<const PayRow> payTable(int32_t gameId);

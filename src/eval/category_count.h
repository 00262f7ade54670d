#pragma once
#include <array>
#include <cstdint>

#include "cards/game_state.h"
#include "eval/category.h"

// How many of the five-card hands of the selected game's deck (every
// combination of deck indices 0..lastCardIndex) fall into each category, as
// the evaluator front names them. Indexed by Category; Category::None holds
// the hands that win nothing.
using CategoryCounts = std::array<uint64_t, kCategoryCount>;

CategoryCounts countAllHands(const GameState& state);

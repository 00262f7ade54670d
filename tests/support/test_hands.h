#pragma once
// Hands written as text for the tests: "15j 1s 13s 12s 11s", read for the
// game selected in the given state.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "cards/game_state.h"
#include "cards/hand_text.h"

using Hand5 = std::array<int16_t, 5>;

inline Hand5 handOf(const GameState& state, std::string_view text)
{
    const ParsedHand parsed = parseHandLine(state, text);
    EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
    return parsed.cards;
}

inline GameState stateFor(int32_t game)
{
    GameState state;
    EXPECT_TRUE(state.selectGame(game));
    return state;
}

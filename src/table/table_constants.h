#pragma once
#include <cstdint>

// The table's size and price, written once for the rules and the window.
constexpr int kSmallHands = 49;
constexpr int16_t kBetPerHand = 5;
constexpr int32_t kPlayCost = 250; // five credits on each of fifty hands

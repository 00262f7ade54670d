// The monkey at the table, seeded. VANTORO_MONKEY_SEED and
// VANTORO_MONKEY_ACTIONS override the seed and the number of actions; a
// failure names its seed and the actions that led to it, and
// VANTORO_MONKEY_TRACE=1 prints every action with the table's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "monkey.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kDefaultActions = 2500; // several times slower under a sanitizer
#else
constexpr int kDefaultActions = 4000;
#endif

uint64_t fromEnvironment(const char* name, uint64_t fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        return fallback;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    return *end == '\0' ? n : fallback;
}

TEST(Monkey, ThousandsOfRandomActionsBreakNoRule)
{
    const uint64_t seed = fromEnvironment("VANTORO_MONKEY_SEED", 20261213);
    const int actions = int(fromEnvironment("VANTORO_MONKEY_ACTIONS", kDefaultActions));
    Monkey monkey(seed, actions);
    const bool ok = monkey.run();
    std::cout << "[monkey] seed " << seed << ": " << monkey.actionsDone() << " actions, " << monkey.bets()
              << " bets, " << monkey.draws() << " draws, " << monkey.refusals() << " refused bets, " << monkey.resets() << " accepted resets, " << monkey.restarts() << " restarts\n";
    EXPECT_TRUE(ok) << monkey.failure();
}

} // namespace

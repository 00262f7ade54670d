#pragma once
#include <functional>

// How waitUntil turns Qt's event loop while pred() does not hold yet.
enum class WaitPace {
    // Rests a millisecond between turns: what pred() waits for may be a
    // worker thread, which needs the core.
    Resting,
    // Turns the loop without rest: for a caller whose pred() only waits on
    // this thread's events and who must not add a rest to what it times
    // (bench/) or to thousands of waits (the monkey).
    Busy,
};

// Processes Qt's events until pred() holds; false when timeoutMs passed first.
// Only a bound on a hang, never a measure of speed.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000, WaitPace pace = WaitPace::Resting);

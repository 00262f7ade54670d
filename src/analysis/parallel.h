#pragma once
#include <algorithm>
#include <thread>
#include <vector>

namespace analysis {

// Runs work(t) for t = 0 .. threads - 1, t = 0 on the calling thread, and
// returns when all have finished. The work shares its input read-only and
// writes only what it owns.
template <class Work>
void onThreads(int threads, Work&& work)
{
    threads = std::clamp(threads, 1, 16);
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back([&work, t] { work(t); });
    work(0);
}

} // namespace analysis

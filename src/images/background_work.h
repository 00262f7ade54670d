#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few worker threads that run queued jobs in order, started when the first
// job comes. Destruction runs what is still queued and joins the threads, so
// nothing a job uses may go before this object.
class BackgroundWork {
public:
    explicit BackgroundWork(unsigned threads);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void add(std::function<void()> job);

    // Every core but one (at least one thread): for work that runs while the
    // window, on the remaining core, goes on.
    static unsigned allButOneCore()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores > 1 ? cores - 1 : 1;
    }

private:
    void serve();

    const unsigned m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Runs jobs one at a time on a worker thread of its own, so the caller goes
// on at once. Each job carries everything it needs (for a sound, the file to
// play); nothing is handed over through shared members.
//
// At most one job waits behind the running one. A newer request replaces the
// waiting one rather than queueing behind it: a burst of events while a sound
// plays ends with the latest sound, not with a backlog that plays on long
// after the events that asked for it.
class AsyncCaller {
public:
    using Job = std::function<void()>;

    AsyncCaller();
    ~AsyncCaller(); // stopCalls()

    AsyncCaller(const AsyncCaller&) = delete;
    AsyncCaller& operator=(const AsyncCaller&) = delete;

    // Hands the job to the worker and returns without waiting. Returns false
    // (and drops the job) once stopCalls has begun.
    bool callAsync(Job job);

    // True while a job runs or waits.
    bool isBusy() const;

    // Drops the waiting job, lets the running one end, and ends the worker.
    // Later calls are refused. Safe to call more than once.
    void stopCalls();

    // Blocks until no job runs or waits, or until stopCalls has begun.
    void waitUntilIdle();

private:
    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // a job arrived, or stop
    std::condition_variable m_settled; // a job ended, or stop
    std::optional<Job> m_waiting;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_worker; // last: starts once the members above exist
};

#include "sound/async_caller.h"

#include <cstdio>
#include <exception>

AsyncCaller::AsyncCaller() : m_worker([this] { work(); }) {}

AsyncCaller::~AsyncCaller()
{
    stopCalls();
}

bool AsyncCaller::callAsync(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        m_waiting = std::move(job); // replaces a request that has not started
    }
    m_wake.notify_one();
    return true;
}

bool AsyncCaller::isBusy() const
{
    std::lock_guard lock(m_mutex);
    return m_running || m_waiting.has_value();
}

void AsyncCaller::stopCalls()
{
    std::optional<Job> dropped; // destroyed outside the lock
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_waiting);
    }
    m_wake.notify_one();
    m_settled.notify_all();
    // A job that stops its own caller cannot wait for itself; the destructor
    // of the owner joins later from another thread.
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

void AsyncCaller::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_settled.wait(lock, [this] { return m_stopping || (!m_running && !m_waiting); });
}

void AsyncCaller::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting.has_value(); });
        if (m_stopping)
            return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_running = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            // Nobody waits for the job's result; keep the worker alive.
            std::fprintf(stderr, "vantoro: background call failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "vantoro: background call failed\n");
        }
        job = nullptr; // release what it holds before reporting idle
        lock.lock();
        m_running = false;
        m_settled.notify_all();
    }
}

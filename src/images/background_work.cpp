/*
 * Runs queued jobs on up to m_most worker threads. add() queues a job under the mutex and starts
 * another thread while fewer than m_most exist. Each thread takes jobs from the front of the
 * queue. The destructor sets m_stopping, wakes every thread and joins them.
 */
#include "images/background_work.h"

BackgroundWork::BackgroundWork(unsigned threads) : m_most(threads) {}

BackgroundWork::~BackgroundWork()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void BackgroundWork::add(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_threads.size() < m_most)
            m_threads.emplace_back([this] { serve(); });
    }
    m_wake.notify_one();
}

void BackgroundWork::serve()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            // A stopping thread still drains the queue and returns only once the queue is empty.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return; // stopping, and nothing left to run
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The job runs outside the lock, so other threads can take jobs meanwhile.
        job();
    }
}

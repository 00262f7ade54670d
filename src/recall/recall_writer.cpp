/*
 * Encodes each play on the caller's thread and stores it under its slot's key, either at once or
 * on the writer's own thread in queue order. keep() queues a line, and run() takes one line at a
 * time, writing it with the mutex released. waitUntilWritten() blocks until the queue is empty and
 * no write is under way. The destructor lets run() drain the queue before joining.
 */
#include "recall/recall_writer.h"

#include "recall/recall_store.h"

RecallWriter::RecallWriter(ISettingsStore& store, bool background, Done done)
    : m_store(store), m_done(std::move(done))
{
    if (background)
        m_thread = std::thread([this] { run(); });
}

RecallWriter::~RecallWriter()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void RecallWriter::keep(const RecallPlay& play)
{
    Line line{play.sequence, encodeRecallPlay(play)};
    // Without a thread the write happens here, and m_done is called before keep returns.
    if (!m_thread.joinable()) {
        write(line);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(line));
    }
    m_wake.notify_one();
}

void RecallWriter::waitUntilWritten()
{
    std::unique_lock lock(m_mutex);
    // m_busy counts a line already taken off the queue but still being written, so an empty queue
    // alone is not enough.
    m_written.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void RecallWriter::write(const Line& line)
{
    const bool written = m_store.write(recall_keys::kApp, recall_keys::kSection,
                                       recallKey(int(line.sequence % kRecallPlays)), line.text);
    if (m_done)
        m_done(line.sequence, written, written ? std::string() : m_store.lastError());
}

void RecallWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // When woken to stop with lines still queued, the loop writes them first and ends only
        // with an empty queue.
        if (m_queue.empty())
            return; // stopping, and everything is written
        const Line line = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Unlocked during the slow write so that keep() can queue lines meanwhile.
        lock.unlock();
        write(line);
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_written.notify_all();
    }
}

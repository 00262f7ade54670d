#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "recall/recall_record.h"
#include "settings/settings_store.h"

// Keeps each finished play in the store. A file store's write flushes the file
// and its folder to disk, about 10 ms on a plain disk: far too long for the
// table's thread in the middle of a draw. So the play is encoded at once (tens
// of microseconds) and the finished line is written by a thread of the
// writer's own, in the order the plays were made. The store must then be safe
// to use from two threads (IniSettingsStore locks each read and write as one
// step, so the advisor's writes on the table's thread never lose a play's
// line, nor the other way round); a store that is not (the tests' memory
// store) is written in keep() itself.
class RecallWriter {
public:
    // Told, on the writer's thread (or in keep()), of every play written or not.
    using Done = std::function<void(uint32_t sequence, bool written, const std::string& error)>;

    RecallWriter(ISettingsStore& store, bool background, Done done);
    // Writes everything still queued, then ends its thread: a table closed
    // right after a draw still keeps that draw.
    ~RecallWriter();
    RecallWriter(const RecallWriter&) = delete;
    RecallWriter& operator=(const RecallWriter&) = delete;

    void keep(const RecallPlay& play);
    // Until every play handed in so far is written (or failed).
    void waitUntilWritten();

private:
    struct Line {
        uint32_t sequence = 0;
        std::string text;
    };
    void write(const Line& line);
    void run();

    ISettingsStore& m_store;
    Done m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;    // a line queued, or the end
    std::condition_variable m_written; // the queue emptied
    std::deque<Line> m_queue;
    bool m_busy = false; // the thread is writing a line it took off the queue
    bool m_stopping = false;
    std::thread m_thread; // last: started once everything above is ready
};

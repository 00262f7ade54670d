#include "sound/async_caller.h"

#include "gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records which jobs ran, in order, and lets the test hold the first one.
class Jobs {
public:
    AsyncCaller::Job named(std::string name)
    {
        return [this, name] {
            {
                std::lock_guard lock(m_mutex);
                m_ran.push_back(name);
                m_threads.push_back(std::this_thread::get_id());
            }
            m_started.notify_all();
            gate.waitOpen();
        };
    }
    void waitStarted(size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_started.wait(lock, [&] { return m_ran.size() >= count; });
    }
    std::vector<std::string> ran()
    {
        std::lock_guard lock(m_mutex);
        return m_ran;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

    Gate gate;

private:
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::vector<std::string> m_ran;
    std::vector<std::thread::id> m_threads;
};

TEST(AsyncCaller, RunsJobOnItsWorkerWithoutMakingTheCallerWait)
{
    Jobs jobs;
    AsyncCaller caller;
    jobs.gate.close();
    EXPECT_FALSE(caller.isBusy());
    // The job cannot end until the gate opens, so returning here proves the
    // caller did not wait for it.
    ASSERT_TRUE(caller.callAsync(jobs.named("a")));
    jobs.waitStarted(1);
    EXPECT_TRUE(caller.isBusy());
    jobs.gate.open();
    caller.waitUntilIdle();
    EXPECT_FALSE(caller.isBusy());
    ASSERT_EQ(jobs.threads().size(), 1u);
    EXPECT_NE(jobs.threads()[0], std::this_thread::get_id());
}

TEST(AsyncCaller, KeepsOneWaitingJobAndANewerOneReplacesIt)
{
    Jobs jobs;
    AsyncCaller caller;
    jobs.gate.close();
    caller.callAsync(jobs.named("playing"));
    jobs.waitStarted(1);
    for (int i = 1; i <= 50; ++i)
        caller.callAsync(jobs.named("request " + std::to_string(i)));
    jobs.gate.open();
    caller.waitUntilIdle();
    EXPECT_EQ(jobs.ran(), (std::vector<std::string>{"playing", "request 50"}));
}

TEST(AsyncCaller, StopDropsTheWaitingJobLetsTheRunningOneEndAndRefusesMore)
{
    Jobs jobs;
    AsyncCaller caller;
    jobs.gate.close();
    caller.callAsync(jobs.named("playing"));
    jobs.waitStarted(1);
    // Keep offering a waiting job until the caller refuses it: from then on it
    // is stopping, and only then may the running job end.
    std::thread opener([&] {
        while (caller.callAsync(jobs.named("waiting")))
            std::this_thread::yield();
        jobs.gate.open();
    });
    caller.stopCalls(); // returns once the running job has ended and the worker is joined
    opener.join();
    EXPECT_EQ(jobs.ran(), (std::vector<std::string>{"playing"}));
    EXPECT_FALSE(caller.isBusy());
    EXPECT_FALSE(caller.callAsync(jobs.named("late")));
    caller.stopCalls(); // a second stop is harmless
    caller.waitUntilIdle();
    EXPECT_EQ(jobs.ran().size(), 1u);
}

TEST(AsyncCaller, DestructorWithAJobRunningEndsCleanly)
{
    Jobs jobs;
    jobs.gate.close();
    std::thread opener;
    {
        AsyncCaller caller;
        caller.callAsync(jobs.named("playing"));
        jobs.waitStarted(1);
        caller.callAsync(jobs.named("waiting"));
        opener = std::thread([&] { jobs.gate.open(); });
    } // joins the worker
    opener.join();
    EXPECT_EQ(jobs.ran().front(), "playing");
}

TEST(AsyncCaller, AFailingJobLeavesTheWorkerRunning)
{
    AsyncCaller caller;
    std::atomic<int> ran{0};
    caller.callAsync([] { throw std::runtime_error("test failure"); });
    caller.waitUntilIdle();
    caller.callAsync([&] { ++ran; });
    caller.waitUntilIdle();
    EXPECT_EQ(ran, 1);
}

} // namespace

/*
 * Runs a reveal on one single-shot timer. start() resets the counter and fires at 0 ms. Each
 * timeout either runs the next step and rearms the timer with the current pause, or, after the
 * last step, clears running and calls done.
 */
#include "model/reveal_driver.h"

#include <algorithm>

RevealDriver::RevealDriver(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RevealDriver::next);
}

void RevealDriver::start(int count, std::function<int()> pause, std::function<void(int)> step,
                         std::function<void()> done)
{
    m_next = 0;
    m_count = count;
    m_pause = std::move(pause);
    m_step = std::move(step);
    m_done = std::move(done);
    m_running = true;
    // A start() while running replaces the callbacks and begins again at step 0; with a count of
    // 0, done runs on the first timeout with no step.
    m_timer.start(0);
}

void RevealDriver::stop()
{
    m_timer.stop();
    m_running = false;
}

void RevealDriver::next()
{
    if (m_next == m_count) {
        m_running = false;
        if (m_done)
            m_done();
        return;
    }
    m_step(m_next++);
    // The pause is asked after each step, so a speed change applies to the next wait; a negative
    // pause counts as 0.
    m_timer.start(std::max(0, m_pause()));
}

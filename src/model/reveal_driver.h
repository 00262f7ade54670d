#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// Runs the steps of a reveal one by one with a pause after each, on timers, so
// the window keeps repainting in between. A pause of 0 goes on as soon as the
// event loop has drawn what changed.
class RevealDriver : public QObject {
    Q_OBJECT
public:
    explicit RevealDriver(QObject* parent = nullptr);

    // Calls step(0) .. step(count - 1), each followed by a pause of pause()
    // milliseconds (asked before each pause), then done().
    void start(int count, std::function<int()> pause, std::function<void(int)> step,
               std::function<void()> done);
    void stop();
    bool running() const { return m_running; }

private:
    void next();

    QTimer m_timer;
    int m_next = 0;
    int m_count = 0;
    bool m_running = false;
    std::function<int()> m_pause;
    std::function<void(int)> m_step;
    std::function<void()> m_done;
};

#pragma once
#include <QObject>
#include <functional>
#include <future>
#include <memory>

// Tells the window's thread when work on a worker thread is done: ready() is
// emitted through the event loop once a watched future is ready, so nothing
// has to poll. A waiting thread per watched future does the waiting; once
// this object is gone, whatever it watched is no longer told.
class BackgroundReady : public QObject {
    Q_OBJECT
public:
    explicit BackgroundReady(QObject* parent = nullptr);
    ~BackgroundReady() override;

    template <typename T>
    void watch(std::shared_future<T> future)
    {
        watchUntil([future] { future.wait(); });
    }

signals:
    void ready();

private:
    void watchUntil(std::function<void()> wait);

    struct Link;
    std::shared_ptr<Link> m_link;
};

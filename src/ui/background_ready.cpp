#include "ui/background_ready.h"

#include <mutex>
#include <thread>

// What a waiting thread shares with the object it tells: cleared when the
// object goes, under the lock a post is made with, so no post can reach a
// destroyed object (posts already queued go with it).
struct BackgroundReady::Link {
    std::mutex mutex;
    BackgroundReady* target = nullptr;
};

BackgroundReady::BackgroundReady(QObject* parent) : QObject(parent), m_link(std::make_shared<Link>())
{
    m_link->target = this;
}

BackgroundReady::~BackgroundReady()
{
    const std::lock_guard<std::mutex> lock(m_link->mutex);
    m_link->target = nullptr;
}

void BackgroundReady::watchUntil(std::function<void()> wait)
{
    std::thread([link = m_link, wait = std::move(wait)] {
        wait();
        const std::lock_guard<std::mutex> lock(link->mutex);
        if (link->target)
            QMetaObject::invokeMethod(link->target, &BackgroundReady::ready, Qt::QueuedConnection);
    }).detach();
}

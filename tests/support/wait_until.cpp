/*
 * Polls pred(), turning Qt's event loop for up to 5 ms each time, until pred() holds or timeoutMs
 * passes; Resting also sleeps 1 ms per turn.
 */
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

bool waitUntil(const std::function<bool()>& pred, int timeoutMs, WaitPace pace)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (pace == WaitPace::Resting)
            QTest::qSleep(1);
    }
    return true;
}

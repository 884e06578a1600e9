#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest stretch without a turn of the event loop while it runs.
class LoopWatch
{
public:
    LoopWatch()
    {
        m_tick.setInterval(20);
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_worst = std::max(m_worst, m_clock.restart()); });
        m_clock.start();
        m_tick.start();
    }
    qint64 worstGap() const { return m_worst; }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

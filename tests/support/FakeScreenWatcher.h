#pragma once

#include "platform/ScreenWatcher.h"

#include <QVector>

// A watcher the test drives: it reports what the test says changed, and records what
// the code under test told it.
class FakeScreenWatcher : public ScreenWatcher
{
    Q_OBJECT
public:
    explicit FakeScreenWatcher(bool eventDriven = true, QObject *parent = nullptr)
        : ScreenWatcher(parent), m_eventDriven(eventDriven)
    {
    }

    bool isEventDriven() const override { return m_eventDriven; }
    void setAreaOfInterest(const QRect &area) override { m_areas.append(area); }
    void setActive(bool active) override { m_active = active; }

    // Reports a change the way the real watcher does, if it is listening.
    void pointerMoved()
    {
        if (m_active)
            emit changed(true);
    }
    void pixelsChanged()
    {
        if (m_active)
            emit changed(false);
    }

    bool isActive() const { return m_active; }
    // Every area of interest set, oldest first.
    const QVector<QRect> &areas() const { return m_areas; }

private:
    bool m_eventDriven;
    bool m_active = false;
    QVector<QRect> m_areas;
};

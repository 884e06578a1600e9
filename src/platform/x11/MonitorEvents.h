#pragma once

#include <QtGlobal>

struct xcb_connection_t;

// The events of a connection that say the monitors may have changed: RandR's, and the root
// window's configure notice, which is all that a monitor set by RandR 1.5
// (xrandr --setmonitor) sends.
class MonitorEvents
{
public:
    // Asks the server for them on root.
    void select(xcb_connection_t *conn, quint32 root);
    bool hasRandr() const { return m_hasRandr; }
    bool isMonitorChange(int responseType) const;

private:
    bool m_hasRandr = false;
    quint8 m_randrEventBase = 0;
};

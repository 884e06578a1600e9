#pragma once

#include "MonitorEvents.h"
#include "platform/DisplayProfiles.h"

#include <QElapsedTimer>
#include <QRect>
#include <QVector>

class QSocketNotifier;
struct xcb_connection_t;

// The display profiles colour managers publish on X: the root window's _ICC_PROFILE
// belongs to the first monitor and _ICC_PROFILE_n to monitor n + 1, counted as Xinerama
// counts its screens, which is the order RandR lists its monitors in.
// The bytes are taken as they are, whatever the property's type.
//
// The properties are read once and again only when the server reports a change of one of
// them (PropertyNotify on the root window) or of the monitors; the monitors are also taken
// again every few seconds, as XcbScreenReader does. Events are read by the event loop of the
// thread that made the object, over a connection of its own.
class XcbDisplayProfiles : public DisplayProfiles
{
    Q_OBJECT
public:
    // displayName empty: the DISPLAY of the environment.
    explicit XcbDisplayProfiles(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~XcbDisplayProfiles() override;

    bool isConnected() const;
    QByteArray profileAt(QPoint devicePoint) override;

    // The name of the property that holds the profile of monitor index (0 is the first).
    static QByteArray propertyName(int index);

private:
    void readEvents();
    // Takes the events already in the connection's queue; true when one of them matters.
    bool takeQueuedEvents();
    bool absorb(const void *event);
    void loadMonitors();
    void loadProfiles();

    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    MonitorEvents m_monitorEvents;

    // In RandR's order, empty ones too, so that an index is RandR's.
    QVector<QRect> m_monitors;
    bool m_monitorsStale = true;
    QElapsedTimer m_monitorsAge;
    // The property of each monitor and its bytes, by monitor index.
    QVector<quint32> m_atoms;
    QVector<QByteArray> m_profiles;
    bool m_profilesStale = true;
};

#pragma once

#include "MonitorEvents.h"
#include "MotionPairs.h"
#include "platform/OwnWindowMotion.h"
#include "platform/ScreenWatcher.h"

#include <QByteArray>
#include <QTimer>

class QSocketNotifier;
struct xcb_connection_t;

// Learns from X events what changed: XInput 2 raw motion on the root window (sent for
// every device motion, over any window and through any grab) and plain motion there (a
// warp by another program, when no window under the pointer takes it first), RandR and
// configure notices of the root window for its monitors, and the Damage extension on the
// root window for the pixels.
//
// A warp by another program over a window that takes motion events itself reaches the
// root window not at all; over this program's own windows Qt still sees it, so their
// motion counts too. Elsewhere such a warp shows with the next motion of a device.
//
// The connection is its own: the screen reader blocks on its replies and would take
// these events into its queue, where no socket notifier sees them.
//
// Damage reports at the DeltaRectangles level: a rectangle once, when it first joins the
// damaged region, and not again until the damage is repaired (emptied). The screen reader
// repairs it just before each read, on its own connection so the server keeps the order:
// drawing before the repair is in the read, and the first drawing after it is reported.
// Drawing elsewhere (a video in another window, a clock) thus costs a report after a
// read at most, and nothing while the area is quiet. Repairing the area alone would punch
// a hole into the region at every place the pointer visits, and after each such repair
// the server reports all that remains: soon thousands of rectangles a frame.
//
// While the pointer moves, each motion brings a sample anyway; the reader then leaves the
// damage unrepaired (pointerMoving), so that the program's own repaint after each sample
// wakes nobody. A pause of a few frames ends the movement: repairs resume, and one report
// has the sampler look again at what was drawn meanwhile.
class XcbScreenWatcher : public ScreenWatcher
{
    Q_OBJECT
public:
    // displayName empty: the DISPLAY of the environment. Without the extensions the
    // watcher is not event-driven, and says so once on standard error.
    explicit XcbScreenWatcher(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~XcbScreenWatcher() override;

    bool isEventDriven() const override { return m_eventDriven; }
    // The Damage object on the root window, for the reader to repair before each read.
    quint32 damage() const { return m_damage; }
    void setAreaOfInterest(const QRect &area) override;
    void setActive(bool active) override;

signals:
    // A movement of the pointer began (true) or ended (false).
    void pointerMoving(bool moving);

private:
    void pointerMoved();
    void movementEnded();
    bool setUp();
    void selectMotion(bool on);
    void readEvents();
    void report();
    // Takes one event (an xcb_generic_event_t) into the pending flags; true when it is
    // drawing in the area.
    bool absorb(const void *event);

    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    bool m_eventDriven = false;
    bool m_active = false;
    QRect m_area;

    quint8 m_xiOpcode = 0;
    quint8 m_damageEventBase = 0;
    MonitorEvents m_monitorEvents;
    MotionPairs m_motionPairs;
    OwnWindowMotion m_ownWindows;
    quint32 m_damage = 0;

    QTimer m_stillness; // runs from the last motion to the end of the movement
    bool m_moving = false;
    bool m_moved = false; // pointer motion or a screen change since the last report
    bool m_hit = false;   // drawing in the area since the last report
};

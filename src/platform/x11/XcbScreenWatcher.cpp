/*
 * Listens on an X connection and folds motion, drawing and monitor events into changed(). The
 * constructor connects and runs setUp(); if either fails, the object stays but is not
 * event-driven, and setActive() does nothing. Otherwise the socket notifier calls readEvents(),
 * absorb() turns the waiting events into m_moved and m_hit, and report() sends both as one signal.
 * A timer restarted by each motion decides when a movement has ended.
 */
#include "XcbScreenWatcher.h"
#include "core/Logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Longer than the gap between a device's motions (a frame or two), short enough that a
// change drawn just after the pointer stops shows at once.
constexpr int StillnessMs = 50;

// xcb allocates replies with malloc, so a unique_ptr must release them with free rather than
// delete.
template <typename T> struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

} // namespace

XcbScreenWatcher::XcbScreenWatcher(const QByteArray &displayName, QObject *parent)
    : ScreenWatcher(parent)
{
    // Motion over this program's own windows arrives without a socket event, so no readEvents()
    // follows and report() is called directly.
    connect(&m_ownWindows, &OwnWindowMotion::moved, this, [this] {
        pointerMoved();
        report();
    });
    m_stillness.setSingleShot(true);
    m_stillness.setInterval(StillnessMs);
    connect(&m_stillness, &QTimer::timeout, this, &XcbScreenWatcher::movementEnded);
    int screenNumber = 0;
    m_conn = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    // xcb_connect never returns null: a failed connection is an object too, which xcb_disconnect
    // must release.
    if (xcb_connection_has_error(m_conn)) {
        xcb_disconnect(m_conn);
        m_conn = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (it.rem)
        m_root = it.data->root;
    if (!m_root || !setUp()) {
        xcb_disconnect(m_conn);
        m_conn = nullptr;
        return;
    }
    m_eventDriven = true;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XcbScreenWatcher::readEvents);
}

XcbScreenWatcher::~XcbScreenWatcher()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

bool XcbScreenWatcher::setUp()
{
    const char *missing = nullptr;
    const xcb_query_extension_reply_t *xi = xcb_get_extension_data(m_conn, &xcb_input_id);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
    if (!xi || !xi->present) {
        missing = "XInputExtension";
    } else if (!damage || !damage->present) {
        missing = "DAMAGE";
    } else {
        // Raw events go to every client regardless of grabs from 2.1 on; the server
        // follows the version a client announces.
        Reply<xcb_input_xi_query_version_reply_t> xiVersion(xcb_input_xi_query_version_reply(
            m_conn, xcb_input_xi_query_version(m_conn, 2, 2), nullptr));
        Reply<xcb_damage_query_version_reply_t> damageVersion(xcb_damage_query_version_reply(
            m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
        if (!xiVersion || xiVersion->major_version < 2 ||
            (xiVersion->major_version == 2 && xiVersion->minor_version < 1))
            missing = "XInputExtension 2.1";
        else if (!damageVersion)
            missing = "DAMAGE";
    }
    if (missing) {
        printUserMessage(
            QCoreApplication::translate("XcbScreenWatcher",
                                        "the X server has no %1 extension; the sampler looks "
                                        "every display frame instead of waiting for changes")
                .arg(QLatin1String(missing)));
        return false;
    }
    m_xiOpcode = xi->major_opcode;
    m_damageEventBase = damage->first_event;

    // A monitor that comes or goes may move the pointer or the pixels under it.
    m_monitorEvents.select(m_conn, m_root);

    m_damage = xcb_generate_id(m_conn);
    xcb_damage_create(m_conn, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
    xcb_flush(m_conn);
    return true;
}

// The request wants the mask bits directly behind their header, hence the struct; the 1 is the
// mask's length in 32-bit words. Zero bits end the selection. The caller flushes.
void XcbScreenWatcher::selectMotion(bool on)
{
    struct
    {
        xcb_input_event_mask_t head;
        quint32 bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           on ? quint32(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_MOTION) : 0u};
    xcb_input_xi_select_events(m_conn, m_root, 1, &mask.head);
}

void XcbScreenWatcher::setActive(bool active)
{
    if (!m_eventDriven || active == m_active)
        return;
    m_active = active;
    m_moved = m_hit = false;
    // Ended by hand instead of through movementEnded(), which would also set m_hit and report.
    // Listeners still get the false that matches their earlier true.
    if (!active && m_moving) {
        m_stillness.stop();
        m_moving = false;
        emit pointerMoving(false);
    }
    selectMotion(active);
    xcb_flush(m_conn);
    m_ownWindows.setListening(active);
}

void XcbScreenWatcher::setAreaOfInterest(const QRect &area)
{
    m_area = area;
}

bool XcbScreenWatcher::absorb(const void *data)
{
    const auto *event = static_cast<const xcb_generic_event_t *>(data);
    const int type = event->response_type & 0x7F;
    if (type == XCB_GE_GENERIC) {
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        const bool raw = generic->event_type == XCB_INPUT_RAW_MOTION;
        if (generic->extension != m_xiOpcode || (!raw && generic->event_type != XCB_INPUT_MOTION))
            return false;
        const xcb_timestamp_t time =
            raw ? reinterpret_cast<const xcb_input_raw_motion_event_t *>(event)->time
                : reinterpret_cast<const xcb_input_motion_event_t *>(event)->time;
        // The same motion can arrive both raw and plain; only one that m_motionPairs takes as new
        // counts. The result is false all the same, because pointerMoved() sets its flag itself.
        if (m_motionPairs.isNewMotion(time, raw))
            pointerMoved();
        return false;
    }
    if (type == m_damageEventBase + XCB_DAMAGE_NOTIFY) {
        const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
        const QRect drawn(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
        // A 9 x 9 area at (100, 100) ends at column 108: drawing from x 108 can hit it, from 109
        // it cannot. Until setAreaOfInterest() is called the area is null and nothing intersects
        // it.
        return drawn.intersects(m_area);
    }
    // Sets the flag alone: a monitor change is reported as moved but starts no movement, so
    // pointerMoving is not sent.
    if (m_monitorEvents.isMonitorChange(type))
        m_moved = true;
    return false;
}

void XcbScreenWatcher::pointerMoved()
{
    m_moved = true;
    if (!m_active)
        return;
    // Restarts a running timer: motions at 0, 16 and 32 ms end the movement at about 82 ms.
    m_stillness.start();
    if (!std::exchange(m_moving, true))
        emit pointerMoving(true);
}

void XcbScreenWatcher::movementEnded()
{
    m_moving = false;
    // Sent before report(), so that a directly connected reader is repairing again by the time
    // changed() leads to a read.
    emit pointerMoving(false);
    // Drawing in the area since the last repair went unreported.
    m_hit = true;
    report();
}

void XcbScreenWatcher::readEvents()
{
    // One read of the socket: after it, asking again would only cost a call that finds
    // nothing; what comes later wakes the notifier again.
    for (xcb_generic_event_t *event = xcb_poll_for_event(m_conn); event;
         event = xcb_poll_for_queued_event(m_conn)) {
        if (absorb(event))
            m_hit = true;
        std::free(event);
    }
    if (xcb_connection_has_error(m_conn)) {
        // A socket at its end stays readable: stop listening rather than spin.
        m_notifier->setEnabled(false);
        return;
    }
    report();
}

void XcbScreenWatcher::report()
{
    // Damage events keep coming while inactive, since setActive() deselects only motion; they are
    // dropped here.
    if (!m_active) {
        m_moved = m_hit = false;
        return;
    }
    if (!m_moved && !m_hit)
        return;
    // Cleared before the signal, so that flags set while a slot runs are kept for the next report.
    // Several motions and a hit in one batch give a single changed(true).
    const bool moved = m_moved;
    m_moved = m_hit = false;
    emit changed(moved);
}

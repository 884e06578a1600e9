#include "XcbDisplayProfiles.h"
#include "XcbScreenConnection.h"

#include <QSocketNotifier>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename T> struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// Far beyond any display profile (those with large tables reach a few MB); the request's
// length is in 4-byte units.
constexpr quint32 MaxPropertyLongs = 64u << 20 >> 2;

// Not every server reports every change of the monitors, so they are taken again after this
// long (one round trip, rarely), as XcbScreenReader does.
constexpr qint64 MonitorsMaxAgeMs = 2000;

} // namespace

XcbDisplayProfiles::XcbDisplayProfiles(const QByteArray &displayName, QObject *parent)
    : DisplayProfiles(parent)
{
    const XcbScreenConnection display = connectToScreen(displayName);
    if (!display.connection)
        return;
    m_conn = display.connection;
    m_root = display.screen->root;

    m_monitorEvents.select(m_conn, m_root);
    // The same mask with property changes added: the event mask is one value per client.
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_conn);

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XcbDisplayProfiles::readEvents);
}

XcbDisplayProfiles::~XcbDisplayProfiles()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

bool XcbDisplayProfiles::isConnected() const
{
    return m_conn && !xcb_connection_has_error(m_conn);
}

QByteArray XcbDisplayProfiles::propertyName(int index)
{
    return index == 0 ? QByteArrayLiteral("_ICC_PROFILE")
                      : QByteArrayLiteral("_ICC_PROFILE_") + QByteArray::number(index);
}

bool XcbDisplayProfiles::absorb(const void *data)
{
    const auto *event = static_cast<const xcb_generic_event_t *>(data);
    const int type = event->response_type & 0x7F;
    if (type == XCB_PROPERTY_NOTIFY) {
        // Window managers change root properties at every focus change; only ours count.
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(data);
        if (notify->window != m_root || !m_atoms.contains(notify->atom))
            return false;
        m_profilesStale = true;
        return true;
    }
    if (m_monitorEvents.isMonitorChange(type)) {
        m_monitorsStale = true;
        return true;
    }
    return false;
}

void XcbDisplayProfiles::readEvents()
{
    bool relevant = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
        relevant = absorb(event) || relevant;
        std::free(event);
    }
    if (xcb_connection_has_error(m_conn)) {
        // A socket at its end stays readable: stop listening rather than spin.
        m_notifier->setEnabled(false);
        return;
    }
    if (relevant)
        emit changed();
}

bool XcbDisplayProfiles::takeQueuedEvents()
{
    // Events that came in with replies are in the queue already and the socket has nothing
    // more to say, so the notifier will not wake for them.
    bool relevant = false;
    while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_conn)) {
        relevant = absorb(event) || relevant;
        std::free(event);
    }
    return relevant;
}

void XcbDisplayProfiles::loadMonitors()
{
    m_monitorsStale = false;
    m_monitorsAge.start();
    const int before = m_monitors.size();
    m_monitors.clear();
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(m_conn, m_root);
    if (m_monitorEvents.hasRandr()) {
        Reply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
            m_conn, xcb_randr_get_monitors(m_conn, m_root, 1), nullptr));
        if (reply) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                 xcb_randr_monitor_info_next(&it))
                m_monitors.append(QRect(it.data->x, it.data->y, it.data->width, it.data->height));
        }
    }
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_conn, geometryCookie, nullptr));
    // Without RandR monitors the whole root window is the one screen.
    if (m_monitors.isEmpty() && geometry)
        m_monitors.append(QRect(0, 0, geometry->width, geometry->height));
    if (m_monitors.size() != before)
        m_profilesStale = true;
}

void XcbDisplayProfiles::loadProfiles()
{
    m_profilesStale = false;
    // Atoms are made, not only looked up, so that a property set later is recognised in
    // its PropertyNotify without a round trip; they are few and live as long as the server.
    const int known = int(m_atoms.size());
    QVector<xcb_intern_atom_cookie_t> atomCookies;
    for (int i = known; i < m_monitors.size(); ++i) {
        const QByteArray name = propertyName(i);
        atomCookies.append(xcb_intern_atom(m_conn, 0, quint16(name.size()), name.constData()));
    }
    for (const xcb_intern_atom_cookie_t &cookie : std::as_const(atomCookies)) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_conn, cookie, nullptr));
        m_atoms.append(reply ? reply->atom : quint32(XCB_ATOM_NONE));
    }

    // One round trip for all of them.
    QVector<xcb_get_property_cookie_t> cookies;
    for (int i = 0; i < m_monitors.size(); ++i)
        cookies.append(xcb_get_property(m_conn, 0, m_root, m_atoms.at(i), XCB_GET_PROPERTY_TYPE_ANY,
                                        0, MaxPropertyLongs));
    m_profiles.resize(m_monitors.size());
    for (int i = 0; i < m_monitors.size(); ++i) {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_conn, cookies.at(i), nullptr));
        QByteArray bytes;
        if (reply && reply->type != XCB_ATOM_NONE)
            bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
        // Unchanged bytes stay the shared copy the caller already holds.
        if (bytes != m_profiles.at(i))
            m_profiles[i] = bytes;
    }
}

QByteArray XcbDisplayProfiles::profileAt(QPoint devicePoint)
{
    if (!isConnected())
        return {};
    if (takeQueuedEvents())
        emit changed();
    if (m_monitorsStale || !m_monitorsAge.isValid() || m_monitorsAge.hasExpired(MonitorsMaxAgeMs))
        loadMonitors();
    if (m_profilesStale)
        loadProfiles();
    for (int i = 0; i < m_monitors.size(); ++i) {
        if (m_monitors.at(i).contains(devicePoint))
            return m_profiles.at(i);
    }
    return {};
}

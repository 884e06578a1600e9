/*
 * Subscribes to RandR and root window events, then tells which event types concern the monitors.
 * select() has to run first: it stores the event base the server assigned to RandR, without which
 * isMonitorChange() recognises the configure notice alone.
 */
#include "MonitorEvents.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>

void MonitorEvents::select(xcb_connection_t *conn, quint32 root)
{
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(conn, &xcb_randr_id);
    if (randr && randr->present) {
        xcb_randr_query_version_reply_t *version =
            xcb_randr_query_version_reply(conn, xcb_randr_query_version(conn, 1, 5), nullptr);
        if (version) {
            m_hasRandr = true;
            m_randrEventBase = randr->first_event;
            xcb_randr_select_input(conn, root,
                                   XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
        }
        std::free(version);
    }
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &events);
}

bool MonitorEvents::isMonitorChange(int responseType) const
{
    // With an event base of 89, a screen change arrives as 89 and other RandR notices as 90.
    // Callers mask off the sent-event bit first.
    return responseType == XCB_CONFIGURE_NOTIFY ||
           (m_hasRandr && (responseType == m_randrEventBase + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                           responseType == m_randrEventBase + XCB_RANDR_NOTIFY));
}

#include "XcbPointerMover.h"

#include <cstdlib>

XcbPointerMover::XcbPointerMover(const QByteArray &displayName) : m_x(connectToScreen(displayName))
{
}

XcbPointerMover::~XcbPointerMover()
{
    if (m_x.connection)
        xcb_disconnect(m_x.connection);
}

void XcbPointerMover::moveBy(QPoint step)
{
    if (!m_x.connection)
        return;
    // Relative to where the pointer is; the server keeps it on the screen.
    xcb_warp_pointer(m_x.connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, qint16(step.x()),
                     qint16(step.y()));
    // The round trip: the warp is done before the caller reads the pointer elsewhere.
    std::free(
        xcb_get_input_focus_reply(m_x.connection, xcb_get_input_focus(m_x.connection), nullptr));
}

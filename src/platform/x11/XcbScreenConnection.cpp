/*
 * Connects and steps to the screen the display name selects. xcb_connect returns an object even on
 * failure, so both failing paths disconnect it before they return the null pair.
 */
#include "XcbScreenConnection.h"

XcbScreenConnection connectToScreen(const QByteArray &displayName)
{
    int screenNumber = 0;
    xcb_connection_t *connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(connection);
        return {};
    }
    return {connection, it.data};
}

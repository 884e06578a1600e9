#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

// A connection of our own to the X display (empty name: the environment's DISPLAY) and its
// default screen; both null when either cannot be had.
struct XcbScreenConnection
{
    xcb_connection_t *connection = nullptr;
    const xcb_screen_t *screen = nullptr;
};

XcbScreenConnection connectToScreen(const QByteArray &displayName);

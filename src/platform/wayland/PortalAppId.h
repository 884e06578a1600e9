#pragma once

#include <QObject>

#include <functional>

// Who the program is to the desktop portals. A sandboxed program's ID comes from its sandbox;
// a host program has to tell it through the host registry (xdg-desktop-portal 1.19 and
// later) before its first portal call, or GNOME's GlobalShortcuts discards its binding. The
// ID is QGuiApplication::desktopFileName(), and the registry wants a desktop entry of that
// name. Without a registry, or an ID, calls go ahead as before.
namespace PortalAppId {

// Runs then() in context's thread once the ID has been told, or could not be; at once
// when that is settled already. Nothing runs if context is gone by then.
void whenRegistered(QObject *context, std::function<void()> then);

} // namespace PortalAppId

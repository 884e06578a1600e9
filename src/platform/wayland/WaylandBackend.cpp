#include "WaylandBackend.h"

#include "ColordDisplayProfiles.h"
#include "PortalGlobalHotkey.h"
#include "PortalLiveScreen.h"
#include "WaylandScreenshot.h"
#include "platform/FrozenScreenReader.h"

#include <QtGlobal>

WaylandBackend::WaylandBackend()
    : m_live(std::make_unique<PortalLiveScreen>()),
      m_frozen(std::make_unique<FrozenScreenReader>(&m_live->reader())),
      m_snapshot(std::make_unique<WaylandScreenshot>()),
      m_hotkey(std::make_unique<PortalGlobalHotkey>())
{
}

WaylandBackend::~WaylandBackend() = default;

DesktopCapabilities WaylandBackend::capabilities() const
{
    DesktopCapabilities can;
    can.desktopOwnsHotkey = true;
    can.canPlaceWindow = false;
    can.pickNeedsFrozenScreen = true;
    can.canFollowLive = true;
    return can;
}

ScreenReader &WaylandBackend::screen()
{
    return *m_frozen;
}

ScreenSnapshot &WaylandBackend::snapshot()
{
    return *m_snapshot;
}

ScreenWatcher *WaylandBackend::watcher()
{
    return &m_live->watcher();
}

GlobalHotkey &WaylandBackend::hotkey()
{
    return *m_hotkey;
}

LiveScreen *WaylandBackend::liveScreen()
{
    return m_live.get();
}

DisplayProfiles &WaylandBackend::displayProfiles()
{
    // Made when colour management is first switched on: until then colord is not asked.
    if (!m_profiles)
        m_profiles = makeWaylandDisplayProfiles();
    return *m_profiles;
}

std::unique_ptr<DisplayProfiles> makeWaylandDisplayProfiles()
{
    // colord, which GNOME and KDE tell their monitors' profiles; Qt offers no client side of
    // the colour-management protocol.
    return std::make_unique<ColordDisplayProfiles>();
}

std::unique_ptr<ScreenSnapshot> makeWaylandSnapshot()
{
    return std::make_unique<WaylandScreenshot>();
}

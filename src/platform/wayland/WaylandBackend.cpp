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

void WaylandBackend::preparePickApplication()
{
    // Qt 6.4 starts the OpenGL driver at the first window only to ask whether windows may
    // have decorations: some 30-50 ms before the frozen screen shows, on software rendering.
    // The overlays have none, and paint without OpenGL. The user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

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

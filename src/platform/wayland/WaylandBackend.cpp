#include "WaylandBackend.h"

#include "ColordDisplayProfiles.h"
#include "PortalGlobalHotkey.h"
#include "PortalLiveScreen.h"
#include "WaylandScreenshot.h"
#include "platform/FrozenScreenReader.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

bool waylandDisplayAnswers()
{
    // A socket handed down by the compositor is a connection already.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
}

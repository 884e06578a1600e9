#pragma once

#include "platform/DesktopBackend.h"

#include <memory>

class FrozenScreenReader;
class PortalGlobalHotkey;
class PortalLiveScreen;
class WaylandScreenshot;

// A Wayland session: other programs' pixels only through the desktop's portals, as a
// screenshot to pick from or a screen share to follow; the hot key, where the desktop has
// one, through its GlobalShortcuts portal. The window can neither place itself nor stay
// on top. The monitors' colour profiles come from colord.
class WaylandBackend : public DesktopBackend
{
public:
    WaylandBackend();
    ~WaylandBackend() override;

    DesktopCapabilities capabilities() const override;
    ScreenReader &screen() override;
    FrozenScreenReader &frozen() override { return *m_frozen; }
    ScreenSnapshot &snapshot() override;
    ScreenWatcher *watcher() override;
    GlobalHotkey &hotkey() override;
    LiveScreen *liveScreen() override;
    DisplayProfiles &displayProfiles() override;
    // Wayland lets no program move the pointer.
    PointerMover *pointerMover() override { return nullptr; }

private:
    std::unique_ptr<PortalLiveScreen> m_live;
    std::unique_ptr<FrozenScreenReader> m_frozen;
    std::unique_ptr<WaylandScreenshot> m_snapshot;
    std::unique_ptr<PortalGlobalHotkey> m_hotkey;
    std::unique_ptr<DisplayProfiles> m_profiles;
};

// What `colvane --pick` needs alone: one picture of the screen.
std::unique_ptr<ScreenSnapshot> makeWaylandSnapshot();
// The monitors' colour profiles, for `colvane --pick` as for the window.
std::unique_ptr<DisplayProfiles> makeWaylandDisplayProfiles();

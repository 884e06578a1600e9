#pragma once

#include <memory>

class DisplayProfiles;
class FrozenScreenReader;
class GlobalHotkey;
class LiveScreen;
class PointerMover;
class ScreenReader;
class ScreenSnapshot;
class ScreenWatcher;

// What this desktop lets the program do. The main window asks these, never the session
// type.
struct DesktopCapabilities
{
    // The desktop owns the hot key's binding and may change it (Wayland's portal).
    bool desktopOwnsHotkey = false;
    // The window may place itself and stay on top.
    bool canPlaceWindow = true;
    // Other programs' pixels can be had only as a frozen picture of the desktop: a pick
    // and a swatch drag go through one.
    bool pickNeedsFrozenScreen = false;
    // Live following has to be asked of the desktop (liveScreen()).
    bool canFollowLive = false;
};

// The desktop as one session kind gives it: its capabilities and the services the main
// window reads, each owned by the backend and alive as long as it is.
class DesktopBackend
{
public:
    virtual ~DesktopBackend() = default;

    virtual DesktopCapabilities capabilities() const = 0;
    // What the sampler reads: the live screen, answered from a frozen picture while one
    // is up.
    virtual ScreenReader &screen() = 0;
    virtual FrozenScreenReader &frozen() = 0;
    virtual ScreenSnapshot &snapshot() = 0;
    // Null: the sampler looks every display frame.
    virtual ScreenWatcher *watcher() = 0;
    virtual GlobalHotkey &hotkey() = 0;
    // The screen share live following asks for; null exactly where canFollowLive is false.
    virtual LiveScreen *liveScreen() = 0;
    // The monitors' colour profiles, where the desktop announces them.
    virtual DisplayProfiles &displayProfiles() = 0;
    // Null where a program may not move the pointer.
    virtual PointerMover *pointerMover() = 0;
};

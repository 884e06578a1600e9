#pragma once

#include "platform/DesktopBackend.h"

#include <QString>

#include <memory>

class FrozenScreenReader;
class ReaderSnapshot;
class XcbGlobalHotkey;
class XcbPointerMover;
class XcbScreenReader;
class XcbScreenWatcher;

// An X11 session: the screen is read live, the hot key grabbed on the root window, and a
// pick freezes what the reader reads.
class X11Backend : public DesktopBackend
{
public:
    struct Options
    {
        // False keeps the per-frame look of earlier versions, the reference the benchmarks
        // measure the event-driven watcher against.
        bool eventDriven = true;
    };

    explicit X11Backend(Options options);

    ~X11Backend() override;

    DesktopCapabilities capabilities() const override { return {}; }
    ScreenReader &screen() override;
    FrozenScreenReader &frozen() override { return *m_frozen; }
    ScreenSnapshot &snapshot() override;
    ScreenWatcher *watcher() override { return m_watcherUsed; }
    GlobalHotkey &hotkey() override;
    LiveScreen *liveScreen() override { return nullptr; }
    DisplayProfiles &displayProfiles() override;
    PointerMover *pointerMover() override;

    XcbScreenReader &liveReader() { return *m_live; }

private:
    std::unique_ptr<XcbScreenReader> m_live;
    std::unique_ptr<XcbScreenWatcher> m_watcher;
    ScreenWatcher *m_watcherUsed = nullptr;
    std::unique_ptr<FrozenScreenReader> m_frozen;
    std::unique_ptr<ReaderSnapshot> m_snapshot;
    std::unique_ptr<XcbGlobalHotkey> m_hotkey;
    std::unique_ptr<DisplayProfiles> m_profiles;
    std::unique_ptr<XcbPointerMover> m_pointerMover;
};

// What `colvane --pick` needs alone: one picture of the screen.
std::unique_ptr<ScreenSnapshot> makeX11Snapshot();
// The monitors' colour profiles, for `colvane --pick` as for the window.
std::unique_ptr<DisplayProfiles> makeX11DisplayProfiles();

#pragma once

#include "FakeGlobalHotkey.h"
#include "FakeScreenReader.h"
#include "platform/DesktopBackend.h"
#include "platform/DisplayProfiles.h"
#include "platform/FrozenScreenReader.h"
#include "platform/PointerMover.h"
#include "platform/ScreenSnapshot.h"

// Counts the pictures asked for; none ever comes.
class CountingSnapshot : public ScreenSnapshot
{
public:
    void take() override { ++takes; }
    int takes = 0;
};

// A desktop of the test's making: the capabilities it is given, a FakeScreenReader read
// through a frozen reader, a FakeGlobalHotkey, and a snapshot that never answers.
class FakeDesktopBackend : public DesktopBackend
{
public:
    explicit FakeDesktopBackend(DesktopCapabilities can = {}) : m_can(can) {}

    DesktopCapabilities capabilities() const override { return m_can; }
    ScreenReader &screen() override { return frozenReader; }
    FrozenScreenReader &frozen() override { return frozenReader; }
    ScreenSnapshot &snapshot() override { return pictures; }
    ScreenWatcher *watcher() override { return nullptr; }
    GlobalHotkey &hotkey() override { return keys; }
    LiveScreen *liveScreen() override { return nullptr; }
    DisplayProfiles &displayProfiles() override { return profiles; }
    PointerMover *pointerMover() override { return mover; }

    FakeScreenReader live;
    FrozenScreenReader frozenReader{&live};
    CountingSnapshot pictures;
    FakeGlobalHotkey keys;
    NoDisplayProfiles profiles;
    PointerMover *mover = nullptr;

private:
    DesktopCapabilities m_can;
};

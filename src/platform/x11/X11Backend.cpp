#include "X11Backend.h"

#include "XcbDisplayProfiles.h"
#include "XcbGlobalHotkey.h"
#include "XcbPointerMover.h"
#include "XcbScreenReader.h"
#include "XcbScreenWatcher.h"
#include "platform/FrozenScreenReader.h"
#include "platform/ReaderSnapshot.h"

#include <xcb/xcb.h>

X11Backend::X11Backend(Options options) : m_live(std::make_unique<XcbScreenReader>())
{
    if (options.eventDriven) {
        m_watcher = std::make_unique<XcbScreenWatcher>();
        m_watcherUsed = m_watcher.get();
        if (m_watcher->isEventDriven()) {
            m_live->repairBeforeReads(m_watcher->damage());
            XcbScreenReader *reader = m_live.get();
            QObject::connect(m_watcher.get(), &XcbScreenWatcher::pointerMoving, m_watcher.get(),
                             [reader](bool moving) { reader->setRepairing(!moving); });
        }
    }
    m_frozen = std::make_unique<FrozenScreenReader>(m_live.get());
    m_snapshot = std::make_unique<ReaderSnapshot>(*m_live);
    m_hotkey = std::make_unique<XcbGlobalHotkey>();
}

X11Backend::~X11Backend() = default;

ScreenReader &X11Backend::screen()
{
    return *m_frozen;
}

ScreenSnapshot &X11Backend::snapshot()
{
    return *m_snapshot;
}

DisplayProfiles &X11Backend::displayProfiles()
{
    // Made when first asked: a session that never manages colour keeps no connection for it.
    if (!m_profiles)
        m_profiles = makeX11DisplayProfiles();
    return *m_profiles;
}

PointerMover *X11Backend::pointerMover()
{
    if (!m_pointerMover)
        m_pointerMover = std::make_unique<XcbPointerMover>();
    return m_pointerMover.get();
}

GlobalHotkey &X11Backend::hotkey()
{
    return *m_hotkey;
}

namespace {

// The snapshot owns the reader it reads through.
class X11Snapshot : public ReaderSnapshot
{
public:
    explicit X11Snapshot(std::unique_ptr<XcbScreenReader> reader)
        : ReaderSnapshot(*reader), m_reader(std::move(reader))
    {
    }

private:
    std::unique_ptr<XcbScreenReader> m_reader;
};

} // namespace

std::unique_ptr<ScreenSnapshot> makeX11Snapshot()
{
    return std::make_unique<X11Snapshot>(std::make_unique<XcbScreenReader>());
}

std::unique_ptr<DisplayProfiles> makeX11DisplayProfiles()
{
    return std::make_unique<XcbDisplayProfiles>();
}

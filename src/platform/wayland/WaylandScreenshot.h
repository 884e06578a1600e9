#pragma once

#include "PortalScreenshot.h"
#include "ScreenCopy.h"
#include "platform/ScreenSnapshot.h"

#include <QHash>
#include <QSize>

// The frozen screen on Wayland. Where the compositor copies screens (wlroots), each screen's
// picture at its own scale and without the cursor, so that every pixel is one the screen
// shows: xdg-desktop-portal-wlr makes one picture at the largest scale and blends the pixels
// of the others. Elsewhere (GNOME, KDE) through the Screenshot portal, with each screen's own
// device size beside it, so that a screen the portal resampled is known.
class WaylandScreenshot : public ScreenSnapshot, private ScreenCopyEvents
{
    Q_OBJECT
public:
    // The screen-copy library is looked for in libraryDir first (the program's folder when
    // empty), then in the program's own library folder.
    explicit WaylandScreenshot(QObject *parent = nullptr, const QString &libraryDir = {});
    ~WaylandScreenshot() override;

    // A take() while one is under way joins it.
    void take() override;

private:
    void screenCopied(const ScreenCopyResult &result) override;
    void takeThroughPortal();

    PortalScreenshot m_portal;
    LazyScreenCopy m_copy;
    bool m_busy = false;
    // Each screen's own device size, by name, as the compositor last told it.
    QHash<QString, QSize> m_deviceSizes;
};

#pragma once

#include "platform/ScreenSnapshot.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class PortalRequest;

// A picture of the desktop through the desktop portal's Screenshot (without the portal's
// own dialog): the only way a Wayland client may see other programs' pixels. The portal
// answers through a Request object's Response signal. The call itself must be answered
// within the time limit; the picture may take as long as the desktop's question to the user
// (GNOME asks before the first screenshot), announced by waiting().
class PortalScreenshot : public ScreenSnapshot
{
    Q_OBJECT
public:
    explicit PortalScreenshot(QObject *parent = nullptr);
    ~PortalScreenshot() override;

    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }
    // A take() while one is under way joins it.
    void take() override;
    bool isBusy() const { return m_busy; }

    // The local file a file:// URI names; nothing for any other kind of URI, another host,
    // or a path that is not absolute.
    static std::optional<QString> localFileOf(const QString &uri);
    // Whether the desktop's portal puts the cursor into its pictures, by XDG_CURRENT_DESKTOP
    // (desktops named with colons): KWin's does.
    static bool picturesShowCursor(const QString &currentDesktop);

private:
    void onResponse(uint code, const QVariantMap &results);
    void fail(const QString &message);
    void finish();

    int m_callTimeoutMs = 20000;
    bool m_busy = false;
    PortalRequest *m_request = nullptr;
};

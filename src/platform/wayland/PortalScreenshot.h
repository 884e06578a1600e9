#pragma once

#include "platform/ScreenSnapshot.h"

#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <optional>

class PortalRequest;

// A picture of the desktop through the desktop portal's Screenshot (without the portal's
// own dialog): the only way a Wayland client may see other programs' pixels. The portal
// answers through a Request object's Response signal; a portal that has not answered
// within the time limit counts as failed, and a late answer is ignored.
class PortalScreenshot : public ScreenSnapshot
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 20000;

    explicit PortalScreenshot(QObject *parent = nullptr);
    ~PortalScreenshot() override;

    void setTimeout(int ms) { m_timer.setInterval(ms); }
    // A take() while one is under way joins it.
    void take() override;
    bool isBusy() const { return m_busy; }

    // The local file a file:// URI names; nothing for any other kind of URI, another host,
    // or a path that is not absolute.
    static std::optional<QString> localFileOf(const QString &uri);

private:
    void onResponse(uint code, const QVariantMap &results);
    void fail(const QString &message);
    void finish();

    QTimer m_timer;
    bool m_busy = false;
    PortalRequest *m_request = nullptr;
};

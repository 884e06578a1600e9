#pragma once

#include "platform/ScreenSnapshot.h"

#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <optional>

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
    bool isBusy() const { return !m_requestPath.isEmpty(); }

    // The local file a file:// URI names; nothing for any other kind of URI, another host,
    // or a path that is not absolute.
    static std::optional<QString> localFileOf(const QString &uri);

private slots:
    void onResponse(uint code, const QVariantMap &results);

private:
    void listenOn(const QString &path);
    void stopListening();
    void fail(const QString &message);

    QTimer m_timer;
    QString m_requestPath;
    QString m_listening;
    quint32 m_counter = 0;
};

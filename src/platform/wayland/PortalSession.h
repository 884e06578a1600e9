#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The desktop portal's names, written once.
namespace Portal {
inline const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// A Response's code: the user said no (the rest of the codes other than 0 are failures).
constexpr uint UserCancelled = 1;
// Our own connection to the session bus, for every portal call: the portal ties an app ID to
// a connection at its first call, and Qt's theme asks the portal on the shared connection
// before the program can tell it who it is.
QDBusConnection bus();
} // namespace Portal

// A portal session as this program holds it: its object path, the desktop's Closed signal
// (heard from the portal alone), and Close. Empty while none is held. A session ends with
// the program's bus connection at the latest.
class PortalSession : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PortalSession() override;

    QString path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }
    // Follows the session at path instead of any other; an empty path follows none.
    void follow(const QString &path);
    // Asks the desktop to close the session, and forgets it. Before CreateSession's answer
    // the session may not exist yet: the call then fails, and the caller closes the session
    // with closeAt() when the answer names it.
    void close();
    static void closeAt(const QString &path);

signals:
    // The desktop closed the session; it is forgotten by then.
    void closed();

private slots:
    void onClosed(const QVariantMap &details);

private:
    QString m_path;
};

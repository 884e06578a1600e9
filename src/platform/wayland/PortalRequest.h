#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

// One call of a desktop portal method that answers later through a Request object's
// Response signal. The Request's path is chosen before the call, so that its answer
// cannot slip by between the call's reply and the subscription. Exactly one of answered()
// and failed() is emitted; the request then deletes itself.
class PortalRequest : public QObject
{
    Q_OBJECT
public:
    // arguments end with the method's options map; the handle_token is added to it.
    PortalRequest(const QString &interface, const QString &method, QVariantList arguments,
                  QObject *parent = nullptr);
    ~PortalRequest() override;

    static constexpr int CallTimeoutMs = 20000;
    // A Response this long after the call's reply has, in practice, waited for the user.
    static constexpr int PromptDelayMs = 1500;

    // The call's own reply must come within callTimeoutMs; the Response may take as long as
    // the user takes over the desktop's dialog, so nothing gives up on it.
    void send(int callTimeoutMs = CallTimeoutMs);

    // A short handle_token, unique within this program.
    static QString newToken(const QString &prefix);
    // Where the portal puts the Request (or Session) object named by token for this client.
    static QString objectPath(const QString &kind, const QString &token);

signals:
    void answered(uint code, const QVariantMap &results);
    // No Response PromptDelayMs after the call's reply: the desktop is most likely asking the
    // user (GNOME's first screenshot, a shortcut to approve). At most once.
    void waitingForUser();
    // The call itself failed: no bus, no portal, no such interface, no reply.
    void failed(const QDBusError &error);

private slots:
    void onResponse(uint code, const QVariantMap &results);

private:
    void sendNow(int callTimeoutMs);
    void listenOn(const QString &path);
    void stopListening();
    void finish();

    QString m_interface;
    QString m_method;
    QVariantList m_arguments;
    QString m_path;
    QString m_listening;
    QTimer m_prompt;
    bool m_done = false;
};

// A failed call in one line; what names the request ("Screenshot", "ScreenCast").
QString portalCallError(const QDBusError &error, const QString &what);
// The session handle of a CreateSession answer: a string up to portal 1.16, an object
// path in later ones.
QString portalSessionHandle(const QVariantMap &results);

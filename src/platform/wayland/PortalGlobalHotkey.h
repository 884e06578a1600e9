#pragma once

#include "PortalSession.h"
#include "platform/GlobalHotkey.h"

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

class PortalRequest;

// The hot key through the desktop portal's GlobalShortcuts (KDE Plasma 5.27, GNOME 48):
// one shortcut, offered to the desktop with the stored key as its preferred trigger. The
// desktop owns the binding: the user may change it in the desktop's settings, and the
// fixed session token lets the desktop recognise the program and keep that change across
// runs. Every step is a portal request answered later, so registerHotKey only asks; a
// refusal, a missing portal or a session the desktop closes arrives as registrationFailed.
// GNOME asks the user to approve the binding first: nothing gives up while it does.
// One registration at a time: a new one replaces the last.
class PortalGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    static constexpr const char *SessionToken = "colvane";
    static constexpr const char *ShortcutId = "pick-colour";

    explicit PortalGlobalHotkey(QObject *parent = nullptr);
    ~PortalGlobalHotkey() override;

    bool registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey) override;
    // Only stops reporting: the session and the desktop's binding stay, so nothing the
    // user set there is lost.
    void unregisterHotKey(quint32 id) override;
    QString errorString() const override { return m_error; }

    // The portal's session while one is open, empty otherwise.
    QString sessionHandle() const { return m_session.path(); }

private slots:
    void onActivated(const QDBusObjectPath &session, const QString &shortcut, qulonglong timestamp,
                     const QVariantMap &options);

private:
    enum class Request
    {
        None,
        CreateSession,
        BindShortcuts
    };

    void createSession();
    void bindShortcuts();
    // arguments end with the options map.
    void send(Request kind, const QString &method, QVariantList arguments);
    void onResponse(uint code, const QVariantMap &results);
    bool bindsOurShortcut(const QVariantMap &results) const;
    void finishRequest();
    void fail(const QString &message);
    void dropSession();
    void onSessionClosed();

    Request m_request = Request::None;
    PortalRequest *m_pending = nullptr;
    PortalSession m_session;
    bool m_bindAgain = false; // the key changed while a request was under way

    quint32 m_id = 0;
    bool m_reporting = false;
    QString m_trigger;
    QString m_error;
};

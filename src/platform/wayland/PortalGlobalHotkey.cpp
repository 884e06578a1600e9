/*
 * Turns one hot key into a portal session with one bound shortcut. registerHotKey() stores the key
 * and starts whichever request is due: CreateSession without a session, BindShortcuts with one, or
 * just a note in m_bindAgain while a request is out. send() routes answers to onResponse(), which
 * follows a new session and binds in it, and call errors to fail(). Presses come in through
 * onActivated(), independent of the requests. m_request and m_pending describe the request under
 * way, and m_reporting decides whether anything is signalled for m_id.
 */
#include "PortalGlobalHotkey.h"
#include "PortalSession.h"
#include "core/Logging.h"

#include "PortalRequest.h"
#include "PortalShortcutTrigger.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMetaType>

// One entry of the portal's a(sa{sv}) list of shortcuts.
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(PortalShortcut)

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    // The fields must keep the order of the (sa{sv}) signature, here and in the reading operator,
    // or they no longer match what the portal sends and expects.
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

// Reading needs a const QDBusArgument, because Qt's non-const beginStructure() is the one that
// writes.
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
// Translated when said, once the program's language is known.
QString noShortcuts()
{
    return QCoreApplication::translate("PortalGlobalHotkey",
                                       "Wayland gives programs no global hot key without it; "
                                       "bind a desktop shortcut to colvane --pick");
}

// The first two groups end with the advice from noShortcuts(), while a refusal and the default
// carry the bus's own message instead.
QString callError(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QCoreApplication::translate("PortalGlobalHotkey",
                                           "no desktop portal answers on the session bus. %1")
            .arg(noShortcuts());
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QCoreApplication::translate(
                   "PortalGlobalHotkey",
                   "this desktop's portal has no GlobalShortcuts (KDE Plasma 5.27 and "
                   "GNOME 48 have it). %1")
            .arg(noShortcuts());
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QCoreApplication::translate(
            "PortalGlobalHotkey", "the desktop portal did not answer the shortcut request");
    case QDBusError::AccessDenied:
        return QCoreApplication::translate("PortalGlobalHotkey",
                                           "the desktop portal refused the shortcut: %1")
            .arg(error.message());
    default:
        return QCoreApplication::translate("PortalGlobalHotkey", "the shortcut request failed: %1")
            .arg(error.message());
    }
}

} // namespace

PortalGlobalHotkey::PortalGlobalHotkey(QObject *parent) : GlobalHotkey(parent)
{
    // Both the structure and its list need registering before createSession() and bindShortcuts()
    // send them inside a QVariant; QtDBus cannot marshal a type it has not been told of.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    connect(&m_session, &PortalSession::closed, this, &PortalGlobalHotkey::onSessionClosed);
    // Activated comes from the portal's own object whatever the session; the handler keeps
    // only ours.
    // The slot's types are looked up by name: unregistered, the connection silently fails.
    qRegisterMetaType<QDBusObjectPath>();
    if (!Portal::bus().connect(
            Portal::Service, Portal::Path, ShortcutsInterface, QStringLiteral("Activated"), this,
            SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap))))
        qCWarning(lcPortal, "the desktop portal's shortcut presses cannot be received");
}

PortalGlobalHotkey::~PortalGlobalHotkey()
{
    QDBusConnection bus = Portal::bus();
    bus.disconnect(Portal::Service, Portal::Path, ShortcutsInterface, QStringLiteral("Activated"),
                   this, SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

// False means nothing was asked and errorString() says why; the previous id, trigger and reporting
// flag are then untouched. True says no more than that a request is on its way or noted, and a
// later failure comes through fail() or onSessionClosed().
bool PortalGlobalHotkey::registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey)
{
    m_error.clear();
    const QString trigger = PortalShortcutTrigger(modifiers, virtualKey);
    if (trigger.isEmpty()) {
        m_error = QCoreApplication::translate("PortalGlobalHotkey", "no key to bind");
        return false;
    }
    if (!Portal::bus().isConnected()) {
        m_error =
            QCoreApplication::translate(
                "PortalGlobalHotkey", "no session D-Bus: the desktop portal cannot be asked for a "
                                      "global shortcut. %1")
                .arg(noShortcuts());
        return false;
    }
    m_id = id;
    m_reporting = true;
    m_trigger = trigger;
    // One request at a time. A second key set while CreateSession is out just changes m_trigger,
    // and the bind that follows the new session picks it up; set while BindShortcuts is out, it
    // leads to a second bind once the first succeeds.
    if (m_request != Request::None)
        m_bindAgain = true; // asked for once the request under way is answered
    else if (m_session.isEmpty())
        createSession();
    else
        bindShortcuts();
    return true;
}

void PortalGlobalHotkey::unregisterHotKey(quint32 id)
{
    // An id other than the current one is ignored, so a late call for a replaced registration does
    // not silence the new one. A request under way goes on, unreported.
    if (id == m_id)
        m_reporting = false;
}

void PortalGlobalHotkey::createSession()
{
    QVariantMap options{{QStringLiteral("session_handle_token"), QLatin1String(SessionToken)}};
    // KDE Plasma 5.27 binds the shortcuts CreateSession brings; the others take them from
    // BindShortcuts, which follows either way.
    options.insert(QStringLiteral("shortcuts"),
                   QVariant::fromValue(QList<PortalShortcut>{
                       {QLatin1String(ShortcutId),
                        {{QStringLiteral("description"),
                          QCoreApplication::translate("PortalGlobalHotkey",
                                                      "Pick the colour under the pointer")},
                         {QStringLiteral("preferred_trigger"), m_trigger}}}}));
    send(Request::CreateSession, QStringLiteral("CreateSession"), {options});
}

void PortalGlobalHotkey::bindShortcuts()
{
    const QList<PortalShortcut> shortcuts{
        {QLatin1String(ShortcutId),
         {{QStringLiteral("description"),
           QCoreApplication::translate("PortalGlobalHotkey", "Pick the colour under the pointer")},
          {QStringLiteral("preferred_trigger"), m_trigger}}}};
    // The order is the portal method's: session, shortcuts, parent window, options.
    send(Request::BindShortcuts, QStringLiteral("BindShortcuts"),
         {QVariant::fromValue(QDBusObjectPath(m_session.path())), QVariant::fromValue(shortcuts),
          QString() /* no parent window */, QVariantMap()});
}

void PortalGlobalHotkey::send(Request kind, const QString &method, QVariantList arguments)
{
    m_request = kind;
    auto *request =
        new PortalRequest(QStringLiteral("GlobalShortcuts"), method, std::move(arguments), this);
    // Set before send(), since the handlers below compare against it: a request that was dropped
    // or overtaken by a newer one no longer matches and is ignored.
    m_pending = request;
    connect(request, &PortalRequest::answered, this,
            [this, request](uint code, const QVariantMap &results) {
                if (request != m_pending)
                    return; // dropped already
                // Cleared before the answer is handled, because the request deletes itself
                // afterwards and onResponse() may put the next one here through send().
                m_pending = nullptr;
                onResponse(code, results);
            });
    connect(request, &PortalRequest::failed, this, [this, request](const QDBusError &error) {
        if (request != m_pending)
            return;
        m_pending = nullptr;
        fail(callError(error));
    });
    connect(request, &PortalRequest::waitingForUser, this, [this, request, kind] {
        // A slow CreateSession passes silently: just the bind counts as waiting for approval, and
        // not after unregisterHotKey().
        if (request == m_pending && kind == Request::BindShortcuts && m_reporting)
            emit waitingForApproval(m_id);
    });
    request->send();
}

void PortalGlobalHotkey::finishRequest()
{
    // A request still out is dropped, and with it any late answer.
    if (m_pending)
        m_pending->deleteLater();
    // Nulled at once because deleteLater() leaves the object alive until the event loop runs; an
    // answer arriving in between then fails the comparison in send().
    m_pending = nullptr;
    m_request = Request::None;
}

void PortalGlobalHotkey::fail(const QString &message)
{
    // Read before finishRequest() resets it. A failed creation drops the session, so the next
    // registerHotKey() starts with a new one; a failed bind keeps it, and the next attempt binds
    // in it again.
    const bool creating = m_request == Request::CreateSession;
    finishRequest();
    m_bindAgain = false;
    if (creating)
        dropSession();
    m_error = message;
    if (m_reporting) {
        // Cleared before the signal, so that a receiver registering again from its slot keeps the
        // m_reporting it has just set.
        m_reporting = false;
        emit registrationFailed(m_id, message);
    }
}

void PortalGlobalHotkey::dropSession()
{
    m_session.follow(QString());
}

void PortalGlobalHotkey::onResponse(uint code, const QVariantMap &results)
{
    const Request answered = m_request;
    if (answered == Request::None)
        return;
    // xdg-desktop-portal-gnome 48 answers a bind it made with whatever its response variable
    // held (it is set on the failure paths only, and was 2 here); the shortcuts it lists are
    // the truth.
    if (answered == Request::BindShortcuts && bindsOurShortcut(results))
        code = 0;
    // Zero is success and 1 a refusal; other codes are reported as a plain failure. fail() reads
    // m_request to learn whether a session was being created, so it must not be reset before this
    // point.
    if (code != 0) {
        const bool create = answered == Request::CreateSession;
        if (code == 1)
            fail(create
                     ? QCoreApplication::translate(
                           "PortalGlobalHotkey", "the desktop refused the global shortcut session")
                     : QCoreApplication::translate("PortalGlobalHotkey",
                                                   "the desktop refused the global shortcut"));
        else
            fail(create ? QCoreApplication::translate(
                              "PortalGlobalHotkey",
                              "the desktop portal could not open a global shortcut "
                              "session")
                        : QCoreApplication::translate(
                              "PortalGlobalHotkey",
                              "the desktop portal could not bind the global shortcut"));
        return;
    }
    if (answered == Request::CreateSession) {
        const QString session = portalSessionHandle(results);
        if (session.isEmpty()) {
            fail(QCoreApplication::translate(
                "PortalGlobalHotkey", "the desktop portal named no global shortcut session"));
            return;
        }
        // This has to come before the bind, because it sets m_request back to None and would wipe
        // the BindShortcuts that send() records.
        finishRequest();
        m_session.follow(session);
        m_bindAgain = false; // the bind carries the latest key
        bindShortcuts();
        return;
    }
    finishRequest();
    // The bind that has just succeeded carried an outdated trigger, so another follows with the
    // current one.
    if (m_bindAgain) {
        m_bindAgain = false;
        bindShortcuts();
    }
}

bool PortalGlobalHotkey::bindsOurShortcut(const QVariantMap &results) const
{
    const QVariant value = results.value(QStringLiteral("shortcuts"));
    // A missing list gives an invalid QVariant, which cannot convert; it counts as not bound and
    // leaves the response code to decide.
    if (!value.canConvert<QDBusArgument>())
        return false;
    QList<PortalShortcut> shortcuts;
    value.value<QDBusArgument>() >> shortcuts;
    for (const PortalShortcut &shortcut : std::as_const(shortcuts)) {
        if (shortcut.id == QLatin1String(ShortcutId))
            return true;
    }
    return false;
}

void PortalGlobalHotkey::onActivated(const QDBusObjectPath &session, const QString &shortcut,
                                     qulonglong timestamp, const QVariantMap &options)
{
    Q_UNUSED(timestamp);
    Q_UNUSED(options);
    // A press can still arrive after unregisterHotKey(), since the desktop's binding stays; it
    // ends here on m_reporting.
    if (!m_reporting || m_session.isEmpty() || session.path() != m_session.path() ||
        shortcut != QLatin1String(ShortcutId))
        return;
    emit activated(m_id);
}

void PortalGlobalHotkey::onSessionClosed()
{
    // A request under way belongs to the closed session.
    finishRequest();
    // A rebind noted for the closed session is dropped with it; the next registerHotKey() has to
    // ask afresh.
    m_bindAgain = false;
    const QString message = QCoreApplication::translate(
        "PortalGlobalHotkey", "the desktop closed the global shortcut session");
    m_error = message;
    if (m_reporting) {
        m_reporting = false;
        emit registrationFailed(m_id, message);
    }
}

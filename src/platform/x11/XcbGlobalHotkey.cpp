#include "XcbGlobalHotkey.h"
#include "core/Logging.h"

#include "core/KeyTable.h"
#include "core/ShortcutText.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QVector>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <map>

namespace {

constexpr xcb_keysym_t XK_Num_Lock = 0xff7f;
constexpr xcb_keysym_t XK_Alt_L = 0xffe9, XK_Alt_R = 0xffea;
constexpr xcb_keysym_t XK_Super_L = 0xffeb, XK_Super_R = 0xffec;
// The core protocol's error for a combination another client has grabbed; grab() words it
// differently from other refusals.
constexpr quint8 BadAccess = 10;

// One grab as the server knows it. Releasing it takes the same keycode and modifiers, so both are
// recorded.
struct Grab
{
    xcb_keycode_t keycode;
    quint16 modifiers;
};

} // namespace

struct XcbGlobalHotkey::Private
{
    // Keeps the key and modifiers as the caller gave them, so that grab() can work out keycodes
    // and X masks again after a mapping change.
    struct Registration
    {
        quint32 modifiers = 0;
        quint32 virtualKey = 0;
        quint16 wanted = 0; // the X modifier state that fires it
        // Four for each keycode, one per lock variant; empty while the key is refused.
        QVector<Grab> grabs;
        bool lost = false; // a keyboard change took the key; retried until it is free again
    };

    // xcb_connect returns an object even on failure, so a non-null pointer proves nothing: ask
    // usable().
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t *symbols = nullptr;
    QSocketNotifier *notifier = nullptr;
    // Set from drainLater() until readEvents() runs, so that several requests post a single call.
    bool drainQueued = false;
    // Found from the modifier mapping; these are the usual assignments.
    quint16 altMask = XCB_MOD_MASK_1, superMask = XCB_MOD_MASK_4, numLockMask = XCB_MOD_MASK_2;
    std::map<quint32, Registration> registrations;

    ~Private()
    {
        if (symbols)
            xcb_key_symbols_free(symbols);
        if (connection)
            xcb_disconnect(connection);
    }

    bool usable() const { return connection && !xcb_connection_has_error(connection); }

    // Leaves out the locks and mouse buttons, which also appear in an event's state. With Num Lock
    // on Mod2, Control arrives as 0x14 and is cut to 0x4, which equals wanted.
    quint16 relevantMask() const
    {
        return XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | altMask | superMask;
    }

    QVector<xcb_keycode_t> keycodesOf(xcb_keysym_t keysym) const
    {
        QVector<xcb_keycode_t> keycodes;
        // The library allocates the list, ends it with XCB_NO_SYMBOL and returns null when no key
        // carries the keysym.
        if (xcb_keycode_t *list = xcb_key_symbols_get_keycode(symbols, keysym)) {
            for (xcb_keycode_t *k = list; *k != XCB_NO_SYMBOL; ++k) {
                if (!keycodes.contains(*k))
                    keycodes.append(*k);
            }
            std::free(list);
        }
        return keycodes;
    }

    // The keycodes that the field would name as virtualKey: both apply the same rule to
    // what each key types, so the grab answers the very key that was pressed there, on
    // any layout (the "1" of an AZERTY keyboard types "&" without Shift).
    QVector<xcb_keycode_t> keycodesOfVirtualKey(quint8 virtualKey) const
    {
        QVector<xcb_keycode_t> keycodes;
        const xcb_setup_t *setup = xcb_get_setup(connection);
        // An int counter, because max_keycode may be 255 and an 8-bit one would wrap to 0 and
        // never end the loop.
        for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
            if (KeySymbolsToVirtualKey(symbolsOf(symbols, xcb_keycode_t(code))) == virtualKey)
                keycodes.append(xcb_keycode_t(code));
        }
        return keycodes;
    }

    static KeySymbols symbolsOf(xcb_key_symbols_t *table, xcb_keycode_t keycode)
    {
        // Columns 0 to 3 are levels 1 and 2 of groups 1 and 2, with the core protocol's
        // fallbacks (a missing group 2 repeats group 1; a lone letter has its capital).
        KeySymbols result{};
        for (int column = 0; column < 4; ++column)
            result[column] = xcb_key_symbols_get_keysym(table, keycode, column);
        return result;
    }

    // The mask of the modifier that one of the keysyms' keys is mapped to, if any.
    void readModifierMasks()
    {
        xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr);
        if (!reply)
            return;
        // Eight rows of perModifier keycodes, where the row number is the modifier's bit. With
        // four per row, a keycode at index 12 is in row 3, so its mask is 1 << 3, Mod1.
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
        const int perModifier = reply->keycodes_per_modifier;
        auto maskOf = [&](std::initializer_list<xcb_keysym_t> keysyms, quint16 fallback) {
            for (xcb_keysym_t keysym : keysyms) {
                const QVector<xcb_keycode_t> wanted = keycodesOf(keysym);
                for (int modifier = 0; modifier < 8; ++modifier) {
                    for (int i = 0; i < perModifier; ++i) {
                        const xcb_keycode_t code = codes[modifier * perModifier + i];
                        // Zero marks an unused slot in the table.
                        if (code != 0 && wanted.contains(code))
                            return quint16(1u << modifier);
                    }
                }
            }
            return fallback;
        };
        altMask = maskOf({XK_Alt_L, XK_Alt_R}, XCB_MOD_MASK_1);
        superMask = maskOf({XK_Super_L, XK_Super_R}, XCB_MOD_MASK_4);
        numLockMask = maskOf({XK_Num_Lock}, XCB_MOD_MASK_2);
        std::free(reply);
    }

    // Control with Alt on Mod1 gives 0x4 | 0x8 = 0xC. The result depends on the current altMask,
    // so grab() works it out anew each time.
    quint16 xModifiers(quint32 modifiers) const
    {
        quint16 mask = 0;
        if (modifiers & GlobalHotkey::ModShift)
            mask |= XCB_MOD_MASK_SHIFT;
        if (modifiers & GlobalHotkey::ModControl)
            mask |= XCB_MOD_MASK_CONTROL;
        if (modifiers & GlobalHotkey::ModAlt)
            mask |= altMask;
        return mask;
    }

    void ungrab(Registration &registration)
    {
        // Uses the recorded pairs: after a mapping change, newly computed ones could miss the
        // grabs still held.
        for (const Grab &grab : std::as_const(registration.grabs))
            xcb_ungrab_key(connection, grab.keycode, root, grab.modifiers);
        registration.grabs.clear();
        // No reply is awaited here, so without the flush the requests could sit in the output
        // buffer.
        xcb_flush(connection);
    }

    // Grabs every keycode of the key with every lock variant and checks each request;
    // on the first refusal nothing stays grabbed. Returns the error text, empty on success.
    QString grab(Registration &registration)
    {
        // The range is checked before narrowing; otherwise 0x141 would pass as 0x41.
        if (registration.virtualKey > 0xFF || !KeyRowOfVirtualKey(quint8(registration.virtualKey)))
            return QCoreApplication::translate("XcbGlobalHotkey", "no key to grab");
        const QVector<xcb_keycode_t> keycodes =
            keycodesOfVirtualKey(quint8(registration.virtualKey));
        if (keycodes.isEmpty())
            return QCoreApplication::translate("XcbGlobalHotkey",
                                               "the key is not on this keyboard");

        registration.wanted = xModifiers(registration.modifiers);
        // Control alone, with Num Lock on Mod2, is grabbed as 0x4, 0x6, 0x14 and 0x16.
        const quint16 locks[] = {0, XCB_MOD_MASK_LOCK, numLockMask,
                                 quint16(XCB_MOD_MASK_LOCK | numLockMask)};
        // All requests go out before the first check, so the server's answers are not waited for
        // one grab at a time.
        QVector<xcb_void_cookie_t> cookies;
        for (xcb_keycode_t keycode : keycodes) {
            for (quint16 lock : locks) {
                const quint16 modifiers = registration.wanted | lock;
                // Asynchronous modes keep keyboard and pointer events flowing while the grab is
                // active; a synchronous one would freeze them until released.
                cookies.append(xcb_grab_key_checked(connection, 0, root, modifiers, keycode,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                // Appended, so grabs must be empty on entry: callers pass a new registration or
                // call ungrab() first.
                registration.grabs.append({keycode, modifiers});
            }
        }
        quint8 refusal = 0;
        // The loop goes on after a refusal to collect the remaining errors; the first code is the
        // one reported.
        for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
            if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
                if (refusal == 0)
                    refusal = error->error_code;
                std::free(error);
            }
        }
        if (refusal == 0)
            return {};
        // Some variants may have been granted before another was refused.
        ungrab(registration);
        if (refusal == BadAccess)
            return QCoreApplication::translate(
                "XcbGlobalHotkey", "another program already holds this key combination");
        return QCoreApplication::translate("XcbGlobalHotkey",
                                           "the X server refused the key grab (error %1)")
            .arg(refusal);
    }
};

XcbGlobalHotkey::XcbGlobalHotkey(QObject *parent) : GlobalHotkey(parent), d(new Private)
{
    m_retry.setInterval(RetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &XcbGlobalHotkey::grabLostAgain);
    int screenNumber = 0;
    d->connection = xcb_connect(nullptr, &screenNumber);
    // Returning early leaves symbols null, which registerHotKey() checks before it tries a grab.
    if (!d->usable())
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    // DISPLAY ":0.1" gives screenNumber 1, so the iterator takes one step.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return;
    d->root = screens.data->root;
    d->symbols = xcb_key_symbols_alloc(d->connection);
    // Needs symbols, since it looks up the modifier keys' keycodes there.
    d->readModifierMasks();
    d->notifier =
        new QSocketNotifier(xcb_get_file_descriptor(d->connection), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &XcbGlobalHotkey::readEvents);
}

XcbGlobalHotkey::~XcbGlobalHotkey()
{
    if (d->usable()) {
        for (auto &[id, registration] : d->registrations)
            d->ungrab(registration);
    }
}

bool XcbGlobalHotkey::registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey)
{
    m_error.clear();
    if (!d->usable() || !d->symbols) {
        m_error = QCoreApplication::translate("XcbGlobalHotkey", "no connection to the X display");
        return false;
    }
    // The id's old grabs go first. If the new combination is refused, the id is left with no
    // registration.
    unregisterHotKey(id);
    Private::Registration registration;
    registration.modifiers = modifiers;
    registration.virtualKey = virtualKey;
    m_error = d->grab(registration);
    // Checking the requests may have read events that the socket will not announce again.
    drainLater();
    if (!m_error.isEmpty())
        return false;
    d->registrations[id] = registration;
    return true;
}

void XcbGlobalHotkey::unregisterHotKey(quint32 id)
{
    const auto found = d->registrations.find(id);
    if (found == d->registrations.end())
        return;
    if (d->usable())
        d->ungrab(found->second);
    d->registrations.erase(found);
}

std::array<quint32, 4> XcbGlobalHotkey::keySymbols(quint32 nativeScanCode) const
{
    // X keycodes are 8-bit, so a larger code would be cut to that of another key.
    if (!d->usable() || nativeScanCode == 0 || nativeScanCode > 0xFF)
        return {};
    xcb_key_symbols_t *fresh = xcb_key_symbols_alloc(d->connection);
    if (!fresh)
        return {};
    const KeySymbols symbols = Private::symbolsOf(fresh, xcb_keycode_t(nativeScanCode));
    xcb_key_symbols_free(fresh);
    return symbols;
}

void XcbGlobalHotkey::grabLostAgain()
{
    bool stillLost = false;
    QVector<quint32> restored;
    for (auto &[id, registration] : d->registrations) {
        if (!registration.lost)
            continue;
        d->ungrab(registration);
        registration.lost = !d->grab(registration).isEmpty();
        if (registration.lost) {
            stillLost = true;
        } else {
            qCInfo(lcHotkey, "the hot key is grabbed again");
            restored.append(id);
        }
    }
    if (!stillLost)
        m_retry.stop();
    // Emitted last: a handler may register or unregister and so change the table.
    for (quint32 id : std::as_const(restored))
        emit registrationRestored(id);
}

void XcbGlobalHotkey::drainLater()
{
    if (d->drainQueued || !d->usable())
        return;
    d->drainQueued = true;
    // Queued, so that activated() is not emitted from inside registerHotKey().
    QMetaObject::invokeMethod(this, &XcbGlobalHotkey::readEvents, Qt::QueuedConnection);
}

void XcbGlobalHotkey::readEvents()
{
    d->drainQueued = false;
    if (!d->usable()) {
        if (d->notifier)
            d->notifier->setEnabled(false); // the server went away; nothing more will come
        return;
    }
    QVector<quint32> fired;
    bool remap = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(d->connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            const quint16 state = press->state & d->relevantMask();
            for (const auto &[id, registration] : d->registrations) {
                if (registration.wanted != state)
                    continue;
                for (const Grab &grab : registration.grabs) {
                    if (grab.keycode == press->detail) {
                        fired.append(id);
                        break;
                    }
                }
            }
            break;
        }
        case XCB_MAPPING_NOTIFY:
            xcb_refresh_keyboard_mapping(d->symbols,
                                         reinterpret_cast<xcb_mapping_notify_event_t *>(event));
            remap = true;
            break;
        default:
            break;
        }
        std::free(event);
    }
    QVector<std::pair<quint32, QString>> lost;
    QVector<quint32> restored;
    if (remap) {
        // Another keycode may type the key now, and Num Lock may sit on another modifier.
        d->readModifierMasks();
        for (auto &[id, registration] : d->registrations) {
            d->ungrab(registration);
            const QString error = d->grab(registration);
            if (!error.isEmpty() && !registration.lost)
                lost.append({id, error});
            else if (error.isEmpty() && registration.lost)
                restored.append(id);
            registration.lost = !error.isEmpty();
        }
        drainLater();
        if (!lost.isEmpty())
            m_retry.start();
    }
    // Emitted last: a handler may register or unregister and so change the table.
    for (quint32 id : std::as_const(fired))
        emit activated(id);
    for (const auto &[id, error] : std::as_const(lost))
        emit registrationFailed(id, error);
    for (quint32 id : std::as_const(restored))
        emit registrationRestored(id);
}

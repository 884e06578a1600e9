#pragma once

#include "platform/GlobalHotkey.h"

#include <QMap>
#include <QVector>

// A hot-key service for tests: it records what is registered, can refuse, and presses
// a combination as the user would.
class FakeGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT
public:
    struct Combination
    {
        quint32 modifiers = 0;
        quint32 virtualKey = 0;
        bool operator==(const Combination &) const = default;
    };

    using GlobalHotkey::GlobalHotkey;

    bool registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey) override;
    void unregisterHotKey(quint32 id) override;
    QString errorString() const override { return m_error; }
    std::array<quint32, 4> keySymbols(quint32 nativeScanCode) const override
    {
        return m_keyboard.value(nativeScanCode);
    }

    // What each native scan code types, as a keyboard layout would say; unknown codes
    // type nothing.
    void setKeyboard(const QMap<quint32, std::array<quint32, 4>> &keyboard)
    {
        m_keyboard = keyboard;
    }

    // Every registration that holds now, by identifier.
    QMap<quint32, Combination> registrations() const { return m_registrations; }
    // Each call in order: "register <id> <modifiers> <key>" or "unregister <id>".
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The next registrations fail with this text, as when another program holds the keys.
    void refuseWith(const QString &error) { m_refusal = error; }

    // Fires every registration of the combination; false when none holds it.
    bool press(quint32 modifiers, quint32 virtualKey);

private:
    QMap<quint32, Combination> m_registrations;
    QStringList m_calls;
    QString m_refusal;
    QString m_error;
    QMap<quint32, std::array<quint32, 4>> m_keyboard;
};

/*
 * Keeps registrations in a map by id, logs the calls, refuses while a refusal text is set, and
 * lets a test press a combination to emit activated().
 */
#include "FakeGlobalHotkey.h"

bool FakeGlobalHotkey::registerHotKey(quint32 id, quint32 modifiers, quint32 virtualKey)
{
    m_calls.append(QStringLiteral("register %1 %2 %3").arg(id).arg(modifiers).arg(virtualKey));
    m_registrations.remove(id);
    m_error = m_refusal;
    if (!m_refusal.isEmpty())
        return false;
    m_registrations.insert(id, {modifiers, virtualKey});
    return true;
}

void FakeGlobalHotkey::unregisterHotKey(quint32 id)
{
    m_calls.append(QStringLiteral("unregister %1").arg(id));
    m_registrations.remove(id);
}

bool FakeGlobalHotkey::press(quint32 modifiers, quint32 virtualKey)
{
    const Combination pressed{modifiers, virtualKey};
    // Ids are gathered first because a slot on activated() may register or unregister, changing
    // the map during the walk.
    QVector<quint32> fired;
    for (auto it = m_registrations.cbegin(); it != m_registrations.cend(); ++it) {
        if (it.value() == pressed)
            fired.append(it.key());
    }
    for (quint32 id : std::as_const(fired))
        emit activated(id);
    return !fired.isEmpty();
}

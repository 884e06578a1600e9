/*
 * Builds the trigger text with the modifiers in a fixed order, or returns an empty string for a
 * key without a row.
 */
#include "PortalShortcutTrigger.h"

#include "core/KeyTable.h"

QString PortalShortcutTrigger(quint32 modifiers, quint32 virtualKey)
{
    // Checked before narrowing: 0x141 would otherwise pass as 0x41.
    const KeyRow *row = virtualKey <= 0xFF ? KeyRowOfVirtualKey(quint8(virtualKey)) : nullptr;
    if (!row)
        return {};
    QString trigger;
    if (modifiers & Hotkey::ModControl)
        trigger += u"CTRL+";
    if (modifiers & Hotkey::ModAlt)
        trigger += u"ALT+";
    if (modifiers & Hotkey::ModShift)
        trigger += u"SHIFT+";
    return trigger + QLatin1String(row->portalName);
}

#include "PortalShortcutTrigger.h"

#include "core/ShortcutText.h"

namespace {

// The flags of GlobalHotkey::Modifier, which this QtCore-only file cannot include.
constexpr quint32 ModAlt = 1, ModControl = 2, ModShift = 4;

// Keys whose name in our shortcut texts is not the name of their X key symbol; every
// other named key is already written as its symbol is named.
struct SymbolName
{
    quint8 virtualKey;
    const char *name;
};
constexpr SymbolName renamed[] = {
    {0x08, "BackSpace"}, {0x0D, "Return"},    {0x1B, "Escape"}, {0x20, "space"},
    {0x21, "Page_Up"},   {0x22, "Page_Down"}, {0x2D, "Insert"}, {0x2E, "Delete"},
};

QString keyName(quint8 virtualKey)
{
    // The keypad digits read as plain digits in our texts.
    if (virtualKey >= 0x60 && virtualKey <= 0x69)
        return QStringLiteral("KP_") + QChar(u'0' + (virtualKey - 0x60));
    for (const SymbolName &key : renamed) {
        if (key.virtualKey == virtualKey)
            return QString::fromLatin1(key.name);
    }
    // Letters, digits and function keys are their own symbols' names.
    return KeyCodeName(virtualKey);
}

} // namespace

QString PortalShortcutTrigger(quint32 modifiers, quint32 virtualKey)
{
    if (virtualKey == 0 || virtualKey > 0xFF || VirtualKeyToKeysym(quint8(virtualKey)) == 0)
        return {};
    const QString key = keyName(quint8(virtualKey));
    if (key.isEmpty())
        return {};
    QString trigger;
    if (modifiers & ModControl)
        trigger += u"CTRL+";
    if (modifiers & ModAlt)
        trigger += u"ALT+";
    if (modifiers & ModShift)
        trigger += u"SHIFT+";
    return trigger + key;
}

#pragma once

#include <QtCore/qnamespace.h>
#include <QtGlobal>

#include <span>

namespace Hotkey {
// The hot-key modifier flags: what GlobalHotkey::registerHotKey takes, the X grab turns into
// modifier masks and the portal's trigger names.
enum Modifier : quint32
{
    ModAlt = 1,
    ModControl = 2,
    ModShift = 4
};
} // namespace Hotkey

// Everything known of one key a shortcut can hold. The stored name is what the settings
// file holds; the X key symbol is what the grab looks the key up by; the portal name is the
// key symbol's name as the desktop portal reads it.
struct KeyRow
{
    quint8 virtualKey;      // Windows-style virtual-key code
    quint32 keysym;         // the X key symbol that types it (a letter's small one)
    const char *name;       // in the stored text; a keypad digit shares its digit's name
    Qt::Key qtKey;          // as QKeyEvent::key() reports the key
    Qt::Key otherQtKey;     // what Qt reports too: the US layout's shifted symbol, Backtab
    bool keypad;            // Qt reports it with Qt::KeypadModifier
    const char *portalName; // the xkb key symbol name in a GlobalShortcuts trigger
};

// No Qt key: for otherQtKey, and qtKey of the one key Qt never names apart (the ISO "<>").
inline constexpr Qt::Key NoQtKey = Qt::Key(0);

// Every row, by ascending key code: a stored name that two rows share reads as the first.
std::span<const KeyRow> KeyRows();

// The row of a key code, of the X key symbol that types it; null when there is none.
const KeyRow *KeyRowOfVirtualKey(quint8 virtualKey);
const KeyRow *KeyRowOfKeysym(quint32 keysym);

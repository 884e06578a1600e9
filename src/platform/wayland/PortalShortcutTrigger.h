#pragma once

#include <QString>
#include <QtGlobal>

// A hot key in the desktop portal's shortcut syntax: upper-case modifiers (CTRL, ALT,
// SHIFT) joined by "+" to the X key symbol name of the key ("ALT+C", "CTRL+SHIFT+F5",
// "CTRL+Page_Up"). modifiers are Hotkey::Modifier flags, virtualKey a Windows-style
// virtual-key code. Empty when the key has no symbol the desktop could bind.
QString PortalShortcutTrigger(quint32 modifiers, quint32 virtualKey);

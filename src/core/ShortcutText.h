#pragma once

#include <QString>
#include <QtGlobal>

// A key combination as one 16-bit value: the Windows-style virtual-key code in the low
// byte, the modifiers as the flags below. This is what the hot-key field holds.
using TShortCut = quint16;

enum ShortCutFlag : TShortCut
{
    scShift = 0x2000,
    scCtrl = 0x4000,
    scAlt = 0x8000
};

// The modifiers of a shortcut once split from its key.
using TShiftState = quint8;
enum ShiftStateFlag : TShiftState
{
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04
};

// The modifier prefixes, always "Shift+", "Ctrl+", "Alt+" in that order, then the key's
// name; empty when the key has no name.
QString ShortCutToText(TShortCut shortCut);

// Prefixes are read in any order and repeated, ignoring case ("^" is Ctrl+); the rest
// must name a key. Anything else, including prefixes alone, reads as 0.
TShortCut TextToShortCut(const QString &text);

struct KeyAndShift
{
    quint16 key = 0;
    TShiftState shift = 0;
};
// The key is the shortcut with its three modifier flags cleared.
KeyAndShift ShortCutToKey(TShortCut shortCut);

// Hot-key modifier flags: Shift 4, Alt 1, Ctrl 2 (the values GlobalHotkey::Modifier has).
quint16 ShiftStateToModifiers(TShiftState shift);

// The name a key code is written with, empty for a code that has none.
QString KeyCodeName(quint8 virtualKey);

// The X key symbol that types a key code, 0 when the code has none. Pure data: the
// keyboard mapping that turns it into a key code is looked up by the platform layer.
quint32 VirtualKeyToKeysym(quint8 virtualKey);

// The key code of a Qt key (as QKeyEvent::key() reports it); keypad tells a numeric-pad
// key from its main-keyboard twin. Shifted symbols of a US layout give their key
// ("!" is the key 1). 0 for modifiers and keys we do not name.
quint8 QtKeyToVirtualKey(int qtKey, bool keypad);

#pragma once

#include <QString>
#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <array>
#include <functional>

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

// The Hotkey::Modifier flags (KeyTable.h) of the modifiers.
quint16 ShiftStateToModifiers(TShiftState shift);

// The key facts below come from the one key table, KeyTable.h.

// The name a key code is written with, empty for a code that has none.
QString KeyCodeName(quint8 virtualKey);

// The X key symbol that types a key code, 0 when the code has none. Pure data: the
// keyboard mapping that turns it into a key code is looked up by the platform layer.
quint32 VirtualKeyToKeysym(quint8 virtualKey);

// The key code that types an X key symbol: the inverse of VirtualKeyToKeysym, 0 for a
// symbol no key code types.
quint8 KeysymToVirtualKey(quint32 keysym);

// What one physical key types under the keyboard layout: the X key symbols of levels 1
// and 2 (without and with Shift) of groups 1 and 2, in that order; 0 where there is none.
using KeySymbols = std::array<quint32, 4>;

// The key code of a physical key, whatever the layout prints on it: a key with a digit on
// either level is that digit (the digit row of AZERTY layouts types "&" without Shift);
// otherwise the level-1 symbol names it, so a letter key is the letter the layout gives it.
// A group that names nothing (Cyrillic, say) gives way to the next. The global grab picks
// its keys with this same rule, so it answers the key that was recorded.
quint8 KeySymbolsToVirtualKey(const KeySymbols &symbols);

// The key code of a Qt key (as QKeyEvent::key() reports it), for when the key's symbols
// are unknown; keypad tells a numeric-pad key from its main-keyboard twin. Shifted symbols
// of a US layout give their key ("!" is the key 1). 0 for modifiers and keys we do not name.
quint8 QtKeyToVirtualKey(int qtKey, bool keypad);

// What a physical key types under the keyboard layout, by native scan code
// (QKeyEvent::nativeScanCode); all zero when the layout is unknown or the key types nothing.
using KeyboardLookup = std::function<KeySymbols(quint32 nativeScanCode)>;

// A key pressed in one of our windows as a shortcut: the key code by what the physical key
// types when keyboard knows it (KeySymbolsToVirtualKey, the rule the global grab picks its
// keys by), else by the key Qt reports; keypad keys always by Qt's key. Shift, Ctrl and Alt
// become the shortcut's flags, other modifiers are dropped. 0 for a key we do not name.
TShortCut KeyPressToShortCut(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                             const KeyboardLookup &keyboard);

// Whether two shortcuts are one once stored, so as their texts read back: a keypad digit is
// written as its digit and so is that digit. False for a shortcut without a name.
bool SameStoredShortCut(TShortCut a, TShortCut b);

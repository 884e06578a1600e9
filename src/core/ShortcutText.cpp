/*
 * Converts shortcuts between their 16-bit value, their stored text, X key symbols and Qt key
 * events. KeyPressToShortCut makes the value from a key press, ShortCutToText writes it and
 * TextToShortCut reads it back. The functions keep no state and take their key facts from the one
 * table, so the directions agree. Where a key code or shortcut is returned, 0 means no key.
 */
#include "ShortcutText.h"

#include "KeyTable.h"

#include <QStringView>
#include <Qt>
#include <array>

namespace {

// Every prefix the reader accepts, with the flag it adds.
struct Prefix
{
    QStringView text;
    TShortCut flag;
};
constexpr std::array<Prefix, 4> prefixes{{
    {u"Shift+", scShift},
    {u"Ctrl+", scCtrl},
    {u"^", scCtrl},
    {u"Alt+", scAlt},
}};

} // namespace

QString KeyCodeName(quint8 virtualKey)
{
    const KeyRow *row = KeyRowOfVirtualKey(virtualKey);
    return row ? QString::fromLatin1(row->name) : QString();
}

quint32 VirtualKeyToKeysym(quint8 virtualKey)
{
    const KeyRow *row = KeyRowOfVirtualKey(virtualKey);
    return row ? row->keysym : 0;
}

quint8 KeysymToVirtualKey(quint32 keysym)
{
    const KeyRow *row = KeyRowOfKeysym(keysym);
    return row ? row->virtualKey : 0;
}

quint8 KeySymbolsToVirtualKey(const KeySymbols &symbols)
{
    constexpr auto isDigit = [](quint32 keysym) { return keysym >= '0' && keysym <= '9'; };
    for (int group = 0; group < 2; ++group) {
        const quint32 plain = symbols[2 * group], shifted = symbols[2 * group + 1];
        // A digit's symbol equals its key code, so it is returned without a lookup: '&' and '1' on
        // one key give 0x31.
        if (isDigit(plain) || isDigit(shifted))
            return quint8(isDigit(plain) ? plain : shifted);
        // The table holds letters by their small symbols only; a capital already equals its key
        // code.
        if (plain >= 'A' && plain <= 'Z')
            return quint8(plain);
        if (const quint8 virtualKey = KeysymToVirtualKey(plain))
            return virtualKey;
        // With Num Lock a pad key types its level 2 (KP_End, KP_1).
        if (const KeyRow *row = KeyRowOfKeysym(shifted); row && row->keypad)
            return row->virtualKey;
    }
    return 0;
}

QString ShortCutToText(TShortCut shortCut)
{
    // The low byte is the key: 0xC043 is 0x43 with scCtrl and scAlt, written "Ctrl+Alt+C".
    const QString name = KeyCodeName(quint8(shortCut & 0xFF));
    if (name.isEmpty())
        return {};
    QString text;
    if (shortCut & scShift)
        text += u"Shift+";
    if (shortCut & scCtrl)
        text += u"Ctrl+";
    if (shortCut & scAlt)
        text += u"Alt+";
    return text + name;
}

TShortCut TextToShortCut(const QString &text)
{
    TShortCut flags = 0;
    QStringView rest(text);
    // Each pass strips one prefix, until none matches or nothing is left: "alt+^c" loses "alt+",
    // then "^", and "c" gives 0xC043.
    for (bool matched = true; matched && !rest.isEmpty();) {
        matched = false;
        for (const Prefix &prefix : prefixes) {
            if (rest.startsWith(prefix.text, Qt::CaseInsensitive)) {
                flags |= prefix.flag;
                rest = rest.mid(prefix.text.size());
                matched = true;
                break;
            }
        }
    }
    if (rest.isEmpty())
        return 0;
    for (const KeyRow &row : KeyRows()) {
        if (rest.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return TShortCut(row.virtualKey | flags);
    }
    return 0;
}

KeyAndShift ShortCutToKey(TShortCut shortCut)
{
    KeyAndShift result;
    result.key = shortCut & ~TShortCut(scShift | scCtrl | scAlt);
    if (shortCut & scShift)
        result.shift |= ssShift;
    if (shortCut & scCtrl)
        result.shift |= ssCtrl;
    if (shortCut & scAlt)
        result.shift |= ssAlt;
    return result;
}

// The two sets number the modifiers differently (ssShift is 1, ModShift is 4), so the bits are
// translated one by one.
quint16 ShiftStateToModifiers(TShiftState shift)
{
    quint16 modifiers = 0;
    if (shift & ssShift)
        modifiers |= Hotkey::ModShift;
    if (shift & ssAlt)
        modifiers |= Hotkey::ModAlt;
    if (shift & ssCtrl)
        modifiers |= Hotkey::ModControl;
    return modifiers;
}

quint8 QtKeyToVirtualKey(int qtKey, bool keypad)
{
    // Many rows hold NoQtKey as their second key, so without this test 0 would match the first of
    // them, Backspace.
    if (qtKey == NoQtKey)
        return 0;
    const auto find = [qtKey](bool padRows) -> quint8 {
        for (const KeyRow &row : KeyRows()) {
            if (row.keypad == padRows && (int(row.qtKey) == qtKey || int(row.otherQtKey) == qtKey))
                return row.virtualKey;
        }
        return 0;
    };
    // The pad's navigation keys and its Enter act as their main-keyboard twins.
    if (keypad) {
        // Pad rows go first, so an asterisk is 0x6A from the pad and 0x38 otherwise. Pad Enter has
        // no pad row and falls through to 0x0D.
        if (const quint8 virtualKey = find(true))
            return virtualKey;
    }
    return find(false);
}

TShortCut KeyPressToShortCut(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                             const KeyboardLookup &keyboard)
{
    // The pad types the same on every layout, and Qt tells its keys by Num Lock.
    const bool keypad = modifiers & Qt::KeypadModifier;
    const KeySymbols symbols = !keypad && keyboard ? keyboard(nativeScanCode) : KeySymbols{};
    // Known symbols decide alone: if they name no key, the result is 0 and Qt's key is not tried.
    const quint8 virtualKey = symbols != KeySymbols{} ? KeySymbolsToVirtualKey(symbols)
                                                      : QtKeyToVirtualKey(qtKey, keypad);
    if (virtualKey == 0)
        return 0;
    TShortCut shortCut = virtualKey;
    if (modifiers & Qt::ShiftModifier)
        shortCut |= scShift;
    if (modifiers & Qt::ControlModifier)
        shortCut |= scCtrl;
    if (modifiers & Qt::AltModifier)
        shortCut |= scAlt;
    return shortCut;
}

bool SameStoredShortCut(TShortCut a, TShortCut b)
{
    // 0x8060 and 0x8030 both give "Alt+0" and so are the same. Without the empty test, two
    // nameless shortcuts would be equal too.
    const QString text = ShortCutToText(a);
    return !text.isEmpty() && text == ShortCutToText(b);
}

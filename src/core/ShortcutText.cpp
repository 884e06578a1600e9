#include "ShortcutText.h"

#include <QStringView>
#include <Qt>
#include <array>

namespace {

struct NamedKey
{
    quint8 virtualKey;
    quint32 keysym;
    const char *name;
};

// Keys outside the letters, digits, numeric-pad digits and function keys. The first
// fifteen have fixed names; the others are written as their X key symbol is named, so a
// stored text reads back as the key that was grabbed.
constexpr NamedKey namedKeys[] = {
    {0x08, 0xff08, "BkSp"},
    {0x09, 0xff09, "Tab"},
    {0x0C, 0xff0b, "Clear"},
    {0x0D, 0xff0d, "Enter"},
    {0x13, 0xff13, "Pause"},
    {0x1B, 0xff1b, "Esc"},
    {0x20, 0x0020, "Space"},
    {0x21, 0xff55, "PgUp"},
    {0x22, 0xff56, "PgDn"},
    {0x23, 0xff57, "End"},
    {0x24, 0xff50, "Home"},
    {0x25, 0xff51, "Left"},
    {0x26, 0xff52, "Up"},
    {0x27, 0xff53, "Right"},
    {0x28, 0xff54, "Down"},
    {0x29, 0xff60, "Select"},
    {0x2B, 0xff62, "Execute"},
    {0x2C, 0xff61, "Print"},
    {0x2D, 0xff63, "Ins"},
    {0x2E, 0xffff, "Del"},
    {0x2F, 0xff6a, "Help"},
    {0x5D, 0xff67, "Menu"},
    {0x5F, 0x1008ff2f, "XF86Sleep"},
    {0x6A, 0xffaa, "KP_Multiply"},
    {0x6B, 0xffab, "KP_Add"},
    {0x6C, 0xffac, "KP_Separator"},
    {0x6D, 0xffad, "KP_Subtract"},
    {0x6E, 0xffae, "KP_Decimal"},
    {0x6F, 0xffaf, "KP_Divide"},
    {0x91, 0xff14, "Scroll_Lock"},
    {0xA6, 0x1008ff26, "XF86Back"},
    {0xA7, 0x1008ff27, "XF86Forward"},
    {0xA8, 0x1008ff29, "XF86Refresh"},
    {0xA9, 0x1008ff28, "XF86Stop"},
    {0xAA, 0x1008ff1b, "XF86Search"},
    {0xAB, 0x1008ff30, "XF86Favorites"},
    {0xAC, 0x1008ff18, "XF86HomePage"},
    {0xAD, 0x1008ff12, "XF86AudioMute"},
    {0xAE, 0x1008ff11, "XF86AudioLowerVolume"},
    {0xAF, 0x1008ff13, "XF86AudioRaiseVolume"},
    {0xB0, 0x1008ff17, "XF86AudioNext"},
    {0xB1, 0x1008ff16, "XF86AudioPrev"},
    {0xB2, 0x1008ff15, "XF86AudioStop"},
    {0xB3, 0x1008ff14, "XF86AudioPlay"},
    {0xB4, 0x1008ff19, "XF86Mail"},
    {0xBA, 0x003b, "semicolon"},
    {0xBB, 0x003d, "equal"},
    {0xBC, 0x002c, "comma"},
    {0xBD, 0x002d, "minus"},
    {0xBE, 0x002e, "period"},
    {0xBF, 0x002f, "slash"},
    {0xC0, 0x0060, "grave"},
    {0xDB, 0x005b, "bracketleft"},
    {0xDC, 0x005c, "backslash"},
    {0xDD, 0x005d, "bracketright"},
    {0xDE, 0x0027, "apostrophe"},
    {0xE2, 0x003c, "less"},
};

const NamedKey *findNamedKey(quint8 virtualKey)
{
    for (const NamedKey &key : namedKeys) {
        if (key.virtualKey == virtualKey)
            return &key;
    }
    return nullptr;
}

constexpr quint8 vkNumpad0 = 0x60, vkF1 = 0x70, vkF24 = 0x87;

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
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return QString(QChar(virtualKey));
    if (virtualKey >= vkNumpad0 && virtualKey <= vkNumpad0 + 9)
        return QString(QChar(u'0' + (virtualKey - vkNumpad0)));
    if (virtualKey >= vkF1 && virtualKey <= vkF24)
        return u'F' + QString::number(virtualKey - vkF1 + 1);
    if (const NamedKey *key = findNamedKey(virtualKey))
        return QString::fromLatin1(key->name);
    return {};
}

quint32 VirtualKeyToKeysym(quint8 virtualKey)
{
    if (virtualKey >= '0' && virtualKey <= '9')
        return virtualKey;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 'a'; // the unshifted symbol of the letter key
    if (virtualKey >= vkNumpad0 && virtualKey <= vkNumpad0 + 9)
        return 0xffb0 + (virtualKey - vkNumpad0); // KP_0 ... KP_9
    if (virtualKey >= vkF1 && virtualKey <= vkF24)
        return 0xffbe + (virtualKey - vkF1); // F1 ... F24
    if (const NamedKey *key = findNamedKey(virtualKey))
        return key->keysym;
    return 0;
}

quint8 KeysymToVirtualKey(quint32 keysym)
{
    if (keysym >= '0' && keysym <= '9')
        return quint8(keysym);
    if (keysym >= 'a' && keysym <= 'z')
        return quint8(keysym - 'a' + 'A');
    if (keysym >= 0xffb0 && keysym <= 0xffb9)
        return quint8(vkNumpad0 + (keysym - 0xffb0));
    if (keysym >= 0xffbe && keysym <= 0xffbe + (vkF24 - vkF1))
        return quint8(vkF1 + (keysym - 0xffbe));
    for (const NamedKey &key : namedKeys) {
        if (key.keysym == keysym)
            return key.virtualKey;
    }
    return 0;
}

quint8 KeySymbolsToVirtualKey(const KeySymbols &symbols)
{
    constexpr auto isDigit = [](quint32 keysym) { return keysym >= '0' && keysym <= '9'; };
    // Keypad symbols; with Num Lock a pad key types its level 2 (KP_End, KP_1).
    constexpr auto isKeypad = [](quint32 keysym) { return keysym >= 0xff80 && keysym <= 0xffbd; };
    for (int group = 0; group < 2; ++group) {
        const quint32 plain = symbols[2 * group], shifted = symbols[2 * group + 1];
        if (isDigit(plain) || isDigit(shifted))
            return quint8(isDigit(plain) ? plain : shifted);
        if (plain >= 'A' && plain <= 'Z')
            return quint8(plain);
        if (const quint8 virtualKey = KeysymToVirtualKey(plain))
            return virtualKey;
        if (isKeypad(shifted)) {
            if (const quint8 virtualKey = KeysymToVirtualKey(shifted))
                return virtualKey;
        }
    }
    return 0;
}

QString ShortCutToText(TShortCut shortCut)
{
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
    for (int code = 8; code <= 255; ++code) {
        const QString name = KeyCodeName(quint8(code));
        if (!name.isEmpty() && rest.compare(name, Qt::CaseInsensitive) == 0)
            return TShortCut(code) | flags;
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

quint16 ShiftStateToModifiers(TShiftState shift)
{
    quint16 modifiers = 0;
    if (shift & ssShift)
        modifiers |= 4;
    if (shift & ssAlt)
        modifiers |= 1;
    if (shift & ssCtrl)
        modifiers |= 2;
    return modifiers;
}

quint8 QtKeyToVirtualKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return quint8(vkNumpad0 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Comma:
            return 0x6C;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        default:
            break; // pad navigation keys act as their main-keyboard twins
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint8(qtKey); // Qt uses the ASCII capitals, as key codes do
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return quint8(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint8(vkF1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Clear:
        return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Select:
        return 0x29;
    case Qt::Key_Execute:
        return 0x2B;
    case Qt::Key_Print:
        return 0x2C;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Help:
        return 0x2F;
    case Qt::Key_Menu:
        return 0x5D;
    case Qt::Key_Sleep:
        return 0x5F;
    case Qt::Key_ScrollLock:
        return 0x91;
    case Qt::Key_Back:
        return 0xA6;
    case Qt::Key_Forward:
        return 0xA7;
    case Qt::Key_Refresh:
        return 0xA8;
    case Qt::Key_Stop:
        return 0xA9;
    case Qt::Key_Search:
        return 0xAA;
    case Qt::Key_Favorites:
        return 0xAB;
    case Qt::Key_HomePage:
        return 0xAC;
    case Qt::Key_VolumeMute:
        return 0xAD;
    case Qt::Key_VolumeDown:
        return 0xAE;
    case Qt::Key_VolumeUp:
        return 0xAF;
    case Qt::Key_MediaNext:
        return 0xB0;
    case Qt::Key_MediaPrevious:
        return 0xB1;
    case Qt::Key_MediaStop:
        return 0xB2;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause:
        return 0xB3;
    case Qt::Key_LaunchMail:
        return 0xB4;
    // Shifted digits (US layout) stand for their key, as the key code does.
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 0xDE;
    default:
        return 0;
    }
}

/*
 * Holds one constant table of the keys a shortcut can contain and finds rows in it. The lookup by
 * virtual-key code is a binary search, which works only while the rows ascend by that code. The
 * lookup by X key symbol walks the rows and takes the first match, which is unambiguous only while
 * no symbol occurs twice. Both conditions are checked at compile time, so a misplaced or
 * duplicated row stops the build. Callers get pointers or a view into the table itself, and as it
 * is constant, these stay valid until the program ends.
 */
#include "KeyTable.h"

#include <algorithm>

namespace {

// One row per key. Letters are typed by their small key symbol; keypad digits are stored
// under their digits' names (the text cannot tell them apart) but have a symbol and a portal
// name of their own. The short names of the first keys predate the rule that the others
// follow, the symbol's own name; the stored texts keep them.
constexpr KeyRow rows[] = {
    {0x08, 0xff08, "BkSp", Qt::Key_Backspace, NoQtKey, false, "BackSpace"},
    {0x09, 0xff09, "Tab", Qt::Key_Tab, Qt::Key_Backtab, false, "Tab"},
    {0x0C, 0xff0b, "Clear", Qt::Key_Clear, NoQtKey, false, "Clear"},
    {0x0D, 0xff0d, "Enter", Qt::Key_Return, Qt::Key_Enter, false, "Return"},
    {0x13, 0xff13, "Pause", Qt::Key_Pause, NoQtKey, false, "Pause"},
    {0x1B, 0xff1b, "Esc", Qt::Key_Escape, NoQtKey, false, "Escape"},
    {0x20, ' ', "Space", Qt::Key_Space, NoQtKey, false, "space"},
    {0x21, 0xff55, "PgUp", Qt::Key_PageUp, NoQtKey, false, "Page_Up"},
    {0x22, 0xff56, "PgDn", Qt::Key_PageDown, NoQtKey, false, "Page_Down"},
    {0x23, 0xff57, "End", Qt::Key_End, NoQtKey, false, "End"},
    {0x24, 0xff50, "Home", Qt::Key_Home, NoQtKey, false, "Home"},
    {0x25, 0xff51, "Left", Qt::Key_Left, NoQtKey, false, "Left"},
    {0x26, 0xff52, "Up", Qt::Key_Up, NoQtKey, false, "Up"},
    {0x27, 0xff53, "Right", Qt::Key_Right, NoQtKey, false, "Right"},
    {0x28, 0xff54, "Down", Qt::Key_Down, NoQtKey, false, "Down"},
    {0x29, 0xff60, "Select", Qt::Key_Select, NoQtKey, false, "Select"},
    {0x2B, 0xff62, "Execute", Qt::Key_Execute, NoQtKey, false, "Execute"},
    {0x2C, 0xff61, "Print", Qt::Key_Print, NoQtKey, false, "Print"},
    {0x2D, 0xff63, "Ins", Qt::Key_Insert, NoQtKey, false, "Insert"},
    {0x2E, 0xffff, "Del", Qt::Key_Delete, NoQtKey, false, "Delete"},
    {0x2F, 0xff6a, "Help", Qt::Key_Help, NoQtKey, false, "Help"},
    {0x30, '0', "0", Qt::Key_0, Qt::Key_ParenRight, false, "0"},
    {0x31, '1', "1", Qt::Key_1, Qt::Key_Exclam, false, "1"},
    {0x32, '2', "2", Qt::Key_2, Qt::Key_At, false, "2"},
    {0x33, '3', "3", Qt::Key_3, Qt::Key_NumberSign, false, "3"},
    {0x34, '4', "4", Qt::Key_4, Qt::Key_Dollar, false, "4"},
    {0x35, '5', "5", Qt::Key_5, Qt::Key_Percent, false, "5"},
    {0x36, '6', "6", Qt::Key_6, Qt::Key_AsciiCircum, false, "6"},
    {0x37, '7', "7", Qt::Key_7, Qt::Key_Ampersand, false, "7"},
    {0x38, '8', "8", Qt::Key_8, Qt::Key_Asterisk, false, "8"},
    {0x39, '9', "9", Qt::Key_9, Qt::Key_ParenLeft, false, "9"},
    {0x41, 'a', "A", Qt::Key_A, NoQtKey, false, "A"},
    {0x42, 'b', "B", Qt::Key_B, NoQtKey, false, "B"},
    {0x43, 'c', "C", Qt::Key_C, NoQtKey, false, "C"},
    {0x44, 'd', "D", Qt::Key_D, NoQtKey, false, "D"},
    {0x45, 'e', "E", Qt::Key_E, NoQtKey, false, "E"},
    {0x46, 'f', "F", Qt::Key_F, NoQtKey, false, "F"},
    {0x47, 'g', "G", Qt::Key_G, NoQtKey, false, "G"},
    {0x48, 'h', "H", Qt::Key_H, NoQtKey, false, "H"},
    {0x49, 'i', "I", Qt::Key_I, NoQtKey, false, "I"},
    {0x4A, 'j', "J", Qt::Key_J, NoQtKey, false, "J"},
    {0x4B, 'k', "K", Qt::Key_K, NoQtKey, false, "K"},
    {0x4C, 'l', "L", Qt::Key_L, NoQtKey, false, "L"},
    {0x4D, 'm', "M", Qt::Key_M, NoQtKey, false, "M"},
    {0x4E, 'n', "N", Qt::Key_N, NoQtKey, false, "N"},
    {0x4F, 'o', "O", Qt::Key_O, NoQtKey, false, "O"},
    {0x50, 'p', "P", Qt::Key_P, NoQtKey, false, "P"},
    {0x51, 'q', "Q", Qt::Key_Q, NoQtKey, false, "Q"},
    {0x52, 'r', "R", Qt::Key_R, NoQtKey, false, "R"},
    {0x53, 's', "S", Qt::Key_S, NoQtKey, false, "S"},
    {0x54, 't', "T", Qt::Key_T, NoQtKey, false, "T"},
    {0x55, 'u', "U", Qt::Key_U, NoQtKey, false, "U"},
    {0x56, 'v', "V", Qt::Key_V, NoQtKey, false, "V"},
    {0x57, 'w', "W", Qt::Key_W, NoQtKey, false, "W"},
    {0x58, 'x', "X", Qt::Key_X, NoQtKey, false, "X"},
    {0x59, 'y', "Y", Qt::Key_Y, NoQtKey, false, "Y"},
    {0x5A, 'z', "Z", Qt::Key_Z, NoQtKey, false, "Z"},
    {0x5D, 0xff67, "Menu", Qt::Key_Menu, NoQtKey, false, "Menu"},
    {0x5F, 0x1008ff2f, "XF86Sleep", Qt::Key_Sleep, NoQtKey, false, "XF86Sleep"},
    {0x60, 0xffb0, "0", Qt::Key_0, NoQtKey, true, "KP_0"},
    {0x61, 0xffb1, "1", Qt::Key_1, NoQtKey, true, "KP_1"},
    {0x62, 0xffb2, "2", Qt::Key_2, NoQtKey, true, "KP_2"},
    {0x63, 0xffb3, "3", Qt::Key_3, NoQtKey, true, "KP_3"},
    {0x64, 0xffb4, "4", Qt::Key_4, NoQtKey, true, "KP_4"},
    {0x65, 0xffb5, "5", Qt::Key_5, NoQtKey, true, "KP_5"},
    {0x66, 0xffb6, "6", Qt::Key_6, NoQtKey, true, "KP_6"},
    {0x67, 0xffb7, "7", Qt::Key_7, NoQtKey, true, "KP_7"},
    {0x68, 0xffb8, "8", Qt::Key_8, NoQtKey, true, "KP_8"},
    {0x69, 0xffb9, "9", Qt::Key_9, NoQtKey, true, "KP_9"},
    {0x6A, 0xffaa, "KP_Multiply", Qt::Key_Asterisk, NoQtKey, true, "KP_Multiply"},
    {0x6B, 0xffab, "KP_Add", Qt::Key_Plus, NoQtKey, true, "KP_Add"},
    {0x6C, 0xffac, "KP_Separator", Qt::Key_Comma, NoQtKey, true, "KP_Separator"},
    {0x6D, 0xffad, "KP_Subtract", Qt::Key_Minus, NoQtKey, true, "KP_Subtract"},
    {0x6E, 0xffae, "KP_Decimal", Qt::Key_Period, NoQtKey, true, "KP_Decimal"},
    {0x6F, 0xffaf, "KP_Divide", Qt::Key_Slash, NoQtKey, true, "KP_Divide"},
    {0x70, 0xffbe, "F1", Qt::Key_F1, NoQtKey, false, "F1"},
    {0x71, 0xffbf, "F2", Qt::Key_F2, NoQtKey, false, "F2"},
    {0x72, 0xffc0, "F3", Qt::Key_F3, NoQtKey, false, "F3"},
    {0x73, 0xffc1, "F4", Qt::Key_F4, NoQtKey, false, "F4"},
    {0x74, 0xffc2, "F5", Qt::Key_F5, NoQtKey, false, "F5"},
    {0x75, 0xffc3, "F6", Qt::Key_F6, NoQtKey, false, "F6"},
    {0x76, 0xffc4, "F7", Qt::Key_F7, NoQtKey, false, "F7"},
    {0x77, 0xffc5, "F8", Qt::Key_F8, NoQtKey, false, "F8"},
    {0x78, 0xffc6, "F9", Qt::Key_F9, NoQtKey, false, "F9"},
    {0x79, 0xffc7, "F10", Qt::Key_F10, NoQtKey, false, "F10"},
    {0x7A, 0xffc8, "F11", Qt::Key_F11, NoQtKey, false, "F11"},
    {0x7B, 0xffc9, "F12", Qt::Key_F12, NoQtKey, false, "F12"},
    {0x7C, 0xffca, "F13", Qt::Key_F13, NoQtKey, false, "F13"},
    {0x7D, 0xffcb, "F14", Qt::Key_F14, NoQtKey, false, "F14"},
    {0x7E, 0xffcc, "F15", Qt::Key_F15, NoQtKey, false, "F15"},
    {0x7F, 0xffcd, "F16", Qt::Key_F16, NoQtKey, false, "F16"},
    {0x80, 0xffce, "F17", Qt::Key_F17, NoQtKey, false, "F17"},
    {0x81, 0xffcf, "F18", Qt::Key_F18, NoQtKey, false, "F18"},
    {0x82, 0xffd0, "F19", Qt::Key_F19, NoQtKey, false, "F19"},
    {0x83, 0xffd1, "F20", Qt::Key_F20, NoQtKey, false, "F20"},
    {0x84, 0xffd2, "F21", Qt::Key_F21, NoQtKey, false, "F21"},
    {0x85, 0xffd3, "F22", Qt::Key_F22, NoQtKey, false, "F22"},
    {0x86, 0xffd4, "F23", Qt::Key_F23, NoQtKey, false, "F23"},
    {0x87, 0xffd5, "F24", Qt::Key_F24, NoQtKey, false, "F24"},
    {0x91, 0xff14, "Scroll_Lock", Qt::Key_ScrollLock, NoQtKey, false, "Scroll_Lock"},
    {0xA6, 0x1008ff26, "XF86Back", Qt::Key_Back, NoQtKey, false, "XF86Back"},
    {0xA7, 0x1008ff27, "XF86Forward", Qt::Key_Forward, NoQtKey, false, "XF86Forward"},
    {0xA8, 0x1008ff29, "XF86Refresh", Qt::Key_Refresh, NoQtKey, false, "XF86Refresh"},
    {0xA9, 0x1008ff28, "XF86Stop", Qt::Key_Stop, NoQtKey, false, "XF86Stop"},
    {0xAA, 0x1008ff1b, "XF86Search", Qt::Key_Search, NoQtKey, false, "XF86Search"},
    {0xAB, 0x1008ff30, "XF86Favorites", Qt::Key_Favorites, NoQtKey, false, "XF86Favorites"},
    {0xAC, 0x1008ff18, "XF86HomePage", Qt::Key_HomePage, NoQtKey, false, "XF86HomePage"},
    {0xAD, 0x1008ff12, "XF86AudioMute", Qt::Key_VolumeMute, NoQtKey, false, "XF86AudioMute"},
    {0xAE, 0x1008ff11, "XF86AudioLowerVolume", Qt::Key_VolumeDown, NoQtKey, false,
     "XF86AudioLowerVolume"},
    {0xAF, 0x1008ff13, "XF86AudioRaiseVolume", Qt::Key_VolumeUp, NoQtKey, false,
     "XF86AudioRaiseVolume"},
    {0xB0, 0x1008ff17, "XF86AudioNext", Qt::Key_MediaNext, NoQtKey, false, "XF86AudioNext"},
    {0xB1, 0x1008ff16, "XF86AudioPrev", Qt::Key_MediaPrevious, NoQtKey, false, "XF86AudioPrev"},
    {0xB2, 0x1008ff15, "XF86AudioStop", Qt::Key_MediaStop, NoQtKey, false, "XF86AudioStop"},
    {0xB3, 0x1008ff14, "XF86AudioPlay", Qt::Key_MediaPlay, Qt::Key_MediaTogglePlayPause, false,
     "XF86AudioPlay"},
    {0xB4, 0x1008ff19, "XF86Mail", Qt::Key_LaunchMail, NoQtKey, false, "XF86Mail"},
    {0xBA, ';', "semicolon", Qt::Key_Semicolon, Qt::Key_Colon, false, "semicolon"},
    {0xBB, '=', "equal", Qt::Key_Equal, Qt::Key_Plus, false, "equal"},
    {0xBC, ',', "comma", Qt::Key_Comma, Qt::Key_Less, false, "comma"},
    {0xBD, '-', "minus", Qt::Key_Minus, Qt::Key_Underscore, false, "minus"},
    {0xBE, '.', "period", Qt::Key_Period, Qt::Key_Greater, false, "period"},
    {0xBF, '/', "slash", Qt::Key_Slash, Qt::Key_Question, false, "slash"},
    {0xC0, '`', "grave", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, false, "grave"},
    {0xDB, '[', "bracketleft", Qt::Key_BracketLeft, Qt::Key_BraceLeft, false, "bracketleft"},
    {0xDC, '\\', "backslash", Qt::Key_Backslash, Qt::Key_Bar, false, "backslash"},
    {0xDD, ']', "bracketright", Qt::Key_BracketRight, Qt::Key_BraceRight, false, "bracketright"},
    {0xDE, '\'', "apostrophe", Qt::Key_Apostrophe, Qt::Key_QuoteDbl, false, "apostrophe"},
    {0xE2, '<', "less", NoQtKey, NoQtKey, false, "less"},
};

// Runs at compile time for the static_assert below, so comparing all pairs costs nothing at run
// time. A new row goes in at the place of its code, not simply at the end: a row for 0x5E belongs
// between 0x5D and 0x5F. Placed after 0x5F it would make the test 0x5F >= 0x5E true and the build
// fail.
constexpr bool ascendingAndDistinct()
{
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The first row has no predecessor, so i > 0 has to be tested before rows[i - 1] is read.
        // An equal code fails as well as a smaller one, because the search returns one row per
        // code. The ascending order also puts the digits 0x30 to 0x39 ahead of the pad digits 0x60
        // to 0x69, which is why the stored text "0" reads as 0x30.
        if (i > 0 && rows[i - 1].virtualKey >= rows[i].virtualKey)
            return false;
        // Symbols do not ascend with the codes (0xff57 for 0x23 is followed by 0xff50 for 0x24),
        // so comparing neighbours would miss duplicates. Each row is compared with those before
        // it, which covers every pair once.
        for (std::size_t j = 0; j < i; ++j) {
            // If two rows had one symbol, the symbol lookup would return the earlier row for both,
            // and the later key, turned into its symbol and back, would come out as another key
            // code.
            if (rows[j].keysym == rows[i].keysym)
                return false;
        }
    }
    // Names and Qt keys are not compared, as some repeat on purpose: "5" stands in rows 0x35 and
    // 0x65, Qt::Key_Asterisk in rows 0x38 and 0x6A. Code that searches those columns has to settle
    // the repeat itself, by taking the first match or by looking at keypad.
    return true;
}
// A name two rows share reads as the first, and a key symbol must name one key alone.
static_assert(ascendingAndDistinct(), "rows by ascending key code, each key symbol once");

} // namespace

// The view owns nothing and refers to the static array. Its order matters to callers:
// TextToShortCut takes the first row whose name matches, so another order could turn the stored
// "5" into the pad's 0x65 instead of 0x35.
std::span<const KeyRow> KeyRows()
{
    return rows;
}

const KeyRow *KeyRowOfVirtualKey(quint8 virtualKey)
{
    // lower_bound stops at the first row whose code is not less than the one sought, which need
    // not be an equal one. For 0x5E it stops at the row of 0x5F; for 0xFF it runs past the last
    // row, 0xE2.
    const auto found =
        std::lower_bound(std::begin(rows), std::end(rows), virtualKey,
                         [](const KeyRow &row, quint8 code) { return row.virtualKey < code; });
    // The end test must come first, as there is no row to read past the end. The equality test
    // then turns a near miss into null, such as 0x5F found for 0x5E, or 0x08 found for code 0.
    return found != std::end(rows) && found->virtualKey == virtualKey ? found : nullptr;
}

// The symbol has to match exactly: 'a' (0x61) finds the row of A, while 'A' (0x41) finds nothing,
// so KeySymbolsToVirtualKey deals with capitals before it asks here. The value 0, used for an
// absent symbol, is in no row and gives null.
const KeyRow *KeyRowOfKeysym(quint32 keysym)
{
    const auto found = std::find_if(std::begin(rows), std::end(rows),
                                    [keysym](const KeyRow &row) { return row.keysym == keysym; });
    return found != std::end(rows) ? found : nullptr;
}

/*
 * Checks the conversions between a packed shortcut number, its text, and the key codes that come
 * from Qt keys and X keysyms. A shortcut carries the key code in its low byte and the flags 0x2000
 * for Shift, 0x4000 for Ctrl and 0x8000 for Alt above it. Table-driven tests pin each direction
 * with literal values, while one loop runs through the whole range of key codes to show that text,
 * keysym and code agree. In these conversions 0, or an empty text, means that there is no usable
 * key.
 */
#include "core/ShortcutText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_ShortcutText : public QObject
{
    Q_OBJECT
private slots:
    void shortCutToText_writesPrefixesInFixedOrder_data();
    void shortCutToText_writesPrefixesInFixedOrder();
    void textToShortCut_readsLeniently_data();
    void textToShortCut_readsLeniently();
    void everyNamedKey_readsBackAndCanBeGrabbed();
    void shortCutToKey_mapsFlagsToHotKeyModifiers_data();
    void shortCutToKey_mapsFlagsToHotKeyModifiers();
    void qtKey_givesKeyCode_data();
    void qtKey_givesKeyCode();
    void keySymbols_nameThePhysicalKey_data();
    void keySymbols_nameThePhysicalKey();
};

void tst_ShortcutText::shortCutToText_writesPrefixesInFixedOrder_data()
{
    QTest::addColumn<int>("shortCut");
    QTest::addColumn<QString>("text");
    QTest::newRow("layout default") << 0x8043 << u"Alt+C"_s;
    // The prefixes come out as Shift, Ctrl, Alt, whatever their numeric order or the way the
    // number was put together; 0x2000 | 0x4000 | 0x74 is 0x6074.
    QTest::newRow("ctrl shift f5") << (0x2000 | 0x4000 | 0x74) << u"Shift+Ctrl+F5"_s;
    QTest::newRow("all three") << 0xE041 << u"Shift+Ctrl+Alt+A"_s;
    // Keypad digits 0x60 to 0x69 are written as plain digits, so the text no longer tells the two
    // keys apart. Reading this one back gives 0x8031, not 0x8061.
    QTest::newRow("pad 1 like main 1") << 0x8061 << u"Alt+1"_s;
    QTest::newRow("pad 0") << 0x0060 << u"0"_s;
    QTest::newRow("F1") << 0x70 << u"F1"_s;
    QTest::newRow("F24") << 0x87 << u"F24"_s;
    QTest::newRow("BkSp") << 0x08 << u"BkSp"_s;
    QTest::newRow("Enter") << 0x0D << u"Enter"_s;
    QTest::newRow("Esc") << 0x1B << u"Esc"_s;
    QTest::newRow("Space") << 0x20 << u"Space"_s;
    QTest::newRow("PgUp") << 0x21 << u"PgUp"_s;
    QTest::newRow("PgDn") << 0x22 << u"PgDn"_s;
    QTest::newRow("Ins") << 0x2D << u"Ins"_s;
    QTest::newRow("Del") << 0x2E << u"Del"_s;
    QTest::newRow("other key: keysym name") << (0x4000 | 0xBA) << u"Ctrl+semicolon"_s;
    QTest::newRow("pad operator") << 0x6B << u"KP_Add"_s;
    QTest::newRow("empty") << 0 << QString();
    // A key without a name makes the whole text empty. Leaving "Alt+" behind would store a prefix
    // with no key.
    QTest::newRow("unnamed key drops its prefixes") << (0x8000 | 0x07) << QString();
    QTest::newRow("F25 has no name") << 0x88 << QString();
}

void tst_ShortcutText::shortCutToText_writesPrefixesInFixedOrder()
{
    QFETCH(int, shortCut);
    QFETCH(QString, text);
    QCOMPARE(ShortCutToText(TShortCut(shortCut)), text);
}

void tst_ShortcutText::textToShortCut_readsLeniently_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shortCut");
    QTest::newRow("alt+c") << u"alt+c"_s << 0x8043;
    QTest::newRow("ALT+C") << u"ALT+C"_s << 0x8043;
    QTest::newRow("Alt+c") << u"Alt+c"_s << 0x8043;
    // The caret stands for Ctrl and takes no plus sign: 0x4000 | 0x51 for Q is 0x4051.
    QTest::newRow("caret is ctrl") << u"^Q"_s << 0x4051;
    QTest::newRow("any order") << u"Alt+Ctrl+shift+F5"_s << 0xE074;
    // Repeated prefixes set the same bit again, so they must be combined with OR and not added:
    // 0x8000 | 0x4000 | 0x43 is 0xC043.
    QTest::newRow("repetition") << u"Alt+alt+^Ctrl+C"_s << 0xC043;
    QTest::newRow("digit is the main key") << u"Alt+1"_s << 0x8031;
    QTest::newRow("named key") << u"ctrl+pgdn"_s << 0x4022;
    QTest::newRow("keysym name") << u"Shift+SEMICOLON"_s << 0x20BA;
    // From here on the text is not a complete shortcut, and the result is 0 as a whole. The flags
    // read so far are dropped too, so a caller cannot receive a shortcut made of modifiers alone.
    QTest::newRow("prefix alone") << u"Alt+"_s << 0;
    QTest::newRow("unknown key") << u"Alt+Foo"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("spaces are not skipped") << u"Alt + C"_s << 0;
    QTest::newRow("prefix after the key") << u"C+Alt"_s << 0;
    QTest::newRow("two keys") << u"Alt+CC"_s << 0;
}

void tst_ShortcutText::textToShortCut_readsLeniently()
{
    QFETCH(QString, text);
    QFETCH(int, shortCut);
    QCOMPARE(int(TextToShortCut(text)), shortCut);
}

// The stored text is the only persistent form, so every key the field can hold must
// survive a write and a read, and the platform must be able to grab it.
void tst_ShortcutText::everyNamedKey_readsBackAndCanBeGrabbed()
{
    // Code 0 is left out because it stands for "no key"; 255 is the largest value that fits the
    // quint8 casts below.
    for (int code = 1; code <= 255; ++code) {
        const QString name = KeyCodeName(quint8(code));
        if (name.isEmpty()) {
            // Names and keysyms must cover the same codes. A keysym without a name would be a key
            // that can be grabbed but not stored.
            QCOMPARE(VirtualKeyToKeysym(quint8(code)), 0u);
            continue;
        }
        QVERIFY2(VirtualKeyToKeysym(quint8(code)) != 0, qPrintable(name));
        // Two codes sharing one keysym would fail here, since the way back can return just one of
        // them.
        QCOMPARE(int(KeysymToVirtualKey(VirtualKeyToKeysym(quint8(code)))), code);
        const bool padDigit = code >= 0x60 && code <= 0x69;
        // The text loses the difference between keypad and main digits, so 0x61 is expected back
        // as 0x61 - 0x60 + '0', which is 0x31.
        const int expected = padDigit ? code - 0x60 + '0' : code;
        // No flag, each flag alone, then the three together. The flags must survive even where the
        // key code itself changes from keypad to main digit.
        for (int flags : {0, 0x2000, 0x4000, 0x8000, 0xE000}) {
            const TShortCut read = TextToShortCut(ShortCutToText(TShortCut(code | flags)));
            QCOMPARE(int(read), expected | flags);
        }
    }
}

void tst_ShortcutText::shortCutToKey_mapsFlagsToHotKeyModifiers_data()
{
    QTest::addColumn<int>("shortCut");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The modifier bits run the other way round from the shortcut flags: Alt is 1, Ctrl 2 and
    // Shift 4. Shift with Ctrl, 0x6000, therefore becomes 4 + 2 = 6.
    QTest::newRow("alt") << 0x8043 << 0x43 << 1;
    QTest::newRow("ctrl") << 0x4043 << 0x43 << 2;
    QTest::newRow("shift") << 0x2043 << 0x43 << 4;
    QTest::newRow("shift ctrl") << 0x6074 << 0x74 << 6;
    // Splitting keeps keypad 1 as 0x61; the folding onto the main digit belongs to the text form.
    QTest::newRow("all") << 0xE061 << 0x61 << 7;
    QTest::newRow("empty") << 0 << 0 << 0;
}

void tst_ShortcutText::shortCutToKey_mapsFlagsToHotKeyModifiers()
{
    QFETCH(int, shortCut);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const KeyAndShift split = ShortCutToKey(TShortCut(shortCut));
    QCOMPARE(int(split.key), key);
    QCOMPARE(int(ShiftStateToModifiers(split.shift)), modifiers);
}

void tst_ShortcutText::qtKey_givesKeyCode_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("virtualKey");
    QTest::newRow("letter") << int(Qt::Key_C) << false << 0x43;
    QTest::newRow("digit") << int(Qt::Key_1) << false << 0x31;
    QTest::newRow("pad digit") << int(Qt::Key_1) << true << 0x61;
    // With Shift held, Qt reports the character typed and not the digit, so the exclamation mark
    // has to lead back to the key of the 1.
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << false << 0x31;
    QTest::newRow("F5") << int(Qt::Key_F5) << false << 0x74;
    QTest::newRow("F24") << int(Qt::Key_F24) << false << 0x87;
    // Qt turns Shift+Tab into a key of its own, which must still give the code of Tab.
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << false << 0x09;
    QTest::newRow("pad enter") << int(Qt::Key_Enter) << true << 0x0D;
    // The same Qt key means two different physical keys, and the keypad flag alone separates 0x6B
    // from 0xBB.
    QTest::newRow("pad plus") << int(Qt::Key_Plus) << true << 0x6B;
    QTest::newRow("main plus") << int(Qt::Key_Plus) << false << 0xBB;
    // The keypad flag does not change each key: Home and Enter have one code for both places.
    QTest::newRow("pad home") << int(Qt::Key_Home) << true << 0x24;
    QTest::newRow("modifier") << int(Qt::Key_Alt) << false << 0;
    QTest::newRow("unknown") << int(Qt::Key_Eject) << false << 0;
}

void tst_ShortcutText::qtKey_givesKeyCode()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, virtualKey);
    QCOMPARE(int(QtKeyToVirtualKey(qtKey, keypad)), virtualKey);
}

// Each row is one key of a real layout, as `xmodmap -pke` lists its first four symbols.
void tst_ShortcutText::keySymbols_nameThePhysicalKey_data()
{
    QTest::addColumn<KeySymbols>("symbols");
    QTest::addColumn<int>("virtualKey");
    // X keysyms of Latin-1 characters equal their character codes, which is why the rows can mix
    // these constants with plain character literals.
    constexpr quint32 ampersand = 0x26, eacute = 0xe9, agrave = 0xe0, parenright = 0x29,
                      degree = 0xb0, ugrave = 0xf9, percent = 0x25, ssharp = 0xdf, question = 0x3f,
                      exclam = 0x21, section = 0xa7, KP_End = 0xff9c, KP_1 = 0xffb1,
                      KP_Delete = 0xff9f, KP_Decimal = 0xffae, F5 = 0xffc2, Control_L = 0xffe3,
                      Cyrillic_es = 0x6d3, Cyrillic_ES = 0x6f3;
    QTest::newRow("us 1") << KeySymbols{'1', exclam, '1', exclam} << 0x31;
    // On a French layout the digit sits on the shifted level, yet it names the key; the unshifted
    // ampersand does not.
    QTest::newRow("fr 1 under &") << KeySymbols{ampersand, '1', ampersand, '1'} << 0x31;
    QTest::newRow("fr 2 under é") << KeySymbols{eacute, '2', eacute, '2'} << 0x32;
    QTest::newRow("fr 0 under à") << KeySymbols{agrave, '0', agrave, '0'} << 0x30;
    QTest::newRow("fr A where us has Q") << KeySymbols{'a', 'A', 'a', 'A'} << 0x41;
    QTest::newRow("de Z where us has Y") << KeySymbols{'z', 'Z', 'z', 'Z'} << 0x5A;
    QTest::newRow("dvorak J where us has C") << KeySymbols{'j', 'J', 'j', 'J'} << 0x4A;
    QTest::newRow("capital on level 1") << KeySymbols{'Q', 0, 'Q', 0} << 0x51;
    QTest::newRow("de minus where us has slash") << KeySymbols{'-', '_', '-', '_'} << 0xBD;
    // A closing parenthesis is Shift+0 on a US keyboard, but here it sits on another key. Taking
    // it for the 0 would make two keys of this layout claim one code.
    QTest::newRow("fr ) is not the 0") << KeySymbols{parenright, degree, parenright, degree} << 0;
    QTest::newRow("fr ù% is not the 5") << KeySymbols{ugrave, percent, ugrave, percent} << 0;
    QTest::newRow("fr !§ is nameless") << KeySymbols{exclam, section, exclam, section} << 0;
    QTest::newRow("de ß is nameless") << KeySymbols{ssharp, question, ssharp, question} << 0;
    // The first pair belongs to the first layout group and the second pair to the next. Nothing in
    // the first names a key here, so the apostrophe of the second decides.
    QTest::newRow("fr,us ù is the us apostrophe") << KeySymbols{ugrave, percent, '\'', '"'} << 0xDE;
    QTest::newRow("fr,us & is the 1") << KeySymbols{ampersand, '1', '1', exclam} << 0x31;
    QTest::newRow("ru,us C from the Latin group")
        << KeySymbols{Cyrillic_es, Cyrillic_ES, 'c', 'C'} << 0x43;
    // The keypad digit on level 2 outranks the navigation symbol on level 1; otherwise this key
    // would be taken for End.
    QTest::newRow("pad 1") << KeySymbols{KP_End, KP_1, KP_End, KP_1} << 0x61;
    QTest::newRow("pad decimal") << KeySymbols{KP_Delete, KP_Decimal, KP_Delete, KP_Decimal}
                                 << 0x6E;
    QTest::newRow("F5") << KeySymbols{F5, F5, F5, F5} << 0x74;
    QTest::newRow("modifier") << KeySymbols{Control_L, 0, Control_L, 0} << 0;
    QTest::newRow("no symbols") << KeySymbols{} << 0;
}

void tst_ShortcutText::keySymbols_nameThePhysicalKey()
{
    QFETCH(KeySymbols, symbols);
    QFETCH(int, virtualKey);
    QCOMPARE(int(KeySymbolsToVirtualKey(symbols)), virtualKey);
}

QTEST_GUILESS_MAIN(tst_ShortcutText)
#include "tst_ShortcutText.moc"

// The hot key in the portal's shortcut syntax: modifier names and the X key symbol names the
// desktop looks the key up by.
#include "platform/wayland/PortalShortcutTrigger.h"

#include <QTest>

class tst_PortalShortcutTrigger : public QObject
{
    Q_OBJECT
private slots:
    void trigger_namesModifiersAndKeySymbol_data();
    void trigger_namesModifiersAndKeySymbol();
};

// Keys are given as Windows virtual-key codes, where letters and digits equal their ASCII codes
// and F1 is 0x70. An empty trigger means that the hot key cannot be expressed.
void tst_PortalShortcutTrigger::trigger_namesModifiersAndKeySymbol_data()
{
    constexpr quint32 Alt = 1, Ctrl = 2, Shift = 4;
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<QString>("trigger"); // empty: nothing the desktop could bind
    QTest::newRow("Alt+C") << Alt << 0x43u << "ALT+C";
    // The order in the text is fixed as CTRL, ALT, SHIFT and does not follow the bit values, in
    // which Alt comes first.
    QTest::newRow("Shift+Ctrl+F5") << (Shift | Ctrl) << 0x74u << "CTRL+SHIFT+F5";
    QTest::newRow("all three, in a fixed order")
        << (Alt | Ctrl | Shift) << 0x5Au << "CTRL+ALT+SHIFT+Z";
    // Without modifiers there must be no leading plus sign.
    QTest::newRow("no modifier") << 0u << 0x87u << "F24";
    QTest::newRow("digit") << Ctrl << 0x31u << "CTRL+1";
    // Keypad keys need names of their own; a plain 7 would name the key in the digit row.
    QTest::newRow("keypad digit") << Alt << 0x67u << "ALT+KP_7";
    QTest::newRow("keypad operator") << Alt << 0x6Bu << "ALT+KP_Add";
    // Our texts' short names are not key symbol names.
    QTest::newRow("Enter") << Ctrl << 0x0Du << "CTRL+Return";
    QTest::newRow("Esc") << Shift << 0x1Bu << "SHIFT+Escape";
    QTest::newRow("BkSp") << Alt << 0x08u << "ALT+BackSpace";
    QTest::newRow("Space") << Ctrl << 0x20u << "CTRL+space";
    QTest::newRow("PgUp") << Ctrl << 0x21u << "CTRL+Page_Up";
    QTest::newRow("PgDn") << Ctrl << 0x22u << "CTRL+Page_Down";
    QTest::newRow("Ins") << Ctrl << 0x2Du << "CTRL+Insert";
    QTest::newRow("Del") << Ctrl << 0x2Eu << "CTRL+Delete";
    // Names that already are key symbol names.
    QTest::newRow("Home") << Alt << 0x24u << "ALT+Home";
    QTest::newRow("Scroll_Lock") << Alt << 0x91u << "ALT+Scroll_Lock";
    QTest::newRow("punctuation") << Ctrl << 0xBCu << "CTRL+comma";
    QTest::newRow("media key") << 0u << 0xB3u << "XF86AudioPlay";
    QTest::newRow("no key") << Alt << 0u << "";
    QTest::newRow("unnamed code") << Alt << 0x07u << "";
    // 0x10 is Shift itself, which is no key to combine with.
    QTest::newRow("modifier key alone") << Alt << 0x10u << "";
    // The low byte of 0x143 is 0x43, the letter C. Cutting the code to a byte would wrongly give
    // ALT+C.
    QTest::newRow("beyond a byte") << Alt << 0x143u << "";
}

void tst_PortalShortcutTrigger::trigger_namesModifiersAndKeySymbol()
{
    QFETCH(quint32, modifiers);
    QFETCH(quint32, virtualKey);
    QFETCH(QString, trigger);
    QCOMPARE(PortalShortcutTrigger(modifiers, virtualKey), trigger);
}

// The tested function needs no application object, so none is created.
QTEST_APPLESS_MAIN(tst_PortalShortcutTrigger)
#include "tst_PortalShortcutTrigger.moc"

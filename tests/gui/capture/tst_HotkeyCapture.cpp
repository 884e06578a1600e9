#include "FakeGlobalHotkey.h"
#include "FakeScreenReader.h"
#include "app/FormWidgets.h"
#include "capture/HotKeyEdit.h"
#include "capture/HotkeyCapture.h"
#include "capture/Swatches.h"
#include "capture/TFormHotkey.h"
#include "core/IniSettings.h"
#include "core/PickerState.h"
#include "ui_TFormGetcolor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Looks the field up by its object name. `findChild` returns null when no child has that exact
// name, and the callers use the result without checking it, so a rename in the dialog must be
// repeated here.
HotKeyEdit *hotKey1(TFormHotkey &dialog)
{
    return dialog.findChild<HotKeyEdit *>(QStringLiteral("HotKey1"));
}

QPushButton *button(TFormHotkey &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// `VkC` is 67 in decimal, which is how it shows up in the recorded "register" calls.
constexpr quint32 VkC = 0x43, VkF5 = 0x74;
// Modifier bits as the fake receives them: Alt is 1, Ctrl is 2 and Shift is 4, so Ctrl+Shift is 2
// + 4 = 6.
constexpr quint32 ModAlt = 1, ModCtrlShift = 6;

// The owners of what a capture writes, on the main window's controls, connected to the hot
// key as the main window connects them.
struct Owners
{
    Owners(const Ui::TFormGetcolor &ui, PickerState &state, QWidget *window)
        : sampler(FormWidgets::sampler(ui), screen), mixer(FormWidgets::mixer(ui), window),
          list(FormWidgets::list(ui), state, window), swatches(FormWidgets::swatches(ui), screen)
    {
    }
    // The lambdas hold `this`, so the object must stay at one address once wired. Everything lives
    // in one thread, so the slots run directly inside the emitting call, and a test can check the
    // results as soon as the press returns.
    void wireTo(HotkeyCapture &capture)
    {
        QObject::connect(&capture, &HotkeyCapture::captureRequested, &sampler,
                         [this] { sampler.capture(CaptureSource::HotKey); });
        // Slots run in the order they were connected: swatches, then list, then mixer. Only the
        // swatches need the capture source; Qt lets the other two lambdas take fewer arguments
        // than the signal carries.
        QObject::connect(&sampler, &Sampler::colourCaptured, &swatches,
                         [this](COLORREF c, const QString &, CaptureSource source) {
                             swatches.showCaptured(c, source);
                         });
        QObject::connect(&sampler, &Sampler::colourCaptured, &list,
                         [this](COLORREF c, const QString &text) { list.insertCapture(text, c); });
        QObject::connect(&sampler, &Sampler::colourCaptured, &mixer,
                         [this](COLORREF c) { mixer.showColour(c); });
    }

    // Must stay ahead of `sampler` and `swatches`: members are initialised in declaration order,
    // and both are handed this reader in the constructor.
    FakeScreenReader screen;
    Sampler sampler;
    Mixer mixer;
    ColorListHandlers list;
    Swatches swatches;
};

// The main window's controls, the state and the hot-key controller as start-up leaves
// them, with a settings file of the test's own.
struct Fixture
{
    // The order of steps matters. The controls must exist before the owners and the controller are
    // given them, and the settings must be set before the captions and the registration, which
    // both depend on the stored text. Wiring comes before registration, so a registered key
    // already has its receivers.
    explicit Fixture(const QString &settingsPath) : settings(settingsPath)
    {
        ui.setupUi(&window);
        owners = std::make_unique<Owners>(ui, state, &window);
        capture = std::make_unique<HotkeyCapture>(FormWidgets::hotkey(ui), hotkey, &window);
        capture->setSettings(&settings);
        owners->wireTo(*capture);
        capture->applyStoredCaptions();
        capture->registerAtStartup();
    }

    // Gives the sampler the colour that the next capture will take. The position plays no part in
    // these tests, so it stays at the origin.
    void sample(int r, int g, int b) { owners->sampler.ShowSample(QPoint(0, 0), RGB(r, g, b)); }
    int currentSlot() const { return owners->swatches.currentSlot(); }

    // Runs the dialog modally; what happens inside is up to the step.
    void withDialog(const std::function<void(TFormHotkey &)> &step)
    {
        // Queued before the dialog opens, because `MSethotkeyClick` does not return until the
        // dialog closes. The timer then fires inside the dialog's own event loop, when it is
        // already visible.
        QTimer::singleShot(0, &window, [this, step] {
            TFormHotkey &dialog = *capture->dialog();
            QVERIFY(dialog.isVisible());
            step(dialog);
            // A step may leave the dialog open, either on purpose or because a failed `QCOMPARE`
            // returned from the step early. Without this `reject` the modal loop would go on and
            // the test would hang.
            if (dialog.isVisible())
                dialog.reject();
        });
        capture->MSethotkeyClick();
    }

    // Members are destroyed in reverse order: `capture` goes first, while the owners, the hot-key
    // service, the state and the settings still exist, and the window goes last.
    QWidget window;
    Ui::TFormGetcolor ui;
    IniSettings settings;
    PickerState state;
    FakeGlobalHotkey hotkey;
    std::unique_ptr<Owners> owners;
    std::unique_ptr<HotkeyCapture> capture;
};

} // namespace

class tst_HotkeyCapture : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one.
    void init();

    void press_commitsOnTopOfTheList();
    void press_withAnotherIdentifier_isIgnored();
    void nineCaptures_bringTheLiveSwatchBackToOne();
    void fullList_dropsTheOldestEntry();

    // Qt Test pairs a slot ending in `_data` with the slot of the same name without it, and runs
    // that one once per row. Renaming one means renaming both.
    void captions_followStoredTextAndMethod_data();
    void captions_followStoredTextAndMethod();
    void methodSwitch_changesOnlyTheHint();

    void hotKeyEdit_takesTheCombination_data();
    void hotKeyEdit_takesTheCombination();
    void dialogOk_namesAndGrabsTheKeyPressedOnItsLayout_data();
    void dialogOk_namesAndGrabsTheKeyPressedOnItsLayout();

    void dialogOk_typedC_storesAltC();
    void dialogOk_ctrlShiftF5_movesTheHotKey();
    void dialogCancel_changesNothing();
    void dialogShow_startsFromTheStoredKey();
    void dialogOpen_hotKeyStillCaptures();
    void dialogOk_unwritableSettings_reportsAndKeepsTheOldKey();

    void laterFailure_isReportedAsARefusalAtOnce();
    void failedKey_captionSaysSoUntilAKeyHolds();
    void press_withoutLiveScreen_asksForTheFrozenPick();
    void dialog_saysWhenTheDesktopOwnsTheBinding();

private:
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("Colvane.ini")); }
    // Lives as long as the test object and deletes its contents on destruction, so files pass from
    // one test to the next unless `init` removes them.
    QTemporaryDir m_dir;
};

void tst_HotkeyCapture::init()
{
    // Without this, a key stored by one dialog test would be registered at the next start-up, and
    // tests that count on Alt+C would fail. The result is ignored because the file is often not
    // there.
    QFile::remove(settingsPath());
}

void tst_HotkeyCapture::press_commitsOnTopOfTheList()
{
    Fixture f(settingsPath());
    // With nothing stored, start-up registers Alt+C.
    QCOMPARE(f.hotkey.registrations().value(f.capture->hotkeyAtom()),
             (FakeGlobalHotkey::Combination{ModAlt, VkC}));
    f.state.List.insertTop(QStringLiteral("old"), RGB(1, 2, 3));
    // Set to something other than 0, so that the later check proves the capture moved the
    // selection to the new top row.
    f.state.SelectedIndex = 1;

    f.sample(255, 128, 0);
    QVERIFY(f.hotkey.press(ModAlt, VkC));

    QCOMPARE(f.state.List.count(), 2);
    QCOMPARE(f.state.List.rowText(0), QStringLiteral("255,128,0"));
    QCOMPARE(f.state.List.rowText(1), QStringLiteral("old"));
    // `ListColors` counts from the oldest entry starting at 1, while `rowText` counts from the top
    // starting at 0. With two entries, index 2 is therefore row 0 and index 1 is row 1.
    QCOMPARE(f.state.List.ListColors(2), RGB(255, 128, 0));
    // The font colour is the complement of each channel: 255 - 255 = 0, 255 - 128 = 127 and 255 -
    // 0 = 255.
    QCOMPARE(f.state.List.ListFontColors(2), RGB(0, 127, 255));
    QCOMPARE(f.state.List.ListColors(1), RGB(1, 2, 3));
    QCOMPARE(f.state.SelectedIndex, 0);
    QCOMPARE(f.ui.edt_rgb->text(), QStringLiteral("255,128,0"));
    QCOMPARE(f.ui.SB_R->value(), 255);
    QCOMPARE(f.ui.SB_G->value(), 128);
    QCOMPARE(f.ui.SB_B->value(), 0);
    // The live slot starts at 1, and each capture moves it on by one.
    QCOMPARE(f.currentSlot(), 2);

    // No pointer move in between: the same colour twice is two rows.
    QVERIFY(f.hotkey.press(ModAlt, VkC));
    QCOMPARE(f.state.List.count(), 3);
    QCOMPARE(f.state.List.rowText(1), QStringLiteral("255,128,0"));
}

void tst_HotkeyCapture::press_withAnotherIdentifier_isIgnored()
{
    Fixture f(settingsPath());
    const quint32 first = f.capture->hotkeyAtom();
    // Calls the handler directly, since the fake's `press` works from a key combination and could
    // not deliver a foreign identifier.
    f.capture->WMHotKey(first + 1);
    QCOMPARE(f.state.List.count(), 0);
    QCOMPARE(f.currentSlot(), 1);

    // After OK the old identifier is stale, even for the same combination.
    f.withDialog([](TFormHotkey &dialog) { button(dialog, "Button1")->click(); });
    QVERIFY(f.capture->hotkeyAtom() != first);
    f.capture->WMHotKey(first);
    QCOMPARE(f.state.List.count(), 0);
    // Shows that the silence above came from the stale identifier and not from a controller that
    // stopped working after OK.
    f.capture->WMHotKey(f.capture->hotkeyAtom());
    QCOMPARE(f.state.List.count(), 1);
}

void tst_HotkeyCapture::nineCaptures_bringTheLiveSwatchBackToOne()
{
    Fixture f(settingsPath());
    QVector<int> seen;
    // Starting from slot 1, the first capture gives 2, the eighth gives 9 and the ninth wraps to
    // 1. No sample is shown first, because the slot advances whatever the colour is.
    for (int i = 0; i < 9; ++i) {
        f.capture->WMHotKey(f.capture->hotkeyAtom());
        seen.append(f.currentSlot());
    }
    QCOMPARE(seen, (QVector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

void tst_HotkeyCapture::fullList_dropsTheOldestEntry()
{
    Fixture f(settingsPath());
    // The red channel numbers the captures, so a row's colour tells which capture it came from.
    // After the loop row 0 holds 100 and row 99 holds 1; one more capture pushes 1 out, leaving
    // 100 in row 1 and 2 in row 99.
    for (int i = 1; i <= ColorList::MaxEntries; ++i) {
        f.sample(i, 0, 0);
        f.capture->WMHotKey(f.capture->hotkeyAtom());
    }
    QCOMPARE(f.state.List.count(), 100);
    f.sample(0, 0, 200);
    f.capture->WMHotKey(f.capture->hotkeyAtom());

    QCOMPARE(f.state.List.count(), 100);
    QCOMPARE(f.state.List.rowText(0), QStringLiteral("0,0,200"));
    QCOMPARE(f.state.List.colorOfRow(0), RGB(0, 0, 200));
    // The bottom row was the first capture; the second is at the bottom now.
    QCOMPARE(f.state.List.rowText(99), QStringLiteral("2,0,0"));
    QCOMPARE(f.state.List.colorOfRow(99), RGB(2, 0, 0));
    QCOMPARE(f.state.List.colorOfRow(1), RGB(100, 0, 0));
}

void tst_HotkeyCapture::captions_followStoredTextAndMethod_data()
{
    // Column types must match the `QFETCH` types in the test exactly. An empty `file` means that
    // no settings file is written at all.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<quint32>("key");
    QTest::newRow("no key stored") << QByteArray() << false << u"热键设置(Alt+C)"_s
                                   << u"热键 ( Alt+C ) 取色"_s << ModAlt << VkC;
    QTest::newRow("stored text as written")
        << QByteArray("[Options]\nHotkey=ctrl+shift+f5\n") << false << u"热键设置(ctrl+shift+f5)"_s
        << u"热键 ( ctrl+shift+f5 ) 取色"_s << ModCtrlShift << VkF5;
    // Dragging changes only the hint: the menu still names the key, and the key is still
    // registered.
    QTest::newRow("drag method") << QByteArray("[Options]\nHotkey=Alt+C\n") << true
                                 << u"热键设置(Alt+C)"_s << u"调色盘拖动取色"_s << ModAlt << VkC;
    // Text that cannot be parsed is still shown as written, and the register call is still made,
    // with 0 for both modifiers and key.
    QTest::newRow("unreadable text registers nothing usable")
        << QByteArray("[Options]\nHotkey=Alt+Foo\n") << false << u"热键设置(Alt+Foo)"_s
        << u"热键 ( Alt+Foo ) 取色"_s << 0u << 0u;
}

void tst_HotkeyCapture::captions_followStoredTextAndMethod()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, drag);
    QFETCH(QString, menu);
    QFETCH(QString, hint);
    QFETCH(quint32, modifiers);
    QFETCH(quint32, key);
    // The inner scope closes and flushes the file before `IniSettings` opens the same path.
    if (!file.isEmpty()) {
        QFile out(settingsPath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Built by hand because `Fixture` applies the captions in its constructor, while here the drag
    // method must be checked before that happens.
    QWidget window;
    Ui::TFormGetcolor ui;
    ui.setupUi(&window);
    ui.MDrag->setChecked(drag);
    IniSettings settings(settingsPath());
    PickerState state;
    FakeGlobalHotkey hotkey;
    Owners owners(ui, state, &window);
    HotkeyCapture capture(FormWidgets::hotkey(ui), hotkey, &window);
    capture.setSettings(&settings);
    owners.wireTo(capture);
    capture.applyStoredCaptions();
    capture.registerAtStartup();

    QCOMPARE(ui.MSethotkey->text(), menu);
    QCOMPARE(ui.Minfo->text(), hint);
    // Compares the whole call list, so a second registration or a stray release at start-up would
    // fail too.
    QCOMPARE(
        hotkey.calls(),
        QStringList{
            QStringLiteral("register %1 %2 %3").arg(capture.hotkeyAtom()).arg(modifiers).arg(key)});
}

void tst_HotkeyCapture::methodSwitch_changesOnlyTheHint()
{
    Fixture f(settingsPath());
    f.hotkey.clearCalls();
    // `trigger` acts like a user's click and emits `triggered`, which `setChecked` would not do.
    f.ui.MDrag->trigger();
    QVERIFY(f.ui.MDrag->isChecked());
    QVERIFY(!f.ui.Mhotkey->isChecked());
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("调色盘拖动取色"));
    f.ui.Mhotkey->trigger();
    QVERIFY(!f.ui.MDrag->isChecked());
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 取色"));
    QCOMPARE(f.ui.MSethotkey->text(), QStringLiteral("热键设置(Alt+C)"));
    // Neither switch may touch the service: no calls are recorded, and the key stays registered
    // even while dragging is the method.
    QCOMPARE(f.hotkey.calls(), QStringList());
    QVERIFY(f.hotkey.registrations().contains(f.capture->hotkeyAtom()));
}

void tst_HotkeyCapture::hotKeyEdit_takesTheCombination_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
              alt = Qt::AltModifier, pad = Qt::KeypadModifier;
    // The value holds the key in its low byte, plus 0x8000 for Alt, 0x4000 for Ctrl and 0x2000 for
    // Shift. Shift+Alt+C is thus 0x2000 + 0x8000 + 0x43 = 0xA043. Alt is added when neither Ctrl
    // nor Alt is held.
    QTest::newRow("C alone gets Alt") << int(Qt::Key_C) << none << u"Alt+C"_s << 0x8043;
    QTest::newRow("Shift alone gets Alt") << int(Qt::Key_C) << shift << u"Shift+Alt+C"_s << 0xA043;
    QTest::newRow("Ctrl is enough") << int(Qt::Key_C) << ctrl << u"Ctrl+C"_s << 0x4043;
    QTest::newRow("Ctrl+Shift+F5")
        << int(Qt::Key_F5) << (ctrl | shift) << u"Shift+Ctrl+F5"_s << 0x6074;
    // The text reads the same as for the digit row, but the key byte is 0x61 instead of 0x31, so
    // the value alone tells the two keys apart.
    QTest::newRow("pad 1 keeps its key") << int(Qt::Key_1) << (alt | pad) << u"Alt+1"_s << 0x8061;
    QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << none << QString() << 0;
    QTest::newRow("modifier alone keeps the value")
        << int(Qt::Key_Control) << ctrl << u"Alt+C"_s << 0x8043;
}

void tst_HotkeyCapture::hotKeyEdit_takesTheCombination()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, value);
    HotKeyEdit edit;
    // Starts from Alt+C, so that emptying the field and leaving it alone give different results.
    edit.setValue(0x8043);
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.text(), text);
    QCOMPARE(int(edit.value()), value);
}

// The field asks the hot-key service what the pressed key types; the layout here is the
// fake's, keyed by native scan code as the X server's would be.
void tst_HotkeyCapture::dialogOk_namesAndGrabsTheKeyPressedOnItsLayout_data()
{
    QTest::addColumn<KeySymbols>("symbols");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("grabModifiers");
    QTest::addColumn<quint32>("grabKey");
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    constexpr quint32 ampersand = 0x26, eacute = 0xe9, ugrave = 0xf9, percent = 0x25;
    // Each pair is what the key types plain and then with Shift, so this key types & alone and 1
    // with Shift. The digit names the key whichever of the two Qt reports.
    const KeySymbols frOne{ampersand, '1', ampersand, '1'};
    QTest::newRow("fr: the 1 under &")
        << frOne << int(Qt::Key_Ampersand) << ctrl << u"Ctrl+1"_s << 2u << quint32('1');
    QTest::newRow("fr: the 1 with Shift")
        << frOne << int(Qt::Key_1) << (ctrl | shift) << u"Shift+Ctrl+1"_s << 6u << quint32('1');
    QTest::newRow("fr: the 2 under é")
        << KeySymbols{eacute, '2', eacute, '2'} << int(Qt::Key_Eacute) << ctrl << u"Ctrl+2"_s << 2u
        << quint32('2');
    QTest::newRow("dvorak: J where us has C") << KeySymbols{'j', 'J', 'j', 'J'} << int(Qt::Key_J)
                                              << alt << u"Alt+J"_s << 1u << quint32('J');
    // Qt reports the shifted symbol, which on a US keyboard sits on the 5.
    QTest::newRow("fr: ù% names no key")
        << KeySymbols{ugrave, percent, ugrave, percent} << int(Qt::Key_Percent) << (ctrl | shift)
        << u"Alt+C"_s << 1u << quint32('C');
    // With no symbols for the scan code, the field falls back on Qt's key and takes ! for the key
    // 1, without adding Shift to the text.
    QTest::newRow("layout unknown: Qt's key")
        << KeySymbols{} << int(Qt::Key_Exclam) << ctrl << u"Ctrl+1"_s << 2u << quint32('1');
}

void tst_HotkeyCapture::dialogOk_namesAndGrabsTheKeyPressedOnItsLayout()
{
    QFETCH(KeySymbols, symbols);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(quint32, grabModifiers);
    QFETCH(quint32, grabKey);
    constexpr quint32 scanCode = 10;
    Fixture f(settingsPath());
    // The scan code here must equal the one in the event below, or the lookup would find no
    // symbols and test the fallback instead.
    f.hotkey.setKeyboard({{scanCode, symbols}});
    QString shown;
    f.withDialog([&](TFormHotkey &dialog) {
        // Built by hand because `QTest::keyClick` has no way to pass a native scan code.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0);
        QApplication::sendEvent(hotKey1(dialog), &press);
        shown = hotKey1(dialog)->text();
        button(dialog, "Button1")->click();
    });
    // Shown text, stored text and registered combination are checked separately, since each could
    // go wrong while the others stay right.
    QCOMPARE(shown, text);
    QCOMPARE(f.settings.ReadString(u"Options"_s, u"Hotkey"_s, QString()), text);
    QCOMPARE(f.hotkey.registrations().value(f.capture->hotkeyAtom()),
             (FakeGlobalHotkey::Combination{grabModifiers, grabKey}));
}

void tst_HotkeyCapture::dialogOk_typedC_storesAltC()
{
    Fixture f(settingsPath());
    const quint32 old = f.capture->hotkeyAtom();
    f.hotkey.clearCalls();
    f.withDialog([](TFormHotkey &dialog) {
        QTest::keyClick(hotKey1(dialog), Qt::Key_C);
        button(dialog, "Button1")->click();
    });
    QCOMPARE(f.settings.ReadString(u"Options"_s, u"Hotkey"_s, QString()), u"Alt+C"_s);
    // Even an unchanged key is released and taken again, under a fresh identifier.
    QCOMPARE(f.hotkey.calls(),
             (QStringList{QStringLiteral("unregister %1").arg(old),
                          QStringLiteral("register %1 1 67").arg(f.capture->hotkeyAtom())}));
    QVERIFY(f.capture->hotkeyAtom() != old);
    QVERIFY(!f.capture->dialog()->isVisible());
}

void tst_HotkeyCapture::dialogOk_ctrlShiftF5_movesTheHotKey()
{
    Fixture f(settingsPath());
    f.withDialog([](TFormHotkey &dialog) {
        QTest::keyClick(hotKey1(dialog), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
        button(dialog, "Button1")->click();
    });
    // Reads the raw file instead of asking `IniSettings`, so the check covers what reached the
    // disk.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("Hotkey=Shift+Ctrl+F5"), "the text form is stored");
    QCOMPARE(f.ui.MSethotkey->text(), QStringLiteral("热键设置(Shift+Ctrl+F5)"));
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Shift+Ctrl+F5 ) 取色"));

    // The old combination must be gone: `press` finds no registration for Alt+C and the list stays
    // empty. Only the new one captures.
    QVERIFY(!f.hotkey.press(ModAlt, VkC));
    QCOMPARE(f.state.List.count(), 0);
    QVERIFY(f.hotkey.press(ModCtrlShift, VkF5));
    QCOMPARE(f.state.List.count(), 1);
}

void tst_HotkeyCapture::dialogCancel_changesNothing()
{
    Fixture f(settingsPath());
    f.hotkey.clearCalls();
    const QString menu = f.ui.MSethotkey->text();
    f.withDialog([](TFormHotkey &dialog) {
        QTest::keyClick(hotKey1(dialog), Qt::Key_F5, Qt::ControlModifier);
        button(dialog, "Button2")->click();
    });
    // Closing the window must count as a cancel too, and the dialog must open again after the
    // first cancel.
    f.withDialog([](TFormHotkey &dialog) {
        QTest::keyClick(hotKey1(dialog), Qt::Key_F6, Qt::ControlModifier);
        dialog.close(); // the title bar's close button
    });
    // `init` removed the file, so its absence also shows that start-up does not write the default
    // key.
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(f.hotkey.calls(), QStringList());
    QCOMPARE(f.ui.MSethotkey->text(), menu);
}

void tst_HotkeyCapture::dialogShow_startsFromTheStoredKey()
{
    Fixture f(settingsPath());
    // Written after start-up, while Alt+C is registered, so the field can only show Ctrl+Q if the
    // dialog reads the settings when it opens. The caret form is parsed and shown in the long
    // form.
    QVERIFY(f.settings.WriteString(u"Options"_s, u"Hotkey"_s, u"^Q"_s));
    f.withDialog([](TFormHotkey &dialog) {
        QCOMPARE(hotKey1(dialog)->text(), QStringLiteral("Ctrl+Q"));
        QTest::keyClick(hotKey1(dialog), Qt::Key_F5, Qt::ControlModifier);
        button(dialog, "Button2")->click();
    });
    f.withDialog([](TFormHotkey &dialog) {
        QCOMPARE(hotKey1(dialog)->text(), QStringLiteral("Ctrl+Q")); // not the cancelled F5
        QCOMPARE(dialog.size(), QSize(155, 113));
        // With the focus already on the field, the user can press the new key without clicking
        // first.
        QCOMPARE(dialog.focusWidget(), hotKey1(dialog));
    });
}

void tst_HotkeyCapture::dialogOpen_hotKeyStillCaptures()
{
    Fixture f(settingsPath());
    f.sample(10, 20, 30);
    f.withDialog([&f](TFormHotkey &dialog) {
        // The press comes through the service and not as a key event, so the modal dialog does not
        // block it and the field does not take it as input.
        QVERIFY(f.hotkey.press(ModAlt, VkC));
        QCOMPARE(hotKey1(dialog)->text(), QStringLiteral("Alt+C"));
    });
    QCOMPARE(f.state.List.count(), 1);
    QCOMPARE(f.state.List.rowText(0), QStringLiteral("10,20,30"));
}

void tst_HotkeyCapture::dialogOk_unwritableSettings_reportsAndKeepsTheOldKey()
{
    // The settings "file" is a directory: every write fails.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.ini"));
    QVERIFY(QDir().mkpath(blocked));
    Fixture f(blocked);
    f.hotkey.clearCalls();
    QString message;
    bool stillOpen = false;
    f.withDialog([&](TFormHotkey &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            message = box->text();
            box->accept();
        });
        QTest::keyClick(hotKey1(dialog), Qt::Key_F5, Qt::ControlModifier);
        button(dialog, "Button1")->click();
        stillOpen = dialog.isVisible();
    });
    QCOMPARE(message,
             QStringLiteral("Unable to write to %1. It is a folder, not a file").arg(blocked));
    QVERIFY(stillOpen);
    QCOMPARE(f.hotkey.calls(), QStringList());
    QCOMPARE(f.ui.MSethotkey->text(), QStringLiteral("热键设置(Alt+C)"));
}

void tst_HotkeyCapture::laterFailure_isReportedAsARefusalAtOnce()
{
    Fixture f(settingsPath());
    QSignalSpy reported(f.capture.get(), &HotkeyCapture::registrationFailed);
    const QString reason = QStringLiteral("the desktop refused the global shortcut");
    // Makes the registrations that follow fail with this reason; an empty reason, as used further
    // down, lets them succeed again.
    f.hotkey.refuseWith(reason);
    f.capture->applyChosenHotkey(TextToShortCut(u"Alt+C"_s), u"Alt+C"_s);
    QCOMPARE(reported.size(), 1);
    const QString atOnce = reported.at(0).at(0).toString();
    QCOMPARE(atOnce, QStringLiteral("the hot key Alt+C could not be registered: ") + reason);

    // Accepted first, refused later: the same line.
    f.hotkey.refuseWith(QString());
    f.capture->applyChosenHotkey(TextToShortCut(u"Alt+C"_s), u"Alt+C"_s);
    const quint32 atom = f.capture->hotkeyAtom();
    QCOMPARE(reported.size(), 1);
    // Plays a service that accepts the request and refuses it later. The identifier must be the
    // current one for the report to pass through.
    emit f.hotkey.registrationFailed(atom, reason);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(1).at(0).toString(), atOnce);

    // A registration that was replaced, or one after shutdown, has nothing to report.
    f.capture->applyChosenHotkey(TextToShortCut(u"Alt+C"_s), u"Alt+C"_s);
    emit f.hotkey.registrationFailed(atom, reason);
    f.capture->unregisterAtShutdown();
    emit f.hotkey.registrationFailed(f.capture->hotkeyAtom(), reason);
    QCOMPARE(reported.size(), 2);
}

// The menu bar's caption names only a key that answers; the failure line is taken back once
// the key holds again, or another one chosen holds.
void tst_HotkeyCapture::failedKey_captionSaysSoUntilAKeyHolds()
{
    Fixture f(settingsPath());
    QSignalSpy restored(f.capture.get(), &HotkeyCapture::registrationRestored);
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 取色"));
    emit f.hotkey.registrationFailed(f.capture->hotkeyAtom(), QStringLiteral("taken"));
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 不可用"));
    QVERIFY(!f.capture->registered());
    // The drag method's caption names no key.
    f.capture->MhotkeyClick(f.ui.MDrag);
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("调色盘拖动取色"));
    f.capture->MhotkeyClick(f.ui.Mhotkey);
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 不可用"));

    // Free again (another program let it go): the same key holds.
    emit f.hotkey.registrationRestored(f.capture->hotkeyAtom());
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 取色"));
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored.at(0).at(0).toString(),
             QStringLiteral("the hot key Alt+C could not be registered: taken"));

    // Refused at once, then another key chosen that holds.
    f.hotkey.refuseWith(QStringLiteral("taken"));
    f.capture->applyChosenHotkey(TextToShortCut(u"Alt+C"_s), u"Alt+C"_s);
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Alt+C ) 不可用"));
    f.hotkey.refuseWith(QString());
    f.capture->applyChosenHotkey(TextToShortCut(u"Ctrl+Shift+F5"_s), u"Ctrl+Shift+F5"_s);
    QCOMPARE(f.ui.Minfo->text(), QStringLiteral("热键 ( Ctrl+Shift+F5 ) 取色"));
    QCOMPARE(restored.size(), 2);
}

void tst_HotkeyCapture::press_withoutLiveScreen_asksForTheFrozenPick()
{
    Fixture f(settingsPath());
    // Separate from the reader inside `Owners`: this one only tells the controller whether the
    // live screen can be read, while the sampler keeps its own.
    FakeScreenReader live;
    live.setReadable(false);
    f.capture->setLiveScreen(&live);
    QSignalSpy pickRequested(f.capture.get(), &HotkeyCapture::frozenPickRequested);
    // This sample is shown before the press, so a row with 10,20,30 at the next check would mean
    // that an old colour had been captured.
    f.sample(10, 20, 30);
    QVERIFY(f.hotkey.press(ModAlt, VkC));
    QCOMPARE(pickRequested.size(), 1);
    QCOMPARE(f.state.List.count(), 0); // nothing stale is captured
    QCOMPARE(f.currentSlot(), 1);      // the pick moves the slot when it captures

    // Live following runs: the pixel under the pointer is captured as on X11.
    live.setReadable(true);
    // No new sample is needed: the one shown earlier is captured now, and the pick count stays at
    // 1 because a press leads to either a pick or a capture.
    QVERIFY(f.hotkey.press(ModAlt, VkC));
    QCOMPARE(pickRequested.size(), 1);
    QCOMPARE(f.state.List.count(), 1);
    QCOMPARE(f.state.List.rowText(0), QStringLiteral("10,20,30"));
    QCOMPARE(f.currentSlot(), 2);
}

void tst_HotkeyCapture::dialog_saysWhenTheDesktopOwnsTheBinding()
{
    Fixture f(settingsPath());
    // Opens the dialog, looks for the note and cancels, so the binding stays as it was. The check
    // must run while the dialog is open, because a child of a hidden window never counts as
    // visible.
    const auto noteShown = [&f] {
        bool shown = false;
        f.withDialog([&shown](TFormHotkey &dialog) {
            auto *note = dialog.findChild<QLabel *>(QStringLiteral("DesktopNote"));
            shown = note && note->isVisible() && note->text().contains(u"桌面") &&
                    !note->toolTip().isEmpty();
            button(dialog, "Button2")->click();
        });
        return shown;
    };
    QVERIFY(!noteShown());
    // Set on the dialog between two openings, so the second one must pick the flag up.
    f.capture->dialog()->setDesktopOwnsBinding(true);
    QVERIFY(noteShown());
}

// Creates the `QApplication` that the widgets need and runs the slots. The generated moc file is
// included below because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(tst_HotkeyCapture)
#include "tst_HotkeyCapture.moc"

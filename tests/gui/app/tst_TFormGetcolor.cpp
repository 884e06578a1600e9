#include "FakeDesktopBackend.h"
#include "RecordingLinkOpener.h"
#include "app/TFormGetcolor.h"
#include "app/Translation.h"
#include "capture/FrozenPick.h"
#include "capture/HotKeyEdit.h"
#include "capture/Swatches.h"
#include "capture/TFormHotkey.h"
#include "colour/ExColor.h"
#include "core/IniSettings.h"
#include "palettes/TFormColor.h"
#include "platform/PointerMover.h"
#include "platform/ScreenSnapshot.h"
#include "sampling/FrozenPicker.h"
#include "sampling/Sampler.h"
#include "skin/HintLine.h"
#include "templates/TFormTemplates.h"
#include "ui_TFormGetcolor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Moves the fake screen's pointer as the X server would, and keeps each step.
class RecordingMover : public PointerMover
{
public:
    explicit RecordingMover(FakeScreenReader &screen) : m_screen(screen) {}
    // Without a known pointer position the step counts from (0, 0).
    void moveBy(QPoint step) override
    {
        steps.append(step);
        m_screen.setPointer(m_screen.pointerPosition().value_or(QPoint()) + step);
    }
    // Holds the relative steps in the order they came, not the positions reached.
    QVector<QPoint> steps;

private:
    // Borrowed: the screen has to outlive the mover.
    FakeScreenReader &m_screen;
};

void removeTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The fixtures lie beside the test executable. The path is not checked here, so a name without a
// folder can be used to play a missing companion.
QString fixtureDir(const char *name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kvline-fixtures/") +
           QLatin1String(name);
}

} // namespace

class tst_TFormGetcolor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstStart_appliesDefaults();
    void companionWithoutExport_leavesTheWindowInert();
    void inertWindow_hotkeyDialogOk_registersAndWritesNothing();
    void missingCompanion_terminates();
    void close_writesTheFourKeysInOrder();
    void storedPlace_isTakenOnlyWithinReach_data();
    void storedPlace_isTakenOnlyWithinReach();
    void montop_togglesTheStackingHint();
    void helpText_hasTheSixLines();
    void statusBar_staysAtTheBottomOfTheVisibleClientArea();
    void wayland_hotKeyPicksFromAFrozenScreenUnlessLive();
    void sampleSize_isStoredWhenChosenAndReadAtStart();
    void colourManaged_isStoredWhenChosenAndReadAtStart();
    void precisionKeys_aimThePointerWhereNoFieldTakesThem();
    void keyboard_data();
    void keyboard();
    void altAlone_opensTheBarWhereTheStyleDoesNotButNotWithTheHotKey();
    void tabOrder_followsTheDesignPastOnlyWhatShows_data();
    void tabOrder_followsTheDesignPastOnlyWhatShows();
    void templates_dialogRefusesBadOnesAndTheFormatsFollowAtOnce();
    void templates_storedChoiceComesBackByName_data();
    void templates_storedChoiceComesBackByName();
    void templates_brokenStoredOneIsListedAndKept();
    void palettes_importGoesOnTopAndExportFollowsTheFormat();
    void hintLine_saysOnlyWhatIsTrueNow();
    void hotkeyHeldElsewhere_isSaidInTheWindow();
    void openedWindows_lieWhollyOnTheMainWindowsScreen_data();
    void openedWindows_lieWhollyOnTheMainWindowsScreen();

private:
    // Returns a window that has not started yet. The caller runs FormCreate itself, because its
    // result is part of what the tests check.
    std::unique_ptr<TFormGetcolor> makeWindow(const char *fixture);

    // Lives as long as the test object, so a settings file would pass from one test to the next if
    // init did not remove it.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeDesktopBackend> m_desktop;
    // Borrowed from the fake desktop in use, which is m_desktop except in the Wayland test, where
    // it points into a local one.
    FakeGlobalHotkey *m_hotkey = nullptr;
    RecordingLinkOpener m_links;
};

// Qt Test calls this before each test function and each data row. The hot key pointer is set after
// the new desktop is made, because the old one dies with its desktop.
void tst_TFormGetcolor::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("Colvane.ini")));
    m_desktop = std::make_unique<FakeDesktopBackend>();
    m_hotkey = &m_desktop->keys;
}

std::unique_ptr<TFormGetcolor> tst_TFormGetcolor::makeWindow(const char *fixture)
{
    DesktopServices services{*m_desktop, m_links};
    services.companionDir = fixtureDir(fixture);
    services.settingsPath = m_dir.filePath(QStringLiteral("Colvane.ini"));
    // A loopback address, so a request for the notice stays on this machine.
    services.noticeBaseAddress = QStringLiteral("http://127.0.0.1:9");
    return std::make_unique<TFormGetcolor>(services);
}

void tst_TFormGetcolor::firstStart_appliesDefaults()
{
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->pos(), QPoint(255, 280));
    QCOMPARE(window->size(), QSize(386, 246));
    QCOMPARE(window->caption(), QStringLiteral("Kevra屏幕取色精灵1.4.6.133"));
    QCOMPARE(window->windowTitle(), window->caption());
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->form().Montop->isChecked());
    QVERIFY(window->form().Mhotkey->isChecked());
    QVERIFY(!window->form().MDrag->isChecked());
    QCOMPARE(window->form().combox_rgb->currentIndex(), 0);
    QCOMPARE(window->form().Minfo->text(), QStringLiteral("热键 ( Alt+C ) 取色"));
    QCOMPARE(window->form().MSethotkey->text(), QStringLiteral("热键设置(Alt+C)"));
    QCOMPARE(window->form().img5->toolTip(), QStringLiteral("调色盘5"));
    QCOMPARE(window->sampler().zoomRadius(), 21);
    QVERIFY(window->sampler().zoomOn());
    QCOMPARE(window->swatches().currentSlot(), 1);
    QCOMPARE(window->swatches().slotImage(9), window->form().img9);
    QCOMPARE(m_hotkey->registrations().size(), 1);
    // The dialogs are made when first opened: the first frame does not wait for them.
    QVERIFY(!window->findChild<TFormHotkey *>());
    QVERIFY(!window->findChild<TFormTemplates *>());
    QCOMPARE(window->form().N7->text(), QStringLiteral("关闭 "));
}

void tst_TFormGetcolor::companionWithoutExport_leavesTheWindowInert()
{
    auto window = makeWindow("noexport");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Inert);
    QCOMPARE(window->caption(), QStringLiteral("Kevra屏幕取色精灵"));
    QCOMPARE(window->form().Minfo->text(), QStringLiteral("取色提示"));
    // The inert window keeps this size; the 386 by 246 comes with a full start.
    QCOMPARE(window->size(), QSize(433, 310 + TFormGetcolor::captionHeight()));
    QVERIFY(m_hotkey->registrations().isEmpty());
    window->close();
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Colvane.ini"))));
}

// The dialog still opens from the menu; its OK once gave the inert window a hot key.
void tst_TFormGetcolor::inertWindow_hotkeyDialogOk_registersAndWritesNothing()
{
    auto window = makeWindow("noexport");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Inert);
    const QString menu = window->form().MSethotkey->text();
    bool accepted = false;
    // The trigger below blocks in the dialog's own event loop, so the work inside the dialog is
    // queued first and runs from that loop. The captured local is still alive then, as trigger
    // returns after the dialog has ended.
    QTimer::singleShot(0, window.get(), [&] {
        auto *dialog = qobject_cast<TFormHotkey *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *field = dialog->findChild<HotKeyEdit *>(QStringLiteral("HotKey1"));
        QTest::keyClick(field, Qt::Key_F9, Qt::ControlModifier);
        dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        // Read after the click, which ends the dialog and sets its result. If a check above fails,
        // the lambda returns early and accepted stays false.
        accepted = dialog->result() == QDialog::Accepted;
    });
    window->form().MSethotkey->trigger();
    QVERIFY(accepted);
    // Checks the whole call record, so an attempt to register that was undone later would fail
    // here too.
    QCOMPARE(m_hotkey->calls(), QStringList());
    // The same pair that was typed into the dialog, Ctrl with F9. It must find no registration and
    // capture nothing.
    QVERIFY(!m_hotkey->press(GlobalHotkey::ModControl, 0x78));
    QCOMPARE(window->state().List.count(), 0);
    QCOMPARE(window->form().MSethotkey->text(), menu);
    window->close();
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Colvane.ini"))));
}

void tst_TFormGetcolor::missingCompanion_terminates()
{
    auto window = makeWindow("nothing-here");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Terminate);
    // The start has to stop before it takes the hot key or creates a settings file.
    QVERIFY(m_hotkey->registrations().isEmpty());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Colvane.ini"))));
}

void tst_TFormGetcolor::close_writesTheFourKeysInOrder()
{
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    window->move(12, 34);
    window->form().MDrag->trigger();
    // No selection is a valid state and is stored as -1, not turned into the first format.
    window->form().combox_rgb->setCurrentIndex(-1);
    // The close does its writing before trigger returns, so the file can be opened on the next
    // line.
    window->form().N7->trigger();
    QFile file(m_dir.filePath(QStringLiteral("Colvane.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The moved position comes back as 12 and 34, and the drag method as Method=0.
    QCOMPARE(file.readAll(),
             QByteArray("[Form]\nLeft=12\nTop=34\n[Options]\nMethod=0\nComboxIndex=-1\n"));
    // The close also gives the hot key back to the desktop.
    QVERIFY(m_hotkey->registrations().isEmpty());
}

void tst_TFormGetcolor::storedPlace_isTakenOnlyWithinReach_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QPoint>("expected");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QByteArray right = QByteArray::number(screen.right() + 100);
    const QByteArray below = QByteArray::number(screen.bottom() + 100);
    QTest::newRow("on the screen") << QByteArray("[Form]\nLeft=100\nTop=50\n") << QPoint(100, 50);
    QTest::newRow("right of the screen")
        << QByteArray("[Form]\nLeft=" + right + "\nTop=50\n") << QPoint(255, 280);
    QTest::newRow("below the screen")
        << QByteArray("[Form]\nLeft=100\nTop=" + below + "\n") << QPoint(255, 280);
    // The window's rectangle overflowed: UBSan stopped the start.
    QTest::newRow("largest int") << QByteArray("[Form]\nLeft=2147483647\nTop=2147483647\n")
                                 << QPoint(255, 280);
    QTest::newRow("smallest int") << QByteArray("[Form]\nLeft=-2147483648\nTop=-2147483648\n")
                                  << QPoint(255, 280);
}

// A place out of reach was taken, and stored again at close.
void tst_TFormGetcolor::storedPlace_isTakenOnlyWithinReach()
{
    QFETCH(QByteArray, settings);
    QFETCH(QPoint, expected);
    QFile file(m_dir.filePath(QStringLiteral("Colvane.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->pos(), expected);
    window->form().N7->trigger();
    const IniSettings stored(file.fileName());
    QCOMPARE(QPoint(stored.ReadInteger(SettingsKeys::Left), stored.ReadInteger(SettingsKeys::Top)),
             expected);
}

void tst_TFormGetcolor::montop_togglesTheStackingHint()
{
    auto window = makeWindow("offline");
    window->FormCreate();
    window->show();
    window->form().Montop->trigger();
    QVERIFY(!window->form().Montop->isChecked());
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags change, so the toggle has to show it again.
    QVERIFY(window->isVisible());
    window->form().Montop->trigger();
    QVERIFY(window->form().Montop->isChecked());
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

void tst_TFormGetcolor::helpText_hasTheSixLines()
{
    const QStringList lines = TFormGetcolor::helpText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("欢迎您使用Kevra屏幕取色精灵"));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3),
             QStringLiteral("1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色."));
    // A swatch picks only once the drag method is chosen, as the second way says.
    QCOMPARE(lines.at(4), QStringLiteral("2,选择 设置 → 取色方式 → 调色盘拖动取色 后,"
                                         "拖动调色盘上9个色块中的任一个到屏幕一处,"));
    QCOMPARE(lines.at(5), QStringLiteral("释放鼠标取色."));
}

void tst_TFormGetcolor::statusBar_staysAtTheBottomOfTheVisibleClientArea()
{
    auto window = makeWindow("offline");
    window->FormCreate();
    window->show();
    // With a caption of 24 pixels the client area is 222 high, which puts the top of the 19 pixel
    // bar at 203.
    const int client = 246 - TFormGetcolor::captionHeight();
    QCOMPARE(window->form().StatusBar->geometry(), QRect(0, client - 19, 386, 19));
    window->form().Button2->click(); // the mixer opens
    QCOMPARE(window->height(), 339);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 taken off: with a caption
    // of 24 it is row 314 of a client area 315 high.
    QCOMPARE(window->form().StatusBar->geometry().bottom(),
             339 - TFormGetcolor::captionHeight() - 1);
    QCOMPARE(window->form().StatusBar->panelText(0), QStringLiteral(" Kevra在线出品"));
    QVERIFY(window->form().StatusBar->panelText(1).startsWith(QStringLiteral("联系我们: ")));
}

void tst_TFormGetcolor::wayland_hotKeyPicksFromAFrozenScreenUnlessLive()
{
    DesktopCapabilities wayland;
    wayland.desktopOwnsHotkey = true;
    wayland.canPlaceWindow = false;
    // With this set, a hot key press has to pick from a still picture whenever the live screen
    // cannot be read.
    wayland.pickNeedsFrozenScreen = true;
    // The capabilities are given when the fake is built, so this test uses a desktop of its own
    // instead of m_desktop. It is declared before the window, which keeps a reference to it
    // through the services.
    FakeDesktopBackend desktop(wayland);
    FakeScreenReader &live = desktop.live;
    CountingSnapshot &snapshot = desktop.pictures;
    m_hotkey = &desktop.keys;
    DesktopServices services{desktop, m_links};
    services.companionDir = fixtureDir("offline");
    services.settingsPath = m_dir.filePath(QStringLiteral("Colvane.ini"));
    services.noticeBaseAddress = QStringLiteral("http://127.0.0.1:9");
    TFormGetcolor window(services);
    QCOMPARE(window.FormCreate(), TFormGetcolor::StartResult::Running);
    window.show();

    live.setReadable(false);
    // Alt with the code of the letter C, the default hot key.
    QVERIFY(m_hotkey->press(GlobalHotkey::ModAlt, 0x43));
    QCOMPARE(snapshot.takes, 1);
    // The press only opens the picture; a colour would join the list when the user picks a point
    // in it.
    QCOMPARE(window.state().List.count(), 0);
    // Ends the open pick, so the next press starts from a clean state.
    window.frozenPick()->picker().cancel();

    // Following: the live pixel, no picture.
    live.setReadable(true);
    QVERIFY(m_hotkey->press(GlobalHotkey::ModAlt, 0x43));
    QCOMPARE(snapshot.takes, 1);
    QCOMPARE(window.state().List.count(), 1);

    // A refusal long after start-up reaches the hint line.
    emit m_hotkey->registrationFailed(m_hotkey->registrations().firstKey(),
                                      QStringLiteral("the desktop closed the session"));
    // The hint names the key as well as the desktop's reason.
    QCOMPARE(window.hintText(),
             QStringLiteral("the hot key Alt+C could not be registered: the desktop closed the "
                            "session"));

    // The dialog says who owns the binding.
    QTimer::singleShot(0, &window, [] {
        // The dialog is open while this runs, which is why the visibility of its note can be
        // checked. The reject lets the trigger below return.
        auto *dialog = qobject_cast<TFormHotkey *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("DesktopNote"));
        QVERIFY(note && note->isVisible());
        dialog->reject();
    });
    window.form().MSethotkey->trigger();
    window.close();
}

// A new key, written when chosen: an old file means one pixel, and the close writes only
// the designed keys.
void tst_TFormGetcolor::sampleSize_isStoredWhenChosenAndReadAtStart()
{
    const QString path = m_dir.filePath(QStringLiteral("Colvane.ini"));
    {
        auto window = makeWindow("offline");
        QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
        QCOMPARE(window->sampler().sampleSize(), 1);
        auto *largest = window->findChild<QAction *>(QStringLiteral("MSample15"));
        QVERIFY(largest && !largest->isChecked());
        largest->trigger();
        QCOMPARE(window->sampler().sampleSize(), 15);
        QCOMPARE(IniSettings(path).ReadInteger(SettingsKeys::SampleSize), 15);
        window->close();
    }
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->sampler().sampleSize(), 15);
    QVERIFY(window->findChild<QAction *>(QStringLiteral("MSample15"))->isChecked());
    // A pick from the frozen screen shows the same sample beside the pointer.
    window->frozenPick()->start();
    QCOMPARE(window->frozenPick()->picker().look().sampleSize, 15);
    window->frozenPick()->picker().cancel();
    window->close();
}

// Off by default, as designed; the choice is kept when made and comes back at the next start.
void tst_TFormGetcolor::colourManaged_isStoredWhenChosenAndReadAtStart()
{
    const QString path = m_dir.filePath(QStringLiteral("Colvane.ini"));
    {
        auto window = makeWindow("offline");
        QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
        QVERIFY(!window->sampler().colourManaged());
        auto *item = window->findChild<QAction *>(QStringLiteral("MColourManaged"));
        QVERIFY(item && !item->isChecked());
        item->trigger();
        // The sampler switches at once, without a restart.
        QVERIFY(window->sampler().colourManaged());
        QVERIFY(IniSettings(path).ReadBool(SettingsKeys::ColourManaged));
        window->close();
    }
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QVERIFY(window->sampler().colourManaged());
    // The sampler and the menu item are set separately, so both are checked after the restart.
    QVERIFY(window->findChild<QAction *>(QStringLiteral("MColourManaged"))->isChecked());
    window->close();
}

// The arrows move the pointer one device pixel (ten with Shift) and Enter captures the pixel
// reached, while the window itself has the keys; a field that uses them keeps them, and the
// drag method and a desktop that lets no program move the pointer leave them alone.
void tst_TFormGetcolor::precisionKeys_aimThePointerWhereNoFieldTakesThem()
{
    QImage desktop(100, 100, QImage::Format_RGB32);
    desktop.fill(qRgb(10, 20, 30));
    // Just this pixel, one to the right of the pointer's start, differs from the fill, so its
    // colour in the result proves where the capture took place.
    desktop.setPixel(41, 40, qRgb(200, 100, 50));
    m_desktop->live.setDesktop(desktop);
    m_desktop->live.setPointer(QPoint(40, 40));
    // Declared before the window, so it is still there for as long as the window may use it.
    RecordingMover mover(m_desktop->live);
    m_desktop->mover = &mover;
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    window->show();
    // Until the window is active no widget has the focus, and the key helper would have nothing to
    // send to.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Keys go to whichever widget has the focus, as from a keyboard, so a field can take a key
    // before the window sees it.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };

    press(Qt::Key_Right);
    press(Qt::Key_Up, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // From (40, 40) the steps lead to (41, 40), then (41, 30), and back to (41, 40), the pixel
    // with the other colour.
    QCOMPARE(mover.steps, (QVector<QPoint>{{1, 0}, {0, -10}, {0, 10}}));
    press(Qt::Key_Return);
    QCOMPARE(window->form().ListBox->model()->rowCount(), 1);
    QCOMPARE(window->form().edt_rgb->text(), QStringLiteral("200,100,50"));

    window->form().combox_rgb->setFocus();
    // The focused box uses Down itself and goes from index 0 to 1, so the count of steps stays at
    // 3.
    press(Qt::Key_Down);
    QCOMPARE(window->form().combox_rgb->currentIndex(), 1);
    QCOMPARE(mover.steps.size(), 3);

    window->form().ListBox->setFocus(); // the window's own focus again after the click below
    QTest::mouseClick(window->form().img_zoom, Qt::LeftButton);
    window->form().MDrag->trigger();
    press(Qt::Key_Left);
    // With the drag method chosen the arrow moves nothing; back on the hot key method the same key
    // adds the fourth step.
    QCOMPARE(mover.steps.size(), 3);
    window->form().Mhotkey->trigger();
    press(Qt::Key_Left);
    QCOMPARE(mover.steps.size(), 4);

    m_desktop->mover = nullptr; // Wayland
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    // The window was running before the mover was taken away, so it has to look for one at each
    // key. Enter is left alone as well: the list stays at one row.
    QCOMPARE(mover.steps.size(), 4);
    QCOMPARE(window->form().ListBox->model()->rowCount(), 1);
    window->close();
}

// Each key on what has the keys, and what it must do there: open a menu, move the pointer,
// a slider or the list's choice, or capture. A row names the focused control ("" for the
// window's own keys, as after a click on the magnifier) and what the key leaves behind.
void tst_TFormGetcolor::keyboard_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("openMenu"); // the menu bar's active title, "" for none
    QTest::addColumn<int>("rows");         // the list had two
    QTest::addColumn<int>("steps");        // pointer moves
    QTest::addColumn<int>("red");          // SB_R: the newer row's 2 while untouched
    QTest::addColumn<QString>("valueBox");

    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    const QKeyCombination f10(Qt::Key_F10), alt(Qt::Key_Alt), enter(Qt::Key_Return);
    row("F10 opens the first menu") << false << "" << f10 << "N5" << 2 << 0 << 2 << "2,2,2";
    row("F10 from a control") << false << "ListBox" << f10 << "N5" << 2 << 0 << 2 << "2,2,2";
    row("Alt alone, Chinese") << false << "" << alt << "N5" << 2 << 0 << 2 << "2,2,2";
    row("Alt alone, English") << true << "combox_rgb" << alt << "N5" << 2 << 0 << 2 << "2,2,2";
    row("Alt+S: Settings in English")
        << true << "" << (Qt::AltModifier | Qt::Key_S) << "N1" << 2 << 0 << 2 << "2,2,2";
    row("Alt+H: Help in English") << true << "Button1" << (Qt::AltModifier | Qt::Key_H) << "N9" << 2
                                  << 0 << 2 << "2,2,2";
    row("an arrow on the window aims the pointer")
        << false << "" << QKeyCombination(Qt::Key_Right) << "" << 2 << 1 << 2 << "2,2,2";
    row("Enter on the window captures") << false << "" << enter << "" << 3 << 0 << 2 << "2,2,2";
    row("an arrow on a slider moves the slider")
        << false << "SB_R" << QKeyCombination(Qt::Key_Left) << "" << 2 << 0 << 1 << "2,2,2";
    row("Space on a slider captures nothing")
        << false << "SB_G" << QKeyCombination(Qt::Key_Space) << "" << 2 << 0 << 2 << "2,2,2";
    row("an arrow on a button aims nothing")
        << false << "Button1" << QKeyCombination(Qt::Key_Up) << "" << 2 << 0 << 2 << "2,2,2";
    row("Enter on a row chooses it") << false << "ListBox" << enter << "" << 2 << 0 << 1 << "1,1,1";
    row("Enter on the value box captures nothing")
        << false << "edt_rgb" << (Qt::KeypadModifier | Qt::Key_Enter) << "" << 2 << 0 << 2
        << "2,2,2";
}

void tst_TFormGetcolor::keyboard()
{
    QFETCH(bool, english);
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, openMenu);
    QFETCH(int, rows);
    QFETCH(int, steps);
    QFETCH(int, red);
    QFETCH(QString, valueBox);

    QImage desktop(10, 10, QImage::Format_RGB32);
    desktop.fill(qRgb(0, 0, 0));
    desktop.setPixel(1, 1, qRgb(1, 1, 1));
    desktop.setPixel(2, 2, qRgb(2, 2, 2));
    m_desktop->live.setDesktop(desktop);
    RecordingMover mover(m_desktop->live);
    m_desktop->mover = &mover;
    const auto designedTexts = qScopeGuard(removeTranslators);
    if (english)
        installTranslators(*qApp, UiLanguage::English);
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    const Ui::TFormGetcolor &ui = window->form();
    ui.Button2->click(); // the sliders show
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Two rows: the newer (2,2,2) on top, in the value box and the mixer; the older current.
    for (const QPoint at : {QPoint(1, 1), QPoint(2, 2)}) {
        m_desktop->live.setPointer(at);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(ui.ListBox->model()->rowCount(), 2);
    ui.ListBox->setCurrentIndex(ui.ListBox->model()->index(1, 0));
    if (!focus.isEmpty())
        window->findChild<QWidget *>(focus)->setFocus();
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);

    if (key.key() == Qt::Key_Alt) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt);
    } else {
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    QMenuBar *bar = ui.bsSkinMainMenuBar1;
    QCOMPARE(bar->activeAction() ? bar->activeAction()->menu()->objectName() : QString(), openMenu);
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QCOMPARE(ui.ListBox->model()->rowCount(), rows);
    QCOMPARE(mover.steps.size(), steps);
    QCOMPARE(ui.SB_R->value(), red);
    QCOMPARE(ui.edt_rgb->text(), valueBox);
    window->close();
}

// Where the style leaves Alt to the program, Alt pressed and released alone opens the first
// menu; Alt held for the hot key opens nothing when it is let go.
void tst_TFormGetcolor::altAlone_opensTheBarWhereTheStyleDoesNotButNotWithTheHotKey()
{
    struct AltLeftAlone : QProxyStyle
    {
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            return hint == SH_MenuBar_AltKeyNavigation
                       ? 0
                       : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    } style;
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QMenuBar *bar = window->form().bsSkinMainMenuBar1;
    bar->setStyle(&style);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto altAlone = [](const std::function<void()> &between) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        between();
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    };

    altAlone([] {});
    QCOMPARE(bar->activeAction(), window->form().N5->menuAction());
    QVERIFY(window->form().N5->isVisible());
    window->form().N5->close();
    QTRY_VERIFY(!bar->activeAction());

    const FakeGlobalHotkey::Combination hotKey = m_hotkey->registrations().first();
    altAlone([&] { QVERIFY(m_hotkey->press(hotKey.modifiers, hotKey.virtualKey)); });
    QCOMPARE(window->state().List.count(), 1); // the hot key captured
    QVERIFY(!bar->activeAction());
    QVERIFY(!window->form().N5->isVisible());
    bar->setStyle(nullptr);
    window->close();
}

void tst_TFormGetcolor::tabOrder_followsTheDesignPastOnlyWhatShows_data()
{
    QTest::addColumn<bool>("mixerOpen");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("mixer folded in") << false << QStringList{"combox_rgb", "Button1", "Button2",
                                                             "edt_rgb",    "ListBox", "Button3"};
    QTest::newRow("mixer open") << true
                                << QStringList{"combox_rgb", "Button1", "Button2", "SB_R",   "SB_G",
                                               "SB_B",       "edt_rgb", "ListBox", "Button3"};
}

void tst_TFormGetcolor::tabOrder_followsTheDesignPastOnlyWhatShows()
{
    QFETCH(bool, mixerOpen);
    QFETCH(QStringList, stops);
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    if (mixerOpen)
        window->form().Button2->click();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // From the window's own keys round the stops twice, then back once.
    QStringList forwards, backwards;
    for (int i = 0; i < 2 * stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards << QApplication::focusWidget()->objectName();
    }
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forwards, stops + stops);
    QStringList fromTheLast = stops; // back from the last stop, round to it again
    fromTheLast.move(stops.size() - 1, 0);
    QCOMPARE(backwards, fromTheLast);
    window->close();
}

namespace {

// Runs the templates dialog from 设置 and hands it to edit, which ends it.
void editTemplates(TFormGetcolor &window, const std::function<void(TFormTemplates &)> &edit)
{
    bool ran = false;
    // Queued before the trigger, which does not return until the dialog ends. The references
    // captured here stay valid for that time.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<TFormTemplates *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        edit(*dialog);
        ran = true;
        // A failed check makes edit return early with the dialog still open; without the reject
        // the trigger below would wait for good.
        if (dialog->isVisible())
            dialog->reject();
    });
    window.findChild<QAction *>(QStringLiteral("MTemplates"))->trigger();
    // Catches a menu item that opened no dialog, in which case edit's checks would have been
    // skipped in silence.
    QVERIFY(ran);
}

// Looks the widget up by object name and type, and gives null when either does not match.
template <typename T> T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Types a template into the fields and adds it; the message line's answer.
QString add(TFormTemplates &dialog, const QString &name, const QString &text)
{
    // Setting the texts replaces what an earlier call left in the fields, so calls can follow each
    // other.
    child<QLineEdit>(dialog, "edt_name")->setText(name);
    child<QLineEdit>(dialog, "edt_text")->setText(text);
    child<QPushButton>(dialog, "btn_add")->click();
    // The click is handled at once, so the label already holds the answer: the reason for a
    // refusal, or a sample colour written in the new template.
    return child<QLabel>(dialog, "lab_message")->text();
}

} // namespace

void tst_TFormGetcolor::templates_dialogRefusesBadOnesAndTheFormatsFollowAtOnce()
{
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    // One colour is captured first, so the value box and a list row exist whose texts can follow
    // the format.
    QVERIFY(m_hotkey->press(GlobalHotkey::ModAlt, 0x43));
    const COLORREF captured = window->state().List.colorOfRow(0);
    QComboBox *box = window->form().combox_rgb;
    QLineEdit *valueBox = window->form().edt_rgb;

    editTemplates(*window, [](TFormTemplates &dialog) {
        auto *list = child<QListWidget>(dialog, "TemplateList");
        auto *text = child<QLineEdit>(dialog, "edt_text");
        // The unknown token starts at the 20th character: it is named and selected.
        QCOMPARE(add(dialog, u"Android"_s, u"Color(0xFF{RR}{GG}{BQ})"_s),
                 u"position 20: Unknown token 'BQ'"_s);
        // The message counts characters from 1 and the selection from 0, so position 20 is index
        // 19.
        QCOMPARE(text->selectionStart(), 19);
        QCOMPARE(text->selectedText(), u"B"_s);
        QCOMPARE(list->count(), 0);
        // A template may not take the name of a built-in format.
        QVERIFY(add(dialog, u"HEX"_s, u"{R}"_s).contains(u"built-in"_s));
        // The answer to a good template is a worked sample: steel blue has the parts 46, 82 and
        // B4, which fill the three tokens.
        QCOMPARE(add(dialog, u"Android"_s, u"Color(0xFF{RR}{GG}{BB})"_s),
                 u"Steel blue: Color(0xFF4682B4)"_s);
        QVERIFY(add(dialog, u"Android"_s, u"{R}"_s).contains(u"exists already"_s));
        add(dialog, u"Spare"_s, u"{r}"_s);
        QCOMPARE(list->count(), 2);
        // Spare sits in row 1, so its removal leaves Android as the only template when OK is
        // clicked.
        list->setCurrentRow(1);
        child<QPushButton>(dialog, "btn_remove")->click();
        QCOMPARE(list->count(), 1);
        child<QPushButton>(dialog, "btn_ok")->click();
    });
    // Templates come after the built-in formats, so the first one has the index FormatCount.
    QCOMPARE(box->count(), FormatCount + 1);
    QCOMPARE(box->itemText(FormatCount), u"Android"_s);

    box->setCurrentIndex(FormatCount);
    // Qt sends activated when the user chooses an entry, not when code sets the index, so the
    // signal is sent by hand.
    emit box->activated(FormatCount);
    // The CSS text starts with a number sign, which mid(1) drops. The upper case matches what the
    // {RR} style tokens give.
    const QString hex = ColorToValueText(captured, FormatCssHex).mid(1).toUpper();
    QCOMPARE(valueBox->text(), u"Color(0xFF"_s + hex + u')');
    // Rows already in the list are written anew in the chosen format, not just the value box.
    QCOMPARE(window->state().List.rowText(0), valueBox->text());

    // Changed while selected: the texts follow at once; removed: the first format.
    editTemplates(*window, [](TFormTemplates &dialog) {
        child<QListWidget>(dialog, "TemplateList")->setCurrentRow(0);
        child<QLineEdit>(dialog, "edt_text")->setText(u"0x{RR}{GG}{BB}"_s);
        child<QPushButton>(dialog, "btn_replace")->click();
        child<QPushButton>(dialog, "btn_ok")->click();
    });
    // Replacing the template in use keeps it selected; only its text changes.
    QCOMPARE(box->currentIndex(), FormatCount);
    QCOMPARE(valueBox->text(), u"0x"_s + hex);
    editTemplates(*window, [](TFormTemplates &dialog) {
        child<QListWidget>(dialog, "TemplateList")->setCurrentRow(0);
        child<QPushButton>(dialog, "btn_remove")->click();
        child<QPushButton>(dialog, "btn_ok")->click();
    });
    QCOMPARE(box->count(), int(FormatCount));
    // The selected entry is gone, so the choice falls back to the first format and the value box
    // follows it.
    QCOMPARE(box->currentIndex(), int(FormatRGB));
    QCOMPARE(valueBox->text(), ColorToValueText(captured, FormatRGB));
    window->close();
}

void tst_TFormGetcolor::templates_storedChoiceComesBackByName_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("format");
    const QByteArray two = "[Templates]\nName1=A\nText1={R}\nName2=B\nText2={G}\n";
    // The index and the name disagree: 12 is the place of A, the first template, but the name says
    // B. The name wins, which gives 13.
    QTest::newRow("by name") << two + "[Options]\nComboxIndex=12\nFormatTemplate=B\n"
                             << FormatCount + 1;
    // B was the second usable one when stored; A is broken now.
    QTest::newRow("moved") << QByteArray("[Templates]\nName1=A\nText1={\nName2=B\nText2={G}\n"
                                         "[Options]\nComboxIndex=13\nFormatTemplate=B\n")
                           << int(FormatCount);
    // Index 13 would still be a usable entry, yet a name that matches no template rules it out, so
    // that another template is not chosen by mistake.
    QTest::newRow("gone: the first format") << two + "[Options]\nComboxIndex=13\nFormatTemplate=C\n"
                                            << int(FormatRGB);
    // Without a stored name the index decides: 13 is the second template.
    QTest::newRow("index alone") << two + "[Options]\nComboxIndex=13\n" << FormatCount + 1;
}

void tst_TFormGetcolor::templates_storedChoiceComesBackByName()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, format);
    const QString path = m_dir.filePath(QStringLiteral("Colvane.ini"));
    {
        // The block closes the file, so its bytes are on disk before the window reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->form().combox_rgb->currentIndex(), format);
    // Taken while the window is open, to be compared with what the close writes.
    const QString name = window->form().combox_rgb->currentText();
    window->close();
    const IniSettings stored(path);
    // The close stores the index in force now, not the one read: the row whose index was 12 and
    // whose name was B ends with 13.
    QCOMPARE(stored.ReadInteger(SettingsKeys::ComboxIndex), format);
    // The name is kept for templates only; with a built-in format chosen the key reads as empty.
    QCOMPARE(stored.ReadString(SettingsKeys::FormatTemplate),
             format >= FormatCount ? name : QString());
}

// A template the file holds but cannot use is said in the hint line, listed with its
// reason, and written back by an OK that did not touch it.
void tst_TFormGetcolor::templates_brokenStoredOneIsListedAndKept()
{
    const QString path = m_dir.filePath(QStringLiteral("Colvane.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Templates]\nName1=Broken\nText1=x{R\nName2=Good\nText2={R}\n");
    }
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    window->show();
    QVERIFY(window->hintText().contains(u"\"Broken\""_s));
    // Just the good template joins the box; the broken one cannot be chosen as a format.
    QCOMPARE(window->form().combox_rgb->count(), FormatCount + 1);
    editTemplates(*window, [](TFormTemplates &dialog) {
        auto *list = child<QListWidget>(dialog, "TemplateList");
        QCOMPARE(list->count(), 2);
        // In x{R the open brace is the second character, hence position 2.
        QCOMPARE(list->item(0)->toolTip(),
                 u"position 2: '{' is not closed; write '{{' for a brace"_s);
        // A usable template has no reason to show, so its tool tip stays empty.
        QVERIFY(list->item(1)->toolTip().isEmpty());
        child<QPushButton>(dialog, "btn_ok")->click();
    });
    // Opened before the window closes, so what is read here was written by the dialog's OK.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The broken text comes back unchanged apart from the quotes, which the writer puts round
    // names and texts.
    QVERIFY(file.readAll().contains("Name1=\"Broken\"\nText1=\"x{R\"\n"));
    window->close();
}

// The sRGB notice of a monitor without a profile goes when the item goes off; any line gives
// the status bar back after a while.
void tst_TFormGetcolor::hintLine_saysOnlyWhatIsTrueNow()
{
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    window->show();
    QImage desktop(64, 64, QImage::Format_RGB32);
    desktop.fill(qRgb(70, 130, 180));
    m_desktop->live.setDesktop(desktop);
    m_desktop->live.setPointer(QPoint(5, 5));
    auto *item = window->findChild<QAction *>(QStringLiteral("MColourManaged"));
    QVERIFY(item);
    item->trigger();
    QTRY_VERIFY2(window->hintText().startsWith(u"sRGB"), qPrintable(window->hintText()));
    item->trigger();
    QVERIFY2(window->hintText().isEmpty(), qPrintable(window->hintText()));

    window->showHint(QStringLiteral("a passing line"), {}, false);
    auto *hint = window->findChild<HintLine *>();
    QVERIFY(hint);
    QCOMPARE(hint->geometry(), window->form().StatusBar->geometry());
    hint->setShowTime(50);
    window->showHint(QStringLiteral("a passing line"), {}, false);
    QTRY_VERIFY(window->hintText().isEmpty());
    QVERIFY(!hint->isVisible());
}

// Alt+C held by another program on X11: the hint line and the menu bar's caption say so.
void tst_TFormGetcolor::hotkeyHeldElsewhere_isSaidInTheWindow()
{
    m_hotkey->refuseWith(QStringLiteral("another program holds it"));
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->hintText(),
             QStringLiteral("the hot key Alt+C could not be registered: another program holds it"));
    QCOMPARE(window->form().Minfo->text(), QStringLiteral("热键 ( Alt+C ) 不可用"));

    // Another key chosen in the dialog holds: the line goes.
    m_hotkey->refuseWith(QString());
    bool accepted = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto *dialog = qobject_cast<TFormHotkey *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<HotKeyEdit *>(QStringLiteral("HotKey1"))
            ->setValue(TextToShortCut(QStringLiteral("Ctrl+Shift+F5")));
        dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        accepted = dialog->result() == QDialog::Accepted;
    });
    window->form().MSethotkey->trigger();
    QVERIFY(accepted);
    QCOMPARE(window->form().Minfo->text(), QStringLiteral("热键 ( Shift+Ctrl+F5 ) 取色"));
    QVERIFY2(window->hintText().isEmpty(), qPrintable(window->hintText()));
}

void tst_TFormGetcolor::openedWindows_lieWhollyOnTheMainWindowsScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("across"); // 0 left, 1 middle, 2 right
    QTest::addColumn<bool>("bottom");
    // The test runs at scales 1, 1.25, 1.5 and 2, on one screen and on two.
    for (int screen = 0; screen < QGuiApplication::screens().size(); ++screen) {
        for (const int across : {0, 1, 2}) {
            for (const bool bottom : {false, true})
                QTest::addRow("screen %d, %s %s", screen, bottom ? "bottom" : "top",
                              across == 0   ? "left"
                              : across == 1 ? "middle"
                                            : "right")
                    << screen << across << bottom;
        }
    }
}

// The main window, stored past a side or the bottom of a screen with its caption bar still
// in reach, comes up at that edge (out of reach, it takes its designed place); the palette
// window, from the button and from the menu, and the dialogs open wholly on its screen.
void tst_TFormGetcolor::openedWindows_lieWhollyOnTheMainWindowsScreen()
{
    QFETCH(int, screen);
    QFETCH(int, across);
    QFETCH(bool, bottom);
    QScreen *on = QGuiApplication::screens().at(screen);
    const QRect area = on->availableGeometry();
    const QSize size(TFormGetcolor::Width, 246);
    const int left[] = {area.left(), area.center().x() - size.width() / 2,
                        area.right() + 1 - size.width()};
    const QPoint place(left[across], bottom ? area.bottom() + 1 - size.height() : area.top());
    const QPoint stored = place + QPoint(across == 0 ? -60 : across == 2 ? 60 : 0, bottom ? 40 : 0);
    {
        IniSettings settings(m_dir.filePath(QStringLiteral("Colvane.ini")));
        QVERIFY(settings.WriteInteger(SettingsKeys::Left, stored.x()));
        QVERIFY(settings.WriteInteger(SettingsKeys::Top, stored.y()));
    }
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    QCOMPARE(window->frameGeometry(), QRect(place, size));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->screen(), on);

    const auto describe = [&area](const QWidget *shown) {
        const QRect frame = shown->frameGeometry();
        return QStringLiteral("%1 at %2,%3 %4x%5, screen %6,%7 %8x%9")
            .arg(shown->objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
    };
    const auto check = [&](QWidget *shown) {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTRY_VERIFY2(area.contains(shown->frameGeometry()), qPrintable(describe(shown)));
        shown->hide();
    };
    window->form().Button3->click();
    auto *palettes = window->findChild<TFormColor *>();
    QVERIFY(palettes);
    check(palettes);
    window->form().N14->trigger();
    check(palettes);
    // The dialogs are made when first opened, and opened modal.
    for (QAction *item :
         {window->form().MSethotkey, window->findChild<QAction *>(QStringLiteral("MTemplates"))}) {
        QVERIFY(item);
        bool checked = false;
        QTimer::singleShot(0, window.get(), [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            check(dialog);
            dialog->hide();
            checked = true;
        });
        item->trigger();
        QVERIFY(checked);
    }
}

// The tests show real widgets, so this main makes a full QApplication.
QTEST_MAIN(tst_TFormGetcolor)
#include "tst_TFormGetcolor.moc"

namespace {

QAction *fileMenuItem(const TFormGetcolor &window, const QString &name)
{
    for (QAction *action : window.form().N5->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// Qt's own file dialog, answered as a user would: a name typed in the folder, Enter.
void typeInFileDialog(const QString &path)
{
    QTimer::singleShot(0, [path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(QFileInfo(path).path());
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(edit, QFileInfo(path).fileName());
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// 导入… puts the file's colours on top in the format box's format; 导出… writes plain text in
// the format chosen since.
void tst_TFormGetcolor::palettes_importGoesOnTopAndExportFollowsTheFormat()
{
    auto window = makeWindow("offline");
    QCOMPARE(window->FormCreate(), TFormGetcolor::StartResult::Running);
    const QString in = m_dir.filePath(QStringLiteral("in.gpl"));
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GIMP Palette\n70 130 180 steelblue\n255 0 0 red\n");
    file.close();

    QAction *import = fileMenuItem(*window, QStringLiteral("Mimport"));
    QVERIFY(import);
    typeInFileDialog(in);
    import->trigger();
    QCOMPARE(window->state().List.count(), 2);
    QCOMPARE(window->state().List.rowText(0), QStringLiteral("70,130,180"));

    window->form().combox_rgb->setCurrentIndex(FormatCssHex);
    const QString out = m_dir.filePath(QStringLiteral("out.txt"));
    typeInFileDialog(out);
    fileMenuItem(*window, QStringLiteral("Mexport"))->trigger();
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("#4682b4\n#ff0000\n"));
    window->close();
}

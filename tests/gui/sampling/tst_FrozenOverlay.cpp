// The pick over a frozen screen, offscreen: the overlay maps the pointer to the picture's
// device pixels (run also with QT_SCALE_FACTOR=2), draws the main window's magnifier and
// value text beside it, picks on a left click or the hot key and cancels on Escape or a
// right click, capturing nothing then. The hot key is matched by the key it names, however
// Qt names the key pressed.
#include "colour/ExColor.h"
#include "sampling/FrozenOverlay.h"
#include "sampling/FrozenPicker.h"
#include "sampling/Magnifier.h"
#include "sampling/ScreenSample.h"

#include "platform/FrozenScreenReader.h"
#include "platform/ScreenSnapshot.h"

#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

// Red and green repeat every 256 pixels and blue is fixed, so a pick a few pixels off gives a
// different colour. For example (300, 57) gives 300 % 256 = 44 and so (44, 57, 99). The tests call
// this again with the device pixel they expect.
QRgb colourAt(int x, int y)
{
    return qRgb(x % 256, y % 256, 99);
}

// Answers each take with the picture it was given, or with a failure.
class StillSnapshot : public ScreenSnapshot
{
public:
    FrozenDesktop desktop;
    // Empty means success; any text makes take() emit failed with that text in place of the
    // desktop.
    QString failure;
    void take() override
    {
        // Queued, so the answer comes from the event loop after take() has returned, as an
        // asynchronous screenshot's would. Both fields are read at delivery, not at the call, and
        // with this as context the call is dropped if the snapshot is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (failure.isEmpty())
                    emit taken(desktop);
                else
                    emit failed(failure);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

class tst_FrozenOverlay : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void move_showsTheDevicePixelBesideThePointer();
    void leftClick_picksThePixelUnderThePointer();
    void fractionalPointer_picksThePixelItIsIn_data();
    void fractionalPointer_picksThePixelItIsIn();
    void hotkey_picksLikeAClick();
    void arrowKeys_moveOneDevicePixelAndEnterPicks();
    void storedHotkey_answersTheKeyItNames_data();
    void storedHotkey_answersTheKeyItNames();
    void escapeOrRightClick_cancelsAndPicksNothing_data();
    void escapeOrRightClick_cancelsAndPicksNothing();
    void failedSnapshot_showsNothing();
    void loupe_showsTheSampleThePickCaptures_data();
    void loupe_showsTheSampleThePickCaptures();

private:
    FrozenOverlay *showOverlay();

    // Device pixels per window unit on the primary screen. Tests point in window units and
    // multiply by this to get the expected picture pixel.
    qreal m_ratio = 1;
    std::unique_ptr<StillSnapshot> m_snapshot;
    std::unique_ptr<FrozenScreenReader> m_reader;
    std::unique_ptr<FrozenPicker> m_picker;
};

void tst_FrozenOverlay::init()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    m_ratio = screen->devicePixelRatio();
    const QSize device = (QSizeF(screen->geometry().size()) * m_ratio).toSize();
    QImage picture(device, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            picture.setPixel(x, y, colourAt(x, y));
    m_snapshot = std::make_unique<StillSnapshot>();
    m_snapshot->desktop = {
        picture, {{screen->name(), QRect(QPoint(0, 0), device)}}, std::nullopt, {}};
    m_reader = std::make_unique<FrozenScreenReader>();
    m_picker = std::make_unique<FrozenPicker>(*m_snapshot, *m_reader);
    FrozenLook look;
    look.format = FormatHTML;
    look.hotkey = TextToShortCut(QStringLiteral("Alt+C"));
    m_picker->setLook(look);
}

void tst_FrozenOverlay::cleanup()
{
    // Freed in the reverse of the order in init(): the picker goes before the snapshot and reader
    // it was built on.
    m_picker.reset();
    m_reader.reset();
    m_snapshot.reset();
}

// Freezes the screen and returns the one overlay once its window is exposed and can take input.
// Returns null if shown does not come within five seconds, if the number of overlays is not one or
// if the window is never exposed, so callers check it with QVERIFY. The picker keeps the overlay;
// the caller must not delete it.
FrozenOverlay *tst_FrozenOverlay::showOverlay()
{
    // The spy is made before start(), so the signal cannot slip past between the two.
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    if (!shown.wait(5000) || m_picker->overlays().size() != 1)
        return nullptr;
    FrozenOverlay *overlay = m_picker->overlays().first();
    return QTest::qWaitForWindowExposed(overlay) ? overlay : nullptr;
}

// On a one-pixel checkerboard the average of a square is not its middle pixel: the loupe's
// value and frame are the sample the pick captures, through the monitor's profile where the
// values are colour-managed.
void tst_FrozenOverlay::loupe_showsTheSampleThePickCaptures_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<int>("zoomRadius"); // 21 at 3×, 7 at 9×
    QTest::newRow("1 px") << 1 << false << 21;
    QTest::newRow("3x3") << 3 << false << 21;
    QTest::newRow("5x5") << 5 << false << 21;
    QTest::newRow("3x3, colour-managed") << 3 << true << 21;
    QTest::newRow("15x15") << 15 << false << 21;
    // 9× shows 14 pixels: the loupe widens to hold the square it averages.
    QTest::newRow("15x15 at 9x") << 15 << false << 7;
}

void tst_FrozenOverlay::loupe_showsTheSampleThePickCaptures()
{
    QFETCH(int, size);
    QFETCH(bool, managed);
    QFETCH(int, zoomRadius);
    QImage &picture = m_snapshot->desktop.image;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // A stand-in for a profile: what matters is that the loupe goes through it.
    const auto inverted = [](QPoint, COLORREF c) { return RGB(255, 255 - GetGValue(c), 0); };
    FrozenLook look = m_picker->look();
    look.sampleSize = size;
    look.zoomRadius = zoomRadius;
    if (managed)
        look.shownColour = inverted;
    m_picker->setLook(look);

    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QTest::mouseMove(overlay, QPoint(101, 57));
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    const QPoint device = *overlay->pointer();
    COLORREF expected = *SampleScreen(*m_reader, device, size);
    if (managed)
        expected = inverted(device, expected);
    QCOMPARE(overlay->valueText(), ColorToValueText(expected, FormatHTML));
    QCOMPARE(overlay->magnifierImage(),
             Magnifier::render(m_reader->square(device, Magnifier::radiusFor(zoomRadius, size)),
                               {Magnifier::Side, Magnifier::Side}, size));
}

void tst_FrozenOverlay::move_showsTheDevicePixelBesideThePointer()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QVERIFY(m_reader->isFrozen());
    // At ratio 1 this is device pixel (101, 57); at ratio 2 it is (202, 114), whose colour is
    // (202, 114, 99). A missing or doubled scaling therefore changes the coordinates and the value
    // text.
    const QPoint local(101, 57);
    QTest::mouseMove(overlay, local);
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    const QPoint device = (QPointF(local) * m_ratio).toPoint();
    QCOMPARE(*overlay->pointer(), device);
    // The reader has to name the same pixel as the overlay, since both are asked for the pointer.
    QCOMPARE(m_reader->pointerPosition(), std::optional<QPoint>(device));
    QCOMPARE(overlay->coordinateText(), QStringLiteral("[%1, %2]").arg(device.x()).arg(device.y()));
    const QRgb p = colourAt(device.x(), device.y());
    QCOMPARE(overlay->valueText(), ColorToValueText(RGB(qRed(p), qGreen(p), qBlue(p)), FormatHTML));
    // Compared with a fresh render of the reader's square around the expected pixel, so a square
    // centred elsewhere or drawn at another zoom fails.
    QCOMPARE(overlay->magnifierImage(), Magnifier::render(m_reader->square(device, 21)));
    // Beside the pointer, not under it: the picked pixel stays visible.
    QVERIFY(!overlay->loupeRect().contains(local));
    QVERIFY(overlay->rect().contains(overlay->loupeRect()));

    // Near the bottom-right corner the loupe goes to the other side, still on the screen.
    const QPoint corner(overlay->width() - 3, overlay->height() - 3);
    QTest::mouseMove(overlay, corner);
    // The overlay already has a pointer from the first move, so has_value() would pass at once;
    // the wait is for a pixel other than the old one.
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer() != device; }));
    QVERIFY(overlay->rect().contains(overlay->loupeRect()));
    QVERIFY(!overlay->loupeRect().contains(corner));
}

void tst_FrozenOverlay::leftClick_picksThePixelUnderThePointer()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QSignalSpy cancelled(m_picker.get(), &FrozenPicker::cancelled);
    bool frozenWhenPicked = false;
    // The picture is let go by the time mouseClick returns, as the checks below show, so whether
    // it was still frozen has to be noted while the signal is being delivered.
    connect(m_picker.get(), &FrozenPicker::picked, this,
            [&] { frozenWhenPicked = m_reader->isFrozen(); });
    const QPoint local(33, 44);
    // The test sends no move first: the click's own position decides the pixel.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, local);
    QCOMPARE(picked.size(), 1);
    const QPoint device = (QPointF(local) * m_ratio).toPoint();
    // The signal carries the device pixel first and its colour second.
    QCOMPARE(picked.at(0).at(0).toPoint(), device);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(device.x(), device.y()));
    QVERIFY(frozenWhenPicked); // receivers read the same picture
    QCOMPARE(cancelled.size(), 0);
    QVERIFY(!m_picker->isActive());
    QVERIFY(!m_reader->isFrozen());
    QVERIFY(m_picker->overlays().isEmpty());
}

// The compositor's pointer sits between logical pixels; Qt's widget position rounds it. The
// pixel the pointer is in is what the loupe centres, the first arrow starts from and a click
// picks, at 1 and (the scaled run) 2 device pixels a logical one.
void tst_FrozenOverlay::fractionalPointer_picksThePixelItIsIn_data()
{
    QTest::addColumn<QPointF>("local");
    QTest::newRow("x.25") << QPointF(120.25, 70.25);
    QTest::newRow("x.5") << QPointF(120.5, 70.5);
    QTest::newRow("x.75") << QPointF(120.75, 70.75);
    QTest::newRow("right and bottom edges")
        << QPointF(QGuiApplication::primaryScreen()->geometry().size().width() - 0.25,
                   QGuiApplication::primaryScreen()->geometry().size().height() - 0.25);
}

void tst_FrozenOverlay::fractionalPointer_picksThePixelItIsIn()
{
    QFETCH(QPointF, local);
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QWindow *window = overlay->windowHandle();
    static int timestamp = 1000000;
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, Qt::MouseButton button) {
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), buttons, button, type, {},
                            timestamp += 500);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    const QPoint device(int(std::floor(local.x() * m_ratio)), int(std::floor(local.y() * m_ratio)));
    QCOMPARE(overlay->pointer(), std::optional<QPoint>(device));
    QCOMPARE(overlay->coordinateText(), QStringLiteral("[%1, %2]").arg(device.x()).arg(device.y()));
    QCOMPARE(overlay->magnifierImage(), Magnifier::render(m_reader->square(device, 21)));
    QTest::keyClick(overlay, Qt::Key_Up);
    QCOMPARE(*overlay->pointer(), device - QPoint(0, 1));

    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).toPoint(), device);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(device.x(), device.y()));
}

void tst_FrozenOverlay::hotkey_picksLikeAClick()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QTest::keyClick(overlay, Qt::Key_C); // without Alt it is no hot key
    QCOMPARE(picked.size(), 0);
    // A key press has no position of its own, so the hot key takes the pixel last pointed at: (70,
    // 80), or (140, 160) at ratio 2.
    QTest::mouseMove(overlay, QPoint(70, 80));
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    QTest::keyClick(overlay, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).toPoint(), (QPointF(70, 80) * m_ratio).toPoint());
}

// The pointer puts the point near the wanted pixel; the keys take it there exactly, a device
// pixel at a time whatever the screen's scale.
void tst_FrozenOverlay::arrowKeys_moveOneDevicePixelAndEnterPicks()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    // Not where an earlier test left the pointer: Qt drops a move to the same place.
    QTest::mouseMove(overlay, QPoint(91, 63));
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    // Read back from the overlay, so the steps below are measured from where it really stands,
    // whatever rounding the ratio brought.
    const QPoint start = *overlay->pointer();
    QTest::keyClick(overlay, Qt::Key_Right);
    QCOMPARE(*overlay->pointer(), start + QPoint(1, 0));
    // With Shift an arrow key goes ten device pixels instead of one.
    QTest::keyClick(overlay, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(*overlay->pointer(), start + QPoint(1, 10));
    QTest::keyClick(overlay, Qt::Key_Left);
    QTest::keyClick(overlay, Qt::Key_Left);
    QTest::keyClick(overlay, Qt::Key_Up);
    // From start + (1, 10), two steps left give (-1, 10) and one step up gives (-1, 9).
    const QPoint at = start + QPoint(-1, 9);
    QCOMPARE(*overlay->pointer(), at);
    // Steps by key have to reach the reader and the text as pointer moves do, or the pick and the
    // display would part.
    QCOMPARE(m_reader->pointerPosition(), std::optional<QPoint>(at));
    QCOMPARE(overlay->coordinateText(), QStringLiteral("[%1, %2]").arg(at.x()).arg(at.y()));
    // The arrows move the point without picking; the pick comes with Return.
    QCOMPARE(picked.size(), 0);
    QTest::keyClick(overlay, Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).toPoint(), at);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(at.x(), at.y()));
}

// Each row: the stored text, a key as Qt reports it and what the layout says the physical
// key types (nothing: unknown, as on Wayland), and whether it is the hot key.
void tst_FrozenOverlay::storedHotkey_answersTheKeyItNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<KeySymbols>("symbols");
    QTest::addColumn<bool>("picks");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
              alt = Qt::AltModifier, meta = Qt::MetaModifier, pad = Qt::KeypadModifier;
    constexpr quint32 ampersand = 0x26, eacute = 0xe9, exclam = 0x21;
    // The symbols alternate between what the key types plain and what it types with Shift: 1 and !
    // on the US layout, & and 1 on the French one. Both pairs are the same in these rows.
    const KeySymbols unknown{}, usOne{'1', exclam, '1', exclam};
    const KeySymbols frOne{ampersand, '1', ampersand, '1'}, frTwo{eacute, '2', eacute, '2'};
    const QString pgDn = QStringLiteral("Alt+PgDn"), bkSp = QStringLiteral("Ctrl+BkSp"),
                  five = QStringLiteral("Alt+5"), kpAdd = QStringLiteral("Alt+KP_Add"),
                  shiftOne = QStringLiteral("Shift+Alt+1"), one = QStringLiteral("Alt+1"),
                  f12 = QStringLiteral("Ctrl+F12"), altC = QStringLiteral("Alt+C");
    QTest::newRow("PgDn") << pgDn << int(Qt::Key_PageDown) << alt << unknown << true;
    QTest::newRow("PgUp is not PgDn") << pgDn << int(Qt::Key_PageUp) << alt << unknown << false;
    QTest::newRow("BkSp") << bkSp << int(Qt::Key_Backspace) << ctrl << unknown << true;
    // The modifiers have to match exactly: one more than the stored text names is a different hot
    // key.
    QTest::newRow("BkSp with Shift as well")
        << bkSp << int(Qt::Key_Backspace) << (ctrl | shift) << unknown << false;
    // The stored text writes a pad digit as its digit.
    QTest::newRow("pad 5") << five << int(Qt::Key_5) << (alt | pad) << unknown << true;
    QTest::newRow("pad 0") << QStringLiteral("Alt+0") << int(Qt::Key_0) << (alt | pad) << unknown
                           << true;
    QTest::newRow("pad 6 is not 5") << five << int(Qt::Key_6) << (alt | pad) << unknown << false;
    // Here the keypad flag decides. The same Key_Plus without it, in the next row, is the main
    // keyboard's + and does not answer to KP_Add.
    QTest::newRow("pad +") << kpAdd << int(Qt::Key_Plus) << (alt | pad) << unknown << true;
    QTest::newRow("main + is not the pad's")
        << kpAdd << int(Qt::Key_Plus) << alt << unknown << false;
    // With Shift held Qt reports the character typed, !, rather than the digit; the stored Shift+1
    // has to match even when the layout is unknown.
    QTest::newRow("Shift+1, Qt's !")
        << shiftOne << int(Qt::Key_Exclam) << (shift | alt) << unknown << true;
    QTest::newRow("Shift+1, layout known")
        << shiftOne << int(Qt::Key_Exclam) << (shift | alt) << usOne << true;
    QTest::newRow("1 without the Shift") << shiftOne << int(Qt::Key_1) << alt << usOne << false;
    // On this layout the plain key types & and gives 1 with Shift. A stored Alt+1 still answers to
    // it with no Shift held, because the layout's symbols include the 1.
    QTest::newRow("azerty 1 under &") << one << int(Qt::Key_Ampersand) << alt << frOne << true;
    QTest::newRow("azerty 2 under é is not 1")
        << one << int(Qt::Key_Eacute) << alt << frTwo << false;
    QTest::newRow("F12") << f12 << int(Qt::Key_F12) << ctrl << unknown << true;
    QTest::newRow("F11 is not F12") << f12 << int(Qt::Key_F11) << ctrl << unknown << false;
    QTest::newRow("F12 with Super") << f12 << int(Qt::Key_F12) << (ctrl | meta) << unknown << false;
    QTest::newRow("letter") << altC << int(Qt::Key_C) << alt << unknown << true;
    QTest::newRow("letter with Ctrl for Alt") << altC << int(Qt::Key_C) << ctrl << unknown << false;
    QTest::newRow("no hot key stored") << QString() << int(Qt::Key_C) << alt << unknown << false;
    QTest::newRow("a key without a name") << altC << int(Qt::Key_Eject) << none << unknown << false;
}

void tst_FrozenOverlay::storedHotkey_answersTheKeyItNames()
{
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(KeySymbols, symbols);
    QFETCH(bool, picks);
    // The value itself does not matter. The layout below knows this code alone, so the rows that
    // depend on symbols also check that the event's scan code is the one looked up.
    constexpr quint32 scanCode = 10;
    // Starts from the look that init() set, so the format stays and just the hot key and the
    // layout change.
    FrozenLook look = m_picker->look();
    look.hotkey = TextToShortCut(stored);
    look.keyboard = [symbols](quint32 code) { return code == scanCode ? symbols : KeySymbols{}; };
    m_picker->setLook(look);
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    overlay->pointAt(QPointF(70, 80)); // a hot key picks only under a pointer
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    // Built by hand because QTest::keyClick has no way to pass a native scan code.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0);
    // sendEvent delivers before it returns, so the spy can be read straight away with no wait.
    QCoreApplication::sendEvent(overlay, &press);
    QCOMPARE(picked.size(), picks ? 1 : 0);
}

void tst_FrozenOverlay::escapeOrRightClick_cancelsAndPicksNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("right click") << false;
}

void tst_FrozenOverlay::escapeOrRightClick_cancelsAndPicksNothing()
{
    QFETCH(bool, escape);
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QSignalSpy cancelled(m_picker.get(), &FrozenPicker::cancelled);
    QTest::mouseMove(overlay, QPoint(20, 20));
    if (escape)
        QTest::keyClick(overlay, Qt::Key_Escape);
    else
        QTest::mouseClick(overlay, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(picked.size(), 0);
    QVERIFY(!m_reader->isFrozen());
    // The reader forgets the pointer along with the picture, so a later reading cannot use a stale
    // pixel.
    QCOMPARE(m_reader->pointerPosition(), std::nullopt);
    // A second pick starts afresh.
    QVERIFY(showOverlay());
}

void tst_FrozenOverlay::failedSnapshot_showsNothing()
{
    // Has to be set before start(), as the snapshot's queued answer chooses between the two
    // signals by it.
    m_snapshot->failure = QStringLiteral("the screenshot was refused at the desktop");
    QSignalSpy failed(m_picker.get(), &FrozenPicker::failed);
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    QVERIFY(failed.wait(5000));
    // The snapshot's text is passed on unchanged, ready to be shown to the user.
    QCOMPARE(failed.at(0).at(0).toString(), m_snapshot->failure);
    QCOMPARE(shown.size(), 0);
    QVERIFY(!m_picker->isActive());
    QVERIFY(!m_reader->isFrozen());
}

QTEST_MAIN(tst_FrozenOverlay)
#include "tst_FrozenOverlay.moc"

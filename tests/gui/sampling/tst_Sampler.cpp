#include "FakeScreenReader.h"
#include "FakeScreenWatcher.h"
#include "SyntheticProfiles.h"
#include "app/FormWidgets.h"
#include "colour/ExColor.h"
#include "platform/DisplayProfiles.h"
#include "sampling/Magnifier.h"
#include "sampling/Sampler.h"
#include "ui_TFormGetcolor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every monitor with the one profile.
class ProfileOf : public DisplayProfiles
{
public:
    explicit ProfileOf(QByteArray profile) : bytes(std::move(profile)) {}
    QByteArray profileAt(QPoint) override { return bytes; }
    QByteArray bytes;
};

const QPoint Spot(512, 384);
const QRgb SpotColour = qRgb(0, 128, 255);

// A 1024 x 768 desktop where every pixel differs from its neighbours and the pixel
// at (512, 384) is (0, 128, 255).
QImage desktopPicture()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x + y) & 0x7F));
    image.setPixel(Spot, SpotColour);
    return image;
}

// The main window's controls and a fake screen, wired as at start-up: the
// format box and the method items drive the sampler; the live colour is recorded.
struct Rig
{
    QWidget window;
    Ui::TFormGetcolor ui;
    FakeScreenReader screen{desktopPicture()};
    std::unique_ptr<Sampler> sampler;
    std::optional<QRgb> live; // the last tick's colour for the live swatch

    Rig()
    {
        ui.setupUi(&window);
        sampler = std::make_unique<Sampler>(FormWidgets::sampler(ui), screen);
        sampler->setFormat(ui.combox_rgb->currentIndex());
        QObject::connect(ui.combox_rgb, &QComboBox::currentIndexChanged, sampler.get(),
                         &Sampler::setFormat);
        QObject::connect(ui.Mhotkey, &QAction::toggled, sampler.get(), &Sampler::setHotkeyMethod);
        QObject::connect(sampler.get(), &Sampler::liveSampled, sampler.get(), [this](COLORREF c) {
            live = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        });
        screen.setPointer(Spot);
    }

    void tickAt(QPoint at)
    {
        screen.setPointer(at);
        sampler->TimeGetcolorTimer();
    }
    QImage magnifier() const { return ui.img_zoom->pixmap().toImage(); }

    // Event-driven from start-up: true once the first sample is in and two frames passed.
    bool startWatchedBy(FakeScreenWatcher &watcher)
    {
        sampler->setWatcher(&watcher);
        sampler->start();
        if (!QTest::qWaitFor([this] { return screen.pointerReads() == 1; }))
            return false;
        QTest::qWait(2 * sampler->tickInterval());
        return true;
    }
};

} // namespace

class tst_Sampler : public QObject
{
    Q_OBJECT
private slots:
    // Through a Display P3 monitor's profile the value is the sRGB colour meant (colorjs.io
    // 0.7.1: P3 200,150,100 is sRGB 209,147,91; P3 128,0,0 lies outside sRGB, 141,0,0
    // clipped); off, or where the monitor has no profile, it is the screen's own.
    void colourManaged_showsTheSrgbValueThroughTheProfile()
    {
        QImage picture(32, 16, QImage::Format_RGB32);
        picture.fill(qRgb(200, 150, 100));
        picture.setPixel(11, 10, qRgb(128, 0, 0));
        Rig rig;
        rig.screen.setDesktop(picture);
        ProfileOf profiles(SyntheticProfiles::displayP3());
        rig.sampler->setDisplayProfiles(&profiles);
        QSignalSpy said(rig.sampler.get(), &Sampler::message);

        QVERIFY(rig.sampler->sampleAt({10, 10}));
        QCOMPARE(rig.sampler->currentColour(), RGB(200, 150, 100)); // off: as designed
        rig.sampler->setColourManaged(true);
        QCOMPARE(rig.sampler->sampleAt({10, 10}), std::optional<COLORREF>(RGB(209, 147, 91)));
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("209,147,91"));
        QVERIFY(rig.ui.lab_rgb->toolTip().isEmpty());
        // The magnifier shows the screen as it is.
        QCOMPARE(QColor(rig.magnifier().pixel(60, 60)), QColor(200, 150, 100));
        QCOMPARE(rig.sampler->sampleAt({11, 10}), std::optional<COLORREF>(RGB(141, 0, 0)));
        QVERIFY(rig.ui.lab_rgb->toolTip().startsWith(u"≈"));

        profiles.bytes.clear(); // a monitor without a profile: said once
        QVERIFY(rig.sampler->sampleAt({10, 10}));
        QVERIFY(rig.sampler->sampleAt({12, 10}));
        QCOMPARE(rig.sampler->currentColour(), RGB(200, 150, 100));
        QCOMPARE(said.size(), 1);
    }

    // A profile that comes or goes while the pointer rests is shown, and taken by the hot
    // key, without waiting for the pointer to move.
    void colourManaged_aNewProfileIsUsedWhileThePointerRests_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("beforeText");
        QTest::addColumn<QString>("afterText");
        const QByteArray p3 = SyntheticProfiles::displayP3();
        QTest::newRow("none, then one")
            << QByteArray() << p3 << QStringLiteral("200,150,100") << QStringLiteral("209,147,91");
        QTest::newRow("one, then none")
            << p3 << QByteArray() << QStringLiteral("209,147,91") << QStringLiteral("200,150,100");
        QTest::newRow("one, then another")
            << p3 << SyntheticProfiles::gamma18() << QStringLiteral("209,147,91")
            << QStringLiteral("210,167,119"); // (200/255)^1.8, then the sRGB curve
    }
    void colourManaged_aNewProfileIsUsedWhileThePointerRests()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, beforeText);
        QFETCH(QString, afterText);
        QImage plain(1024, 768, QImage::Format_RGB32);
        plain.fill(qRgb(200, 150, 100));
        Rig rig;
        rig.screen.setDesktop(plain);
        ProfileOf profiles(before);
        rig.sampler->setDisplayProfiles(&profiles);
        rig.sampler->setColourManaged(true);
        FakeScreenWatcher watcher;
        QVERIFY(rig.startWatchedBy(watcher));
        QCOMPARE(rig.ui.lab_rgb->text(), beforeText);

        profiles.bytes = after;
        emit profiles.changed();
        QTRY_COMPARE(rig.ui.lab_rgb->text(), afterText);
        QCOMPARE(ColorToRGBText(rig.sampler->currentColour()), afterText);
    }

    // A 1-pixel black and white checkerboard: the square's average is exact, counts only the
    // pixels on the screen at its edges, and the magnifier frames it, wider than 9× shows for
    // the largest square.
    void sampleSize_averagesTheSquareItFrames_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("nineTimes");
        QTest::addColumn<int>("grey");
        QTest::newRow("1 px, white") << 1 << QPoint(10, 10) << false << 255;
        QTest::newRow("3x3 on white: 5 of 9") << 3 << QPoint(10, 10) << false << 142;    // 141.67
        QTest::newRow("3x3 on black: 4 of 9") << 3 << QPoint(11, 10) << false << 113;    // 113.33
        QTest::newRow("5x5 on white: 13 of 25") << 5 << QPoint(10, 10) << false << 133;  // 132.6
        QTest::newRow("3x3 in the corner: 2 of 4") << 3 << QPoint(0, 0) << false << 128; // up
        QTest::newRow("5x5 at the edge: 7 of 15") << 5 << QPoint(63, 20) << false << 119;
        QTest::newRow("7x7 on white: 25 of 49") << 7 << QPoint(10, 10) << false << 130; // 130.1
        QTest::newRow("9x9 on white: 41 of 81") << 9 << QPoint(10, 10) << false << 129; // 129.07
        QTest::newRow("9x9 at 9x") << 9 << QPoint(10, 10) << true << 129;
        QTest::newRow("15x15 on white: 113 of 225") << 15 << QPoint(20, 20) << false << 128;
        QTest::newRow("15x15 on black: 112 of 225") << 15 << QPoint(21, 20) << false << 127;
        // 9 x 9 of the square are on the screen; the 144 padded ones would make it 46.
        QTest::newRow("15x15 at the corner: 41 of 81") << 15 << QPoint(1, 1) << false << 129;
        QTest::newRow("15x15 at 9x") << 15 << QPoint(20, 20) << true << 128;
        QTest::newRow("other sizes are 1") << 4 << QPoint(11, 10) << false << 0;
        QTest::newRow("11 is no size") << 11 << QPoint(11, 10) << false << 0;
    }
    void sampleSize_averagesTheSquareItFrames()
    {
        QFETCH(int, size);
        QFETCH(QPoint, at);
        QFETCH(bool, nineTimes);
        QFETCH(int, grey);
        QImage board(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        Rig rig;
        rig.screen.setDesktop(board);
        if (nineTimes)
            rig.ui.M9->trigger();
        rig.sampler->setSampleSize(size);
        QVERIFY(rig.sampler->sampleAt(at));
        QCOMPARE(rig.sampler->currentColour(), RGB(grey, grey, grey));
        // The frame's corners: square pixel r - k of 2r starts at (r - k) * 125 / 2r, and the
        // last one, r + k, ends a pixel before (r + k + 1) * 125 / 2r (for one pixel, where a
        // 3 x 3 frame would be: off the crosshair). All of it inside the picture.
        const int k = std::max(1, rig.sampler->sampleSize() / 2);
        const int r = Magnifier::radiusFor(nineTimes ? 7 : 21, rig.sampler->sampleSize());
        const int first = (r - k) * Magnifier::Side / (2 * r);
        const int last = (r + k + 1) * Magnifier::Side / (2 * r) - 1;
        QVERIFY(first > 0 && last < Magnifier::Side - 1);
        const QImage zoom = rig.magnifier();
        const bool framed = rig.sampler->sampleSize() > 1;
        QCOMPARE(zoom.pixel(first, first) == qRgb(255, 0, 0), framed);
        QCOMPARE(zoom.pixel(last, last) == qRgb(255, 0, 0), framed);
    }

    void tick_showsSampleInEachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("RGB") << 0 << QStringLiteral("0,128,255");
        QTest::newRow("HTML") << 1 << QStringLiteral("#0080FF");
        QTest::newRow("HSL(Win)") << 2 << QStringLiteral("140,240,120");
        QTest::newRow("HEX") << 3 << QStringLiteral("0xFF8000");
        QTest::newRow("Delphi") << 4 << QStringLiteral("$00FF8000");
        QTest::newRow("HSV/HSB") << 5 << QStringLiteral("210,100%100%");
    }

    void tick_showsSampleInEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        Rig rig;
        rig.ui.combox_rgb->setCurrentIndex(format);
        rig.tickAt(Spot);
        QCOMPARE(rig.ui.lab_rgb->text(), text);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
        QCOMPARE(rig.live, SpotColour);
        QCOMPARE(rig.sampler->currentColour(), RGB(0, 128, 255));
        // One screen read per tick: the colour comes out of the magnifier's square.
        QCOMPARE(rig.screen.squareReads(), 1);
        QCOMPARE(rig.screen.pixelReads(), 0);
        const QImage zoom = rig.magnifier();
        QCOMPARE(zoom.size(), QSize(125, 125));
        QCOMPARE(zoom.pixel(63, 63), SpotColour);
        QCOMPARE(zoom.pixel(62, 10), qRgb(255, 0, 0));
        QCOMPARE(zoom.pixel(10, 62), qRgb(255, 0, 0));
    }

    void htmlOfSmallComponents_hasTwoDigitsEach()
    {
        Rig rig;
        QImage desktop = desktopPicture();
        desktop.setPixel(7, 9, qRgb(10, 11, 12));
        rig.screen.setDesktop(desktop);
        rig.ui.combox_rgb->setCurrentIndex(FormatHTML);
        rig.tickAt({7, 9});
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("#0A0B0C"));
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[7, 9]"));
    }

    // The screen can change under a still pointer; caching must not hide that, nor a
    // picture someone else took from the magnifier.
    void stillPointer_picksUpChangesOnEveryTick()
    {
        Rig rig;
        rig.tickAt(Spot);
        const QImage first = rig.magnifier();

        QImage changed = desktopPicture();
        changed.setPixel(Spot, qRgb(200, 100, 50));
        rig.screen.setDesktop(changed);
        rig.tickAt(Spot);
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("200,100,50"));
        QCOMPARE(rig.live, qRgb(200, 100, 50));
        QCOMPARE(rig.magnifier().pixel(63, 63), qRgb(200, 100, 50));
        QCOMPARE(rig.screen.squareReads(), 2);

        rig.ui.img_zoom->clear();
        rig.tickAt(Spot);
        QCOMPARE(rig.magnifier().pixel(63, 63), qRgb(200, 100, 50));
        QVERIFY(rig.magnifier() != first);
    }

    void zoomOff_blanksAtOnceWhileTextsFollow()
    {
        Rig rig;
        rig.tickAt(Spot);
        QVERIFY(!rig.ui.img_zoom->pixmap().isNull());

        rig.ui.Mnot->trigger();
        QVERIFY(rig.ui.img_zoom->pixmap().isNull());
        QVERIFY(!rig.sampler->zoomOn());
        QCOMPARE(rig.sampler->zoomRadius(), 21);

        rig.tickAt({3, 4});
        QVERIFY(rig.ui.img_zoom->pixmap().isNull());
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[3, 4]"));
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("3,4,7"));
        QCOMPARE(rig.live, qRgb(3, 4, 7));

        // 9x: the pointer's block runs from 63 to 71; at 3x it ends at 65.
        rig.ui.M9->trigger();
        QVERIFY(rig.ui.M9->isChecked());
        QCOMPARE(rig.sampler->zoomRadius(), 7);
        rig.tickAt(Spot);
        QCOMPARE(rig.magnifier().pixel(71, 71), SpotColour);
        QVERIFY(rig.magnifier().pixel(72, 72) != SpotColour);
        rig.ui.Mzoom->trigger();
        QCOMPARE(rig.sampler->zoomRadius(), 21);
        rig.tickAt(Spot);
        QCOMPARE(rig.magnifier().pixel(65, 65), SpotColour);
        QVERIFY(rig.magnifier().pixel(71, 71) != SpotColour);
    }

    void dragMethod_freezesUntilHotkeyMethodReturns()
    {
        Rig rig;
        rig.tickAt(Spot);
        const QImage zoom = rig.magnifier();
        rig.ui.MDrag->trigger();
        QVERIFY(!rig.ui.Mhotkey->isChecked());
        const int reads = rig.screen.pointerReads();

        rig.tickAt({3, 4});
        QCOMPARE(rig.screen.pointerReads(), reads);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("0,128,255"));
        QCOMPARE(GetBValue(rig.sampler->currentColour()), 255);
        QCOMPARE(rig.magnifier(), zoom);

        // The drag's own moves still sample.
        QCOMPARE(rig.sampler->sampleAt({3, 4}), RGB(3, 4, 7));
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[3, 4]"));

        rig.ui.Mhotkey->trigger();
        rig.tickAt({5, 6});
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[5, 6]"));
    }

    void noFormatSelected_keepsValueTextWhileCoordinatesFollow()
    {
        Rig rig;
        rig.ui.combox_rgb->setCurrentIndex(-1);
        rig.tickAt(Spot);
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("R,G,B"));
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
        QCOMPARE(GetGValue(rig.sampler->currentColour()), 128);
    }

    void unreadableScreen_skipsTheTick()
    {
        Rig rig;
        rig.screen.setFailing(true);
        rig.tickAt(Spot);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[X,     Y]"));
        QVERIFY(rig.ui.img_zoom->pixmap().isNull());
        QVERIFY(!rig.sampler->sampleAt(Spot));
        rig.screen.setFailing(false);
        rig.tickAt(Spot);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
    }

    void timer_ticksOncePerFrame_data()
    {
        QTest::addColumn<qreal>("hz");
        QTest::addColumn<int>("interval");
        QTest::newRow("60 Hz") << qreal(60) << 16;
        QTest::newRow("144 Hz") << qreal(144) << 6;
        QTest::newRow("unknown") << qreal(0) << 16;
        QTest::newRow("absurd") << qreal(100000) << 16;
        QTest::newRow("fast but real") << qreal(500) << 4;
    }

    void timer_ticksOncePerFrame()
    {
        QFETCH(qreal, hz);
        QFETCH(int, interval);
        QCOMPARE(Sampler::intervalForRefreshRate(hz), interval);
    }

    void start_ticksByItself()
    {
        Rig rig;
        rig.sampler->start();
        QVERIFY(rig.sampler->tickInterval() >= 4);
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
        rig.screen.setPointer(QPoint(9, 9));
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));

        // The drag method rests the tick; the hot-key method brings it back by itself.
        rig.ui.MDrag->trigger();
        rig.screen.setPointer(QPoint(20, 30));
        QTest::qWait(100);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));
        rig.ui.Mhotkey->trigger();
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[20, 30]"));
    }

    // Event-driven: one sample as soon as start-up is done, then nothing until a change.
    void watcher_samplesOnStartThenOnlyOnChange()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        rig.sampler->setWatcher(&watcher);
        rig.sampler->start();
        QVERIFY(watcher.isActive());
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[512, 384]"));
        QTest::qWait(200);
        QCOMPARE(rig.screen.pointerReads(), 1);

        // A change a frame or more after the last sample is sampled at once.
        rig.screen.setPointer(QPoint(9, 9));
        watcher.pointerMoved();
        QCOMPARE(rig.screen.pointerReads(), 2);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));
        QTest::qWait(200);
        QCOMPARE(rig.screen.pointerReads(), 2);
    }

    // A burst of reports costs a sample now and one more at the end of the frame, which
    // shows where the burst ended; then nothing ticks.
    void watcher_coalescesBurstToOneSamplePerFrame()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        QVERIFY(rig.startWatchedBy(watcher));

        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < 50; ++i) {
            rig.screen.setPointer(QPoint(100 + i, 200));
            watcher.pointerMoved();
            if (i == 0)
                QCOMPARE(rig.screen.pointerReads(), 2);
        }
        // A stall of the test itself may let a frame pass within the burst.
        const int frames = int(burst.elapsed() / rig.sampler->tickInterval());
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[149, 200]"));
        QTest::qWait(200);
        QVERIFY2(rig.screen.pointerReads() >= 3 && rig.screen.pointerReads() <= 3 + frames,
                 qPrintable(QString::number(rig.screen.pointerReads())));
        QCOMPARE(rig.screen.squareReads(), rig.screen.pointerReads());
    }

    // A device that moves once a frame is sampled at each motion, whatever the phase of the
    // sample before it: held to that sample's frame, every motion waited and woke twice.
    void watcher_pacedMotionIsSampledAtOnce()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        QVERIFY(rig.startWatchedBy(watcher));
        watcher.pixelsChanged();
        QCOMPARE(rig.screen.pointerReads(), 2);

        rig.screen.setPointer(QPoint(9, 9));
        QElapsedTimer sinceMotion;
        sinceMotion.start();
        watcher.pointerMoved();
        QCOMPARE(rig.screen.pointerReads(), 3);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));

        // Faster than the display, the motions wait for the frame again (unless a stall of
        // the test itself let most of the frame pass).
        rig.screen.setPointer(QPoint(10, 9));
        watcher.pointerMoved();
        if (sinceMotion.elapsed() < rig.sampler->tickInterval() / 2)
            QCOMPARE(rig.screen.pointerReads(), 3);
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[10, 9]"));
    }

    // On Wayland Qt tells of a motion over our own window before the screen share's cursor
    // shows it: the sample that finds the pointer where it was is no motion's, and the
    // share's report a few milliseconds later shows the new point at once, not a frame on.
    void watcher_motionTheReaderShowsLateIsSampledAtItsReport()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        QVERIFY(rig.startWatchedBy(watcher));
        const QString before = rig.ui.lab_xy->text();
        watcher.pointerMoved();
        QCOMPARE(rig.screen.pointerReads(), 2);
        QCOMPARE(rig.ui.lab_xy->text(), before);

        rig.screen.setPointer(QPoint(9, 9));
        watcher.pointerMoved();
        QCOMPARE(rig.screen.pointerReads(), 3);
        QCOMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));
    }

    // The area is named before it is read, so drawing after the read is reported; only a
    // report of pixels alone lets the reader fetch the last square ahead.
    void watcher_namesAreaBeforeReadAndReadsAheadOnlyForPixels_data()
    {
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<QRect>("area");
        QTest::newRow("magnifier") << true << QRect(512 - 21, 384 - 21, 42, 42);
        QTest::newRow("no magnifier") << false << QRect(512, 384, 1, 1);
    }

    void watcher_namesAreaBeforeReadAndReadsAheadOnlyForPixels()
    {
        QFETCH(bool, zoom);
        QFETCH(QRect, area);
        Rig rig;
        if (!zoom)
            rig.ui.Mnot->trigger();
        FakeScreenWatcher watcher;
        rig.sampler->setWatcher(&watcher);
        rig.sampler->start();
        QTRY_COMPARE(rig.screen.pointerReads(), 1);
        QCOMPARE(watcher.areas().value(0), area);
        QVERIFY(!rig.screen.readAhead());

        QTest::qWait(2 * rig.sampler->tickInterval());
        QImage changed = desktopPicture();
        changed.setPixel(Spot, qRgb(200, 100, 50));
        rig.screen.setDesktop(changed);
        watcher.pixelsChanged();
        QCOMPARE(rig.ui.lab_rgb->text(), QStringLiteral("200,100,50"));
        QVERIFY(rig.screen.readAhead());

        QTest::qWait(2 * rig.sampler->tickInterval());
        watcher.pointerMoved();
        QVERIFY(!rig.screen.readAhead());
        QCOMPARE(rig.screen.pointerReads(), 3);
    }

    // With nothing moving, a new format or zoom still shows within a frame: a sleeping
    // sampler once kept the old text and magnifier until the pointer moved.
    void watcher_formatOrZoomChangeShowsWithoutMotion()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        rig.sampler->setWatcher(&watcher);
        rig.sampler->start();
        QTRY_COMPARE(rig.ui.lab_rgb->text(), QStringLiteral("0,128,255"));
        rig.ui.combox_rgb->setCurrentIndex(FormatHTML);
        QTRY_COMPARE(rig.ui.lab_rgb->text(), QStringLiteral("#0080FF"));
        rig.ui.M9->trigger();
        // 9x: the pointer's block runs from 63 to 71.
        QTRY_COMPARE(rig.magnifier().pixel(71, 71), SpotColour);
    }

    // The drag method silences the watcher; the hot-key method catches up at once.
    void watcher_restsInDragMethod()
    {
        Rig rig;
        FakeScreenWatcher watcher;
        rig.sampler->setWatcher(&watcher);
        rig.sampler->start();
        QTRY_COMPARE(rig.screen.pointerReads(), 1);
        rig.ui.MDrag->trigger();
        QVERIFY(!watcher.isActive());

        rig.screen.setPointer(QPoint(20, 30));
        rig.ui.Mhotkey->trigger();
        QVERIFY(watcher.isActive());
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[20, 30]"));
    }

    // Where the server cannot report changes, the tick goes on every frame as before.
    void watcherWithoutEvents_keepsTheTick()
    {
        Rig rig;
        FakeScreenWatcher watcher(false);
        rig.sampler->setWatcher(&watcher);
        rig.sampler->start();
        QTRY_VERIFY(rig.screen.pointerReads() >= 3);
        rig.screen.setPointer(QPoint(9, 9));
        QTRY_COMPARE(rig.ui.lab_xy->text(), QStringLiteral("[9, 9]"));
    }
};

QTEST_MAIN(tst_Sampler)
#include "tst_Sampler.moc"

#include "FakeGlobalHotkey.h"
#include "FakeScreenReader.h"
#include "app/FormWidgets.h"
#include "capture/ColorListHandlers.h"
#include "capture/HotkeyCapture.h"
#include "capture/Mixer.h"
#include "capture/Swatches.h"
#include "colour/NamedColours.h"
#include "core/PickerState.h"
#include "sampling/Sampler.h"
#include "ui_TFormGetcolor.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QTest>

namespace {

const QColor Red(200, 0, 0), Green(0, 150, 0);

QColor swatchColour(const QLabel *swatch)
{
    const QPixmap picture = swatch->pixmap();
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(10, 10);
}

Qt::CursorShape overrideShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor; // "none" for the comparisons
}

// The main window's controls with the sampler, the capture controller and its owners, and
// the swatches as start-up leaves them and wired as the main window wires them, over a
// desktop whose left half is red and right half green.
struct Fixture
{
    Fixture()
    {
        QImage desktop(200, 100, QImage::Format_RGB32);
        desktop.fill(Red);
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                desktop.setPixelColor(x, y, Green);
        screen.setDesktop(desktop);
        ui.setupUi(&window);
        sampler = std::make_unique<Sampler>(FormWidgets::sampler(ui), screen);
        mixer = std::make_unique<Mixer>(FormWidgets::mixer(ui), &window);
        list = std::make_unique<ColorListHandlers>(FormWidgets::list(ui), state, &window);
        capture = std::make_unique<HotkeyCapture>(FormWidgets::hotkey(ui), hotkey, &window);
        swatches = std::make_unique<Swatches>(FormWidgets::swatches(ui), screen);
        wire();
        swatches->setupSlots();
        ui.MDrag->setChecked(true);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // What the main window connects for the swatches.
    void wire()
    {
        Sampler *s = sampler.get();
        Swatches *w = swatches.get();
        QObject::connect(s, &Sampler::liveSampled, w, &Swatches::showLiveColour);
        QObject::connect(s, &Sampler::dragSampled, w, &Swatches::showDragColour);
        QObject::connect(w, &Swatches::dragMoved, s, &Sampler::sampleDragAt);
        QObject::connect(w, &Swatches::dropped, s, [s] { s->capture(CaptureSource::SwatchDrop); });
        QObject::connect(capture.get(), &HotkeyCapture::methodChanged, s,
                         &Sampler::setHotkeyMethod);
        QObject::connect(capture.get(), &HotkeyCapture::methodChanged, w,
                         [w](bool hotkeyMethod) { w->setDragMethod(!hotkeyMethod); });
        QObject::connect(list.get(), &ColorListHandlers::listCleared, w, &Swatches::clearSwatches);
        QObject::connect(
            s, &Sampler::colourCaptured, w,
            [w](COLORREF c, const QString &, CaptureSource source) { w->showCaptured(c, source); });
        QObject::connect(
            s, &Sampler::colourCaptured, list.get(),
            [l = list.get()](COLORREF c, const QString &text) { l->insertCapture(text, c); });
        QObject::connect(s, &Sampler::colourCaptured, mixer.get(),
                         [m = mixer.get()](COLORREF c) { m->showColour(c); });
    }

    // Through the window as the platform delivers them, so Qt decides which widget gets
    // each event, as it does for a real drag.
    QPoint centreOf(const QWidget *w) const { return w->mapTo(&window, w->rect().center()); }
    void press(const QWidget *swatch, Qt::MouseButton button)
    {
        QTest::mousePress(window.windowHandle(), button, {}, centreOf(swatch));
    }
    void release(const QWidget *over, Qt::MouseButton button)
    {
        QTest::mouseRelease(window.windowHandle(), button, {}, centreOf(over));
    }
    // A move of the held pointer, reported near the window's far corner, away from the
    // swatch; Qt drops a move to where the last one was, so each lands elsewhere.
    void moveTo(QPoint onScreen)
    {
        screen.setPointer(onScreen);
        ++moves;
        QTest::mouseMove(window.windowHandle(),
                         QPoint(window.width() - 2 - moves % 5, window.height() - 2));
    }

    QWidget window;
    Ui::TFormGetcolor ui;
    PickerState state;
    FakeScreenReader screen;
    FakeGlobalHotkey hotkey;
    std::unique_ptr<Sampler> sampler;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<ColorListHandlers> list;
    std::unique_ptr<HotkeyCapture> capture;
    std::unique_ptr<Swatches> swatches;
    bool exposed = false;
    int moves = 0;
};

} // namespace

class tst_Swatches : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void setupSlots_findsTheSwatchesByName();
    void drag_samplesIntoThePressedSwatchAndCommitsTheLastSample();
    void hotKeyMethod_dragChangesNothing();
    void rightClick_commitsWithoutSampling();
    void failedRead_forgetsThatMoveOnly();
    void randomFill_touchesOnlyTheSwatches();
    void liveSwatch_followsCurrentSlotAndRepaintsWhatOthersChanged();
    void clear_emptiesEverySwatch();
    void names_sayEachColourAndWhichSwatchFollowsThePointer();
    void dragMethod_hotKeyPressLeavesEverySwatch();
};

void tst_Swatches::cleanup()
{
    // A failed check must not leave a cross-hair to the next test.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void tst_Swatches::setupSlots_findsTheSwatchesByName()
{
    Fixture f;
    QVERIFY(f.exposed);
    const QList<QLabel *> controls{f.ui.img1, f.ui.img2, f.ui.img3, f.ui.img4, f.ui.img5,
                                   f.ui.img6, f.ui.img7, f.ui.img8, f.ui.img9};
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(f.swatches->slotImage(k), controls.at(k - 1));
        QCOMPARE(controls.at(k - 1)->toolTip(), QStringLiteral("调色盘%1").arg(k));
    }
}

void tst_Swatches::drag_samplesIntoThePressedSwatchAndCommitsTheLastSample()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.press(f.ui.img5, Qt::LeftButton);
    QCOMPARE(f.swatches->dragSlot(), 5);

    f.moveTo({10, 10});
    QCOMPARE(swatchColour(f.ui.img5), Red);
    QCOMPARE(f.ui.lab_xy->text(), QStringLiteral("[10, 10]"));
    QCOMPARE(overrideShape(), Qt::CrossCursor);
    QVERIFY(!f.ui.img_zoom->pixmap().isNull());

    f.moveTo({150, 50});
    QCOMPARE(swatchColour(f.ui.img5), Green);
    QCOMPARE(f.ui.lab_xy->text(), QStringLiteral("[150, 50]"));
    const QString lastText = f.ui.lab_rgb->text();
    QVERIFY(!lastText.isEmpty());

    // Released over another swatch: the release still belongs to swatch 5.
    f.release(f.ui.img7, Qt::LeftButton);
    QCOMPARE(f.state.List.count(), 1);
    QCOMPARE(f.state.List.rowText(0), lastText);
    QCOMPARE(f.state.List.ListColors(1), RGB(0, 150, 0));
    QCOMPARE(f.state.SelectedIndex, 0);
    QCOMPARE(f.swatches->currentSlot(), 1);
    QCOMPARE(f.ui.SB_G->value(), 150);
    QCOMPARE(swatchColour(f.ui.img5), Green);
    QVERIFY(f.ui.img7->pixmap().isNull());
    QVERIFY(f.ui.img_zoom->pixmap().isNull());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // After the release, moves with no button held sample nothing.
    const int reads = f.screen.pointerReads();
    QTest::mouseMove(f.window.windowHandle(), f.centreOf(f.ui.img5));
    QCOMPARE(f.screen.pointerReads(), reads);
}

void tst_Swatches::hotKeyMethod_dragChangesNothing()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.ui.Mhotkey->setChecked(true);
    f.press(f.ui.img5, Qt::LeftButton);
    f.moveTo({10, 10});
    f.release(f.ui.img5, Qt::LeftButton);

    QCOMPARE(f.swatches->dragSlot(), 5); // the press is recorded under either method
    QCOMPARE(f.screen.pointerReads(), 0);
    QVERIFY(f.ui.img5->pixmap().isNull());
    QCOMPARE(f.state.List.count(), 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_Swatches::rightClick_commitsWithoutSampling()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.sampler->ShowSample(QPoint(0, 0), RGB(1, 2, 3));

    // Only the left button samples moves; any release commits, and takes no sample.
    f.press(f.ui.img2, Qt::RightButton);
    f.moveTo({10, 10});
    f.release(f.ui.img2, Qt::RightButton);

    QCOMPARE(f.swatches->dragSlot(), 2);
    QCOMPARE(f.screen.pointerReads(), 0);
    QCOMPARE(f.state.List.count(), 1);
    QCOMPARE(f.state.List.rowText(0), QStringLiteral("1,2,3"));
    QCOMPARE(f.state.List.ListColors(1), RGB(1, 2, 3));
}

void tst_Swatches::failedRead_forgetsThatMoveOnly()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.press(f.ui.img3, Qt::LeftButton);
    f.screen.setFailing(true);
    f.moveTo({10, 10});
    QVERIFY(f.ui.img3->pixmap().isNull());
    f.screen.setFailing(false);
    f.moveTo({150, 10});
    QCOMPARE(swatchColour(f.ui.img3), Green);
    f.release(f.ui.img3, Qt::LeftButton);
    QCOMPARE(f.state.List.ListColors(1), RGB(0, 150, 0));
}

void tst_Swatches::randomFill_touchesOnlyTheSwatches()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.sampler->ShowSample(QPoint(0, 0), RGB(9, 8, 7));
    const int currentSlot = f.swatches->currentSlot();
    const int dragSlot = f.swatches->dragSlot();
    f.ui.SB_R->setValue(9);

    int highest = 0;
    for (int run = 0; run < 40; ++run) {
        f.ui.N3->trigger();
        for (int k = 1; k <= 9; ++k) {
            const QImage picture = f.swatches->slotImage(k)->pixmap().toImage();
            QCOMPARE(picture.size(), QSize(20, 20));
            const QColor c = picture.pixelColor(19, 19);
            QVERIFY2(c.red() < 255 && c.green() < 255 && c.blue() < 255, qPrintable(c.name()));
            highest = std::max({highest, c.red(), c.green(), c.blue()});
        }
        QTest::qWait(2); // the generator is seeded from the clock at every use
    }
    QVERIFY2(highest >= 240, "the whole range 0..254 is drawn");

    QCOMPARE(f.state.List.count(), 0);
    QCOMPARE(f.sampler->currentColour(), RGB(9, 8, 7));
    QCOMPARE(f.swatches->currentSlot(), currentSlot);
    QCOMPARE(f.swatches->dragSlot(), dragSlot);
    QCOMPARE(f.ui.lab_rgb->text(), QStringLiteral("9,8,7"));
    QCOMPARE(f.ui.SB_R->value(), 9);
    QCOMPARE(f.screen.pointerReads(), 0);
}

void tst_Swatches::liveSwatch_followsCurrentSlotAndRepaintsWhatOthersChanged()
{
    Fixture f;
    f.capture->setHotkeyMethod(true);
    f.screen.setPointer(QPoint(10, 10));
    f.sampler->TimeGetcolorTimer();
    QCOMPARE(swatchColour(f.ui.img1), Red);

    // Caching a still colour must not keep a picture someone else put into the swatch.
    QPixmap other(20, 20);
    other.fill(Qt::blue);
    f.ui.img1->setPixmap(other);
    f.sampler->TimeGetcolorTimer();
    QCOMPARE(swatchColour(f.ui.img1), Red);

    f.swatches->showCaptured(RGB(200, 0, 0), CaptureSource::HotKey); // moves on to slot 2
    f.screen.setPointer(QPoint(150, 10));
    f.sampler->TimeGetcolorTimer();
    QCOMPARE(swatchColour(f.ui.img1), Red);
    QCOMPARE(swatchColour(f.ui.img2), Green);
}

// With the drag method no swatch follows the pointer: a press of the hot key commits the last
// drag's colour and moves the slot on, and the random colours or a drag's stay where they are.
void tst_Swatches::dragMethod_hotKeyPressLeavesEverySwatch()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.ui.N3->trigger();
    f.press(f.ui.img5, Qt::LeftButton);
    f.moveTo(QPoint(10, 10));
    f.release(f.ui.img5, Qt::LeftButton);
    QCOMPARE(swatchColour(f.ui.img5), Red);
    QVector<QColor> before;
    for (int k = 1; k <= 9; ++k)
        before.append(swatchColour(f.swatches->slotImage(k)));

    f.sampler->capture(CaptureSource::HotKey);
    QCOMPARE(f.state.List.count(), 2);
    QCOMPARE(f.swatches->currentSlot(), 2);
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(swatchColour(f.swatches->slotImage(k)), before.at(k - 1));
}

void tst_Swatches::clear_emptiesEverySwatch()
{
    Fixture f;
    // What the window shows: the pixels of its backing store, painted only where it changed.
    const auto shown = [&f](const QWidget *swatch) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QPaintDevice *device = f.window.backingStore()->paintDevice();
        const QPoint centre = swatch->mapTo(&f.window, swatch->rect().center());
        return device->devType() == QInternal::Image
                   ? static_cast<QImage *>(device)->pixelColor(centre)
                   : QColor();
    };
    const QColor beneath = shown(f.ui.img9);
    QVERIFY(beneath.isValid());
    f.ui.N3->trigger();
    QVERIFY(!f.ui.img9->pixmap().isNull());
    QCOMPARE(shown(f.ui.img9), swatchColour(f.ui.img9));
    f.ui.Mclear->trigger();
    for (int k = 1; k <= 9; ++k)
        QVERIFY(f.swatches->slotImage(k)->pixmap().isNull());
    // The picture beneath again, not the last colour left on the screen.
    QCOMPARE(shown(f.ui.img9), beneath);
}

// For those who cannot see them, each swatch says what it keeps; the one that follows the
// pointer says so, rather than a new colour with every sample.
void tst_Swatches::names_sayEachColourAndWhichSwatchFollowsThePointer()
{
    Fixture f;
    const auto names = [&f] {
        QStringList all;
        for (int k = 1; k <= 3; ++k)
            all << f.swatches->slotImage(k)->accessibleName();
        return all;
    };
    f.capture->setHotkeyMethod(true);
    f.screen.setPointer(QPoint(10, 10));
    f.sampler->TimeGetcolorTimer();
    QCOMPARE(names(), (QStringList{"调色盘1：跟随指针", "调色盘2：空", "调色盘3：空"}));

    f.sampler->capture(CaptureSource::HotKey);
    const QString red = SpokenColour(RGB(200, 0, 0));
    QCOMPARE(names(), (QStringList{"调色盘1：" + red, "调色盘2：跟随指针", "调色盘3：空"}));
    f.screen.setPointer(QPoint(150, 10));
    f.sampler->TimeGetcolorTimer();
    QCOMPARE(names().at(1), QStringLiteral("调色盘2：跟随指针"));

    f.capture->setHotkeyMethod(false); // no swatch follows the pointer in the drag method
    QCOMPARE(names().at(1), "调色盘2：" + SpokenColour(RGB(0, 150, 0)));
    f.ui.Mclear->trigger();
    QCOMPARE(names(), (QStringList{"调色盘1：空", "调色盘2：空", "调色盘3：空"}));
}

QTEST_MAIN(tst_Swatches)
#include "tst_Swatches.moc"

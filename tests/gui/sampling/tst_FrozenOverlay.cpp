// The pick over a frozen screen, offscreen: the overlay maps the pointer to the picture's
// device pixels (run also with QT_SCALE_FACTOR=2), draws the main window's magnifier and
// value text beside it, picks on a left click or the hot key and cancels on Escape or a
// right click, capturing nothing then.
#include "sampling/ExColor.h"
#include "sampling/FrozenOverlay.h"
#include "sampling/FrozenPicker.h"
#include "sampling/Magnifier.h"

#include "platform/FrozenScreenReader.h"
#include "platform/ScreenSnapshot.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

QRgb colourAt(int x, int y)
{
    return qRgb(x % 256, y % 256, 99);
}

// Answers each take with the picture it was given, or with a failure.
class StillSnapshot : public ScreenSnapshot
{
public:
    FrozenDesktop desktop;
    QString failure;
    void take() override
    {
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
    void hotkey_picksLikeAClick();
    void escapeOrRightClick_cancelsAndPicksNothing_data();
    void escapeOrRightClick_cancelsAndPicksNothing();
    void failedSnapshot_showsNothing();

private:
    FrozenOverlay *showOverlay();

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
    m_snapshot->desktop = {picture, {{screen->name(), QRect(QPoint(0, 0), device)}}};
    m_reader = std::make_unique<FrozenScreenReader>();
    m_picker = std::make_unique<FrozenPicker>(*m_snapshot, *m_reader);
    FrozenLook look;
    look.format = FormatHTML;
    look.hotkey = QKeySequence(QStringLiteral("Alt+C"));
    m_picker->setLook(look);
}

void tst_FrozenOverlay::cleanup()
{
    m_picker.reset();
    m_reader.reset();
    m_snapshot.reset();
}

FrozenOverlay *tst_FrozenOverlay::showOverlay()
{
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    if (!shown.wait(5000) || m_picker->overlays().size() != 1)
        return nullptr;
    FrozenOverlay *overlay = m_picker->overlays().first();
    return QTest::qWaitForWindowExposed(overlay) ? overlay : nullptr;
}

void tst_FrozenOverlay::move_showsTheDevicePixelBesideThePointer()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QVERIFY(m_reader->isFrozen());
    const QPoint local(101, 57);
    QTest::mouseMove(overlay, local);
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    const QPoint device = (QPointF(local) * m_ratio).toPoint();
    QCOMPARE(*overlay->pointer(), device);
    QCOMPARE(m_reader->pointerPosition(), std::optional<QPoint>(device));
    QCOMPARE(overlay->coordinateText(), QStringLiteral("[%1, %2]").arg(device.x()).arg(device.y()));
    const QRgb p = colourAt(device.x(), device.y());
    QCOMPARE(overlay->valueText(), ColorToValueText(RGB(qRed(p), qGreen(p), qBlue(p)), FormatHTML));
    QCOMPARE(overlay->magnifierImage(), Magnifier::render(m_reader->square(device, 21)));
    // Beside the pointer, not under it: the picked pixel stays visible.
    QVERIFY(!overlay->loupeRect().contains(local));
    QVERIFY(overlay->rect().contains(overlay->loupeRect()));

    // Near the bottom-right corner the loupe goes to the other side, still on the screen.
    const QPoint corner(overlay->width() - 3, overlay->height() - 3);
    QTest::mouseMove(overlay, corner);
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
    connect(m_picker.get(), &FrozenPicker::picked, this,
            [&] { frozenWhenPicked = m_reader->isFrozen(); });
    const QPoint local(33, 44);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, local);
    QCOMPARE(picked.size(), 1);
    const QPoint device = (QPointF(local) * m_ratio).toPoint();
    QCOMPARE(picked.at(0).at(0).toPoint(), device);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(device.x(), device.y()));
    QVERIFY(frozenWhenPicked); // receivers read the same picture
    QCOMPARE(cancelled.size(), 0);
    QVERIFY(!m_picker->isActive());
    QVERIFY(!m_reader->isFrozen());
    QVERIFY(m_picker->overlays().isEmpty());
}

void tst_FrozenOverlay::hotkey_picksLikeAClick()
{
    FrozenOverlay *overlay = showOverlay();
    QVERIFY(overlay);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QTest::keyClick(overlay, Qt::Key_C); // without Alt it is no hot key
    QCOMPARE(picked.size(), 0);
    QTest::mouseMove(overlay, QPoint(70, 80));
    QVERIFY(QTest::qWaitFor([&] { return overlay->pointer().has_value(); }));
    QTest::keyClick(overlay, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).toPoint(), (QPointF(70, 80) * m_ratio).toPoint());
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
    QCOMPARE(m_reader->pointerPosition(), std::nullopt);
    // A second pick starts afresh.
    QVERIFY(showOverlay());
}

void tst_FrozenOverlay::failedSnapshot_showsNothing()
{
    m_snapshot->failure = QStringLiteral("the screenshot was refused at the desktop");
    QSignalSpy failed(m_picker.get(), &FrozenPicker::failed);
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(), m_snapshot->failure);
    QCOMPARE(shown.size(), 0);
    QVERIFY(!m_picker->isActive());
    QVERIFY(!m_reader->isFrozen());
}

QTEST_MAIN(tst_FrozenOverlay)
#include "tst_FrozenOverlay.moc"

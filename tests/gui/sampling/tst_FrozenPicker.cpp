// A pick over two screens (the offscreen platform with two, see tests/CMakeLists.txt): the
// pick has one point, where the pointer last was, whichever screen's overlay the desktop
// gives the keys to; Enter always ends the pick. A picture that resampled a screen is read
// at the screen's own pixels and said once.
#include "sampling/FrozenPicker.h"

#include "platform/FrozenScreenReader.h"
#include "platform/ScreenSnapshot.h"

#include <QCursor>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

QRgb colourAt(int x, int y)
{
    return qRgb(x % 256, y % 256, x / 256 * 40);
}

class StillSnapshot : public ScreenSnapshot
{
public:
    FrozenDesktop desktop;
    // The answers to the next takes, first first: a picture, or none for a failure; then
    // the desktop again.
    QList<std::optional<FrozenDesktop>> next;
    void take() override
    {
        const std::optional<FrozenDesktop> answer = next.isEmpty() ? desktop : next.takeFirst();
        const auto tell = [this, answer] {
            if (answer)
                emit taken(*answer);
            else
                emit failed(QStringLiteral("no second picture"));
        };
        QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
    }
};

} // namespace

class tst_FrozenPicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resampledScreen_picksTheNearestOfItsOwnPixels();
    void pictureWithTheCursor_readsASecondOneNearWhereItRested_data();
    void pictureWithTheCursor_readsASecondOneNearWhereItRested();
    void keys_aimFromThePointersScreen_whicheverHasThem();
    void enterWithoutAPoint_endsThePickSayingSo();

private:
    void startOver(const QHash<QString, QSize> &resampled);
    FrozenOverlay *overlayOn(const QString &screen) const;
    void moveOver(FrozenOverlay *overlay, QPointF local);

    std::unique_ptr<StillSnapshot> m_snapshot;
    std::unique_ptr<FrozenScreenReader> m_reader;
    std::unique_ptr<FrozenPicker> m_picker;
};

void tst_FrozenPicker::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    // Off both screens: no overlay sees the pointer until a test moves it there.
    QCursor::setPos(-100, -100);
}

void tst_FrozenPicker::init()
{
    if (QTest::currentTestFunction() == QByteArray("resampledScreen_picksTheNearestOfItsOwnPixels"))
        return; // it takes a picture of its own
    startOver({});
}

void tst_FrozenPicker::startOver(const QHash<QString, QSize> &resampled)
{
    QRect layout;
    for (QScreen *screen : QGuiApplication::screens())
        layout |= screen->geometry();
    QImage picture(layout.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colourAt(x, y));
    m_picker.reset();
    m_snapshot = std::make_unique<StillSnapshot>();
    m_snapshot->desktop.image = picture;
    for (QScreen *screen : QGuiApplication::screens())
        m_snapshot->desktop.areas.insert(screen->name(), screen->geometry());
    // A screen resampled by half as much again, as xdg-desktop-portal-wlr shows one of scale
    // 1 beside one of 1.5: its area right of the others, and the picture grown for it.
    for (auto own = resampled.cbegin(); own != resampled.cend(); ++own) {
        const QRect area(QPoint(picture.width(), 0), *own * 3 / 2);
        m_snapshot->desktop.areas.insert(own.key(), area);
        m_snapshot->desktop.deviceSizes.insert(own.key(), *own);
        QImage wider(area.right() + 1, std::max(picture.height(), area.height()),
                     QImage::Format_RGB32);
        for (int y = 0; y < wider.height(); ++y)
            for (int x = 0; x < wider.width(); ++x)
                wider.setPixel(x, y, colourAt(x, y));
        m_snapshot->desktop.image = wider;
    }
    m_reader = std::make_unique<FrozenScreenReader>();
    m_picker = std::make_unique<FrozenPicker>(*m_snapshot, *m_reader);
    if (!resampled.isEmpty())
        return;
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    QVERIFY(shown.wait(5000));
    QCOMPARE(m_picker->overlays().size(), 2);
    for (FrozenOverlay *overlay : m_picker->overlays())
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
}

void tst_FrozenPicker::cleanup()
{
    m_picker.reset();
    m_reader.reset();
    m_snapshot.reset();
}

FrozenOverlay *tst_FrozenPicker::overlayOn(const QString &screen) const
{
    for (FrozenOverlay *overlay : m_picker->overlays()) {
        if (overlay->screen()->name() == screen)
            return overlay;
    }
    return nullptr;
}

void tst_FrozenPicker::moveOver(FrozenOverlay *overlay, QPointF local)
{
    static int timestamp = 1000000;
    QWindow *window = overlay->windowHandle();
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, {}, timestamp += 500);
}

// GNOME gives the keys to one overlay while the pointer is over another: the keys aim from
// the pointer's pixel, on its screen, and take it there.
void tst_FrozenPicker::keys_aimFromThePointersScreen_whicheverHasThem()
{
    FrozenOverlay *left = overlayOn(QStringLiteral("left"));
    FrozenOverlay *right = overlayOn(QStringLiteral("right"));
    QVERIFY(left && right);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    moveOver(left, QPointF(30.5, 40.5));
    moveOver(right, QPointF(100.5, 50.25));
    const QPoint pointed(640 + 100, 50);
    QCOMPARE(right->pointer(), std::optional<QPoint>(pointed));
    QCOMPARE(left->pointer(), std::nullopt); // one loupe, on the pointer's screen

    for (FrozenOverlay *keys : {left, right}) {
        QTest::keyClick(keys, Qt::Key_Right);
        QTest::keyClick(keys, Qt::Key_Down, Qt::ShiftModifier);
    }
    const QPoint aimed = pointed + QPoint(2, 20);
    QCOMPARE(right->pointer(), std::optional<QPoint>(aimed));
    QCOMPARE(left->pointer(), std::nullopt);
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).toPoint(), aimed);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(aimed.x(), aimed.y()));
}

// Enter on a screen the pointer never reached: the pick ends, saying why, and never waits
// for a key that cannot come.
void tst_FrozenPicker::enterWithoutAPoint_endsThePickSayingSo()
{
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QSignalSpy failed(m_picker.get(), &FrozenPicker::failed);
    QTest::keyClick(overlayOn(QStringLiteral("right")), Qt::Key_Return);
    QCOMPARE(picked.size(), 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.at(0).at(0).toString().contains(u"no pixel"),
             qPrintable(failed.at(0).at(0).toString()));
    QVERIFY(!m_picker->isActive());
    QVERIFY(!m_reader->isFrozen());
}

// The pointer finds its pixel on the screen's own grid; the value is the picture's pixel
// whose middle is nearest that pixel's, the least blended; an arrow moves one of the screen's
// pixels. The hint says once that the values there may be blends.
void tst_FrozenPicker::resampledScreen_picksTheNearestOfItsOwnPixels()
{
    startOver({{QStringLiteral("right"), QSize(800, 600)}});
    QSignalSpy notice(m_picker.get(), &FrozenPicker::notice);
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    m_picker->start();
    QVERIFY(shown.wait(5000));
    QCOMPARE(notice.size(), 1);
    QVERIFY2(notice.at(0).at(0).toString().contains(u"right"),
             qPrintable(notice.at(0).at(0).toString()));
    FrozenOverlay *right = overlayOn(QStringLiteral("right"));
    QVERIFY(right && QTest::qWaitForWindowExposed(right));
    const QPoint origin = right->area().topLeft();

    // Own pixel (100, 50), whose middle (100.5, 50.5) lies in picture pixel (150, 75).
    moveOver(right, QPointF(100.75, 50.25));
    QCOMPARE(right->pointer(), std::optional<QPoint>(origin + QPoint(150, 75)));
    // Own pixel (101, 50): picture pixel (152, 75), skipping 151, a blend of both.
    QTest::keyClick(right, Qt::Key_Right);
    QCOMPARE(right->pointer(), std::optional<QPoint>(origin + QPoint(152, 75)));
    QTest::keyClick(right, Qt::Key_Return);
    QCOMPARE(picked.size(), 1);
    const QPoint at = origin + QPoint(152, 75);
    QCOMPARE(picked.at(0).at(0).toPoint(), at);
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), colourAt(at.x(), at.y()));

    // A second pick says nothing more.
    m_picker->start();
    QVERIFY(shown.wait(5000));
    QCOMPARE(notice.size(), 1);
}

// KWin's picture holds the cursor where the pointer rested: a pick near there takes a second
// picture, through overlays that show nothing and hide the cursor, and reads it; one away
// from it takes none. Without a second picture the pick says the value may be the cursor's.
void tst_FrozenPicker::pictureWithTheCursor_readsASecondOneNearWhereItRested_data()
{
    QTest::addColumn<QPointF>("pickAt");
    QTest::addColumn<bool>("secondComes");
    QTest::addColumn<int>("takes");
    QTest::addColumn<bool>("saysCursor");
    QTest::newRow("where it rested") << QPointF(100.5, 100.5) << true << 2 << false;
    QTest::newRow("near it") << QPointF(110.5, 100.5) << true << 2 << false;
    QTest::newRow("near it, no second picture") << QPointF(110.5, 100.5) << false << 2 << true;
    QTest::newRow("away from it") << QPointF(300.5, 100.5) << true << 1 << false;
}

void tst_FrozenPicker::pictureWithTheCursor_readsASecondOneNearWhereItRested()
{
    QFETCH(QPointF, pickAt);
    QFETCH(bool, secondComes);
    QFETCH(int, takes);
    QFETCH(bool, saysCursor);
    m_picker->cancel();
    m_snapshot->desktop.showsCursor = true;
    FrozenDesktop second = m_snapshot->desktop;
    second.image.fill(qRgb(1, 2, 3)); // the screen, the cursor hidden
    m_snapshot->next = {std::nullopt, std::nullopt};
    m_snapshot->next[0] = m_snapshot->desktop;
    if (secondComes)
        m_snapshot->next[1] = second;
    QSignalSpy notice(m_picker.get(), &FrozenPicker::notice);
    QSignalSpy picked(m_picker.get(), &FrozenPicker::picked);
    QSignalSpy shown(m_picker.get(), &FrozenPicker::shown);
    m_picker->start();
    QVERIFY(shown.wait(5000));
    FrozenOverlay *left = overlayOn(QStringLiteral("left"));
    QVERIFY(left && QTest::qWaitForWindowExposed(left));
    moveOver(left, QPointF(100.5, 100.5)); // where it rested
    moveOver(left, pickAt);
    QTest::keyClick(left, Qt::Key_Return);
    QVERIFY(picked.size() == 1 || picked.wait(5000));
    QCOMPARE(m_snapshot->next.size(), 2 - takes);
    const QPoint at(int(pickAt.x()), int(pickAt.y()));
    const QRgb screens = takes == 2 && secondComes ? qRgb(1, 2, 3) : colourAt(at.x(), at.y());
    QCOMPARE(picked.at(0).at(1).value<QRgb>(), screens);
    QCOMPARE(m_reader->isFrozen(), false);
    QCOMPARE(notice.size(), saysCursor ? 1 : 0);
    if (saysCursor)
        QVERIFY2(notice.at(0).at(0).toString().contains(u"pointer"),
                 qPrintable(notice.at(0).at(0).toString()));
}

QTEST_MAIN(tst_FrozenPicker)
#include "tst_FrozenPicker.moc"

// The desktop made of pictures taken screen by screen: each screen's pixels as they are, the
// screens placed where the largest scale puts them, none over another.
#include "platform/ScreenSnapshot.h"

#include <QTest>

namespace {

// A picture whose every pixel tells its screen and place.
QImage pictureOf(int screen, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, screen));
    return image;
}

} // namespace

class tst_ScreenSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void desktopOfScreens_keepsEachScreensPixels_data();
    void desktopOfScreens_keepsEachScreensPixels();
};

// Each row: two screens' logical places and device sizes, and where the second one's pixels
// go in the picture.
void tst_ScreenSnapshot::desktopOfScreens_keepsEachScreensPixels_data()
{
    QTest::addColumn<QRect>("firstLogical");
    QTest::addColumn<QSize>("firstDevice");
    QTest::addColumn<QRect>("secondLogical");
    QTest::addColumn<QSize>("secondDevice");
    QTest::addColumn<QPoint>("secondOrigin");
    const QSize hd(1280, 720);
    QTest::newRow("1, then 1.5") << QRect(0, 0, 1280, 720) << hd << QRect(1280, 0, 853, 480) << hd
                                 << QPoint(1920, 0);
    // 853 logical pixels at 1.5 hold 1280 device ones: the next screen starts after them.
    QTest::newRow("1.5, then 1") << QRect(0, 0, 853, 480) << hd << QRect(853, 0, 1280, 720) << hd
                                 << QPoint(1280, 0);
    QTest::newRow("2, then 1") << QRect(0, 0, 640, 360) << hd << QRect(640, 0, 1280, 720) << hd
                               << QPoint(1280, 0);
    QTest::newRow("left of the origin")
        << QRect(0, 0, 1280, 720) << hd << QRect(-640, 100, 640, 360) << hd << QPoint(0, 200);
}

void tst_ScreenSnapshot::desktopOfScreens_keepsEachScreensPixels()
{
    QFETCH(QRect, firstLogical);
    QFETCH(QSize, firstDevice);
    QFETCH(QRect, secondLogical);
    QFETCH(QSize, secondDevice);
    QFETCH(QPoint, secondOrigin);
    const FrozenDesktop desktop =
        desktopOfScreens({{QStringLiteral("A"), firstLogical, pictureOf(1, firstDevice)},
                          {QStringLiteral("B"), secondLogical, pictureOf(2, secondDevice)}});
    const QRect a = desktop.areas.value(QStringLiteral("A"));
    const QRect b = desktop.areas.value(QStringLiteral("B"));
    QCOMPARE(a.size(), firstDevice);
    QCOMPARE(b, QRect(secondOrigin, secondDevice));
    QVERIFY(!a.intersects(b));
    QVERIFY(desktop.image.rect().contains(a) && desktop.image.rect().contains(b));
    for (const QPoint at : {QPoint(0, 0), QPoint(5, 7), QPoint(1279, 719)}) {
        QCOMPARE(desktop.image.pixel(a.topLeft() + at), pictureOf(1, firstDevice).pixel(at));
        QCOMPARE(desktop.image.pixel(b.topLeft() + at), pictureOf(2, secondDevice).pixel(at));
    }
}

QTEST_MAIN(tst_ScreenSnapshot)
#include "tst_ScreenSnapshot.moc"

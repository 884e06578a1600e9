// The pixel under a pointer at a fractional logical position, on outputs of any scale and
// place, and the exact scale of an output from its two sizes.
#include "core/OutputPixels.h"

#include <QTest>

class tst_OutputPixels : public QObject
{
    Q_OBJECT
private slots:
    void devicePixelUnder_floorsTheDevicePosition_data();
    void devicePixelUnder_floorsTheDevicePosition();
    void logicalCentreOf_mapsBackToThePixel_data();
    void logicalCentreOf_mapsBackToThePixel();
    void outputScale_findsTheCompositorsScale_data();
    void outputScale_findsTheCompositorsScale();
    void correspondingPixel_takesTheNearestMiddle_data();
    void correspondingPixel_takesTheNearestMiddle();
    void mayShowCursor_coversTheLargestCursorOnEverySide_data();
    void mayShowCursor_coversTheLargestCursorOnEverySide();
};

void tst_OutputPixels::devicePixelUnder_floorsTheDevicePosition_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("device");
    QTest::addColumn<QPoint>("pixel");
    const QRect hd(0, 0, 1280, 720);
    // Rounding took 512.75 to 513: the pointer is still on 512.
    QTest::newRow("1, x.25") << QPointF(512.25, 300.25) << QPointF() << 1.0 << hd
                             << QPoint(512, 300);
    QTest::newRow("1, x.5") << QPointF(512.5, 300.5) << QPointF() << 1.0 << hd << QPoint(512, 300);
    QTest::newRow("1, x.75") << QPointF(512.75, 300.75) << QPointF() << 1.0 << hd
                             << QPoint(512, 300);
    QTest::newRow("1, whole") << QPointF(513, 301) << QPointF() << 1.0 << hd << QPoint(513, 301);
    // At 2 the odd pixels are the right and lower halves of a logical pixel.
    QTest::newRow("2, x.25") << QPointF(256.25, 150.25) << QPointF() << 2.0 << hd
                             << QPoint(512, 300);
    QTest::newRow("2, x.5") << QPointF(256.5, 150.5) << QPointF() << 2.0 << hd << QPoint(513, 301);
    QTest::newRow("2, x.75") << QPointF(256.75, 150.75) << QPointF() << 2.0 << hd
                             << QPoint(513, 301);
    QTest::newRow("1.5, x.25") << QPointF(512.25, 300.25) << QPointF() << 1.5 << hd
                               << QPoint(768, 450);
    QTest::newRow("1.5, x.75") << QPointF(512.75, 300.75) << QPointF() << 1.5 << hd
                               << QPoint(769, 451);
    QTest::newRow("1.25, x.5") << QPointF(511.5, 300.5) << QPointF() << 1.25 << hd
                               << QPoint(639, 375);
    // 853 logical pixels of 1.5 end half-way into device pixel 1279.
    QTest::newRow("1.5, last logical pixel")
        << QPointF(852.75, 479.75) << QPointF() << 1.5 << hd << QPoint(1279, 719);
    QTest::newRow("1.5, right and bottom edges")
        << QPointF(853.33, 480) << QPointF() << 1.5 << hd << QPoint(1279, 719);
    QTest::newRow("past the edges")
        << QPointF(2000, 900) << QPointF() << 1.0 << hd << QPoint(1279, 719);
    QTest::newRow("before the edges")
        << QPointF(-0.25, -3) << QPointF() << 1.0 << hd << QPoint(0, 0);
    // A second output left of and above the first, its pixels placed first in the picture.
    const QRect left(0, 0, 1280, 720);
    QTest::newRow("negative origin, its last pixel")
        << QPointF(-0.25, -0.25) << QPointF(-853, -480) << 1.5 << left << QPoint(1279, 719);
    QTest::newRow("negative origin, its first pixel")
        << QPointF(-852.9, -479.9) << QPointF(-853, -480) << 1.5 << left << QPoint(0, 0);
    QTest::newRow("negative origin, x.5 at 2")
        << QPointF(-100.5, -0.5) << QPointF(-640, -360) << 2.0 << left << QPoint(1079, 719);
    // An output right of another, its pixels after the other's.
    QTest::newRow("second output") << QPointF(1280.75, 10.5) << QPointF(1280, 0) << 1.5
                                   << QRect(1280, 0, 1920, 1080) << QPoint(1281, 15);
}

void tst_OutputPixels::devicePixelUnder_floorsTheDevicePosition()
{
    QFETCH(QPointF, position);
    QFETCH(QPointF, origin);
    QFETCH(qreal, scale);
    QFETCH(QRect, device);
    QFETCH(QPoint, pixel);
    QCOMPARE(devicePixelUnder(position, {origin, scale, device}), pixel);
}

void tst_OutputPixels::logicalCentreOf_mapsBackToThePixel_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("origin");
    QTest::newRow("1") << 1.0 << QPointF();
    QTest::newRow("1.25") << 1.25 << QPointF(-1024, 0);
    QTest::newRow("1.5") << 1.5 << QPointF(853, -480);
    QTest::newRow("2") << 2.0 << QPointF();
}

void tst_OutputPixels::logicalCentreOf_mapsBackToThePixel()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, origin);
    const OutputPixels output{origin, scale, QRect(100, 50, 1280, 720)};
    for (const QPoint pixel :
         {QPoint(100, 50), QPoint(101, 51), QPoint(777, 333), QPoint(1379, 769)})
        QCOMPARE(devicePixelUnder(logicalCentreOf(pixel, output), output), pixel);
}

void tst_OutputPixels::outputScale_findsTheCompositorsScale_data()
{
    QTest::addColumn<QSize>("device");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << QSize(1280, 720) << QSize(1280, 720) << 1.0;
    QTest::newRow("2") << QSize(2560, 1440) << QSize(1280, 720) << 2.0;
    QTest::newRow("1.25") << QSize(1280, 720) << QSize(1024, 576) << 1.25;
    // 1280 / 853 is 1.5006: off by half a pixel at the right edge.
    QTest::newRow("1.5, width cut") << QSize(1280, 720) << QSize(853, 480) << 1.5;
    QTest::newRow("1.75, both cut") << QSize(1920, 1080) << QSize(1097, 617) << 1.75;
    QTest::newRow("1.5, rounded") << QSize(1366, 768) << QSize(911, 512) << 1.5;
    QTest::newRow("no multiple of 1/120 fits")
        << QSize(1000, 1000) << QSize(999, 1) << 1000.0 / 999;
    QTest::newRow("empty") << QSize() << QSize(1280, 720) << 1.0;
}

void tst_OutputPixels::outputScale_findsTheCompositorsScale()
{
    QFETCH(QSize, device);
    QFETCH(QSize, logical);
    QFETCH(qreal, scale);
    QCOMPARE(outputScale(device, logical), scale);
}

// A screen of 1280 pixels that a picture shows as 1920 (its portal's scale 1.5 over the
// screen's 1), and back.
void tst_OutputPixels::correspondingPixel_takesTheNearestMiddle_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QPoint>("pixel");
    const QSize screen(1280, 720), picture(1920, 1080);
    // Pixel 1's middle, 1.5, lies at 2.25 of the picture: in picture pixel 2.
    QTest::newRow("first") << QPoint(0, 0) << screen << picture << QPoint(0, 0);
    QTest::newRow("second") << QPoint(1, 1) << screen << picture << QPoint(2, 2);
    QTest::newRow("third") << QPoint(2, 2) << screen << picture << QPoint(3, 3);
    QTest::newRow("last") << QPoint(1279, 719) << screen << picture << QPoint(1919, 1079);
    QTest::newRow("back, second") << QPoint(2, 2) << picture << screen << QPoint(1, 1);
    QTest::newRow("back, between") << QPoint(1, 1) << picture << screen << QPoint(1, 1);
    QTest::newRow("back, last") << QPoint(1919, 1079) << picture << screen << QPoint(1279, 719);
    QTest::newRow("same size") << QPoint(77, 55) << screen << screen << QPoint(77, 55);
    QTest::newRow("outside, kept inside")
        << QPoint(2000, -4) << screen << picture << QPoint(1919, 0);
}

void tst_OutputPixels::correspondingPixel_takesTheNearestMiddle()
{
    QFETCH(QPoint, at);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(QPoint, pixel);
    QCOMPARE(correspondingPixel(at, from, to), pixel);
}

void tst_OutputPixels::mayShowCursor_coversTheLargestCursorOnEverySide_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("may");
    // The pointer rested at (500, 300).
    QTest::newRow("under it") << QPoint(500, 300) << 1.0 << true;
    QTest::newRow("48 right") << QPoint(548, 300) << 1.0 << true;
    QTest::newRow("49 right") << QPoint(549, 300) << 1.0 << false;
    QTest::newRow("48 up and left") << QPoint(452, 252) << 1.0 << true;
    QTest::newRow("49 down") << QPoint(500, 349) << 1.0 << false;
    QTest::newRow("72 right at 1.5") << QPoint(572, 300) << 1.5 << true;
    QTest::newRow("73 right at 1.5") << QPoint(573, 300) << 1.5 << false;
    QTest::newRow("96 down at 2") << QPoint(500, 396) << 2.0 << true;
}

void tst_OutputPixels::mayShowCursor_coversTheLargestCursorOnEverySide()
{
    QFETCH(QPoint, pixel);
    QFETCH(qreal, scale);
    QFETCH(bool, may);
    QCOMPARE(mayShowCursor(pixel, QPoint(500, 300), scale), may);
}

QTEST_APPLESS_MAIN(tst_OutputPixels)
#include "tst_OutputPixels.moc"

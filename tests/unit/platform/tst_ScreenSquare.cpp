/*
 * Checks the pixel handling of the X11 screen reader without an X server. One half follows the
 * path of a screen square: fetchRect() limits the wanted area to the root window, the test copies
 * that part from a made-up desktop in place of the server, and composeArea() puts it back into a
 * full square with black where no monitor shows anything. The other half feeds raw server bytes to
 * convertZPixmap() and compares the resulting image pixel by pixel.
 */
#include "FakeScreenReader.h"
#include "platform/x11/XcbScreenReader.h"

#include <QTest>
#include <algorithm>

namespace {

// Green and blue carry the low bytes of x and y, so a square that is off by a pixel or has its
// axes swapped shows different colours. Pixel (300, 2), for example, has red (11100 + 22) & 0xFF =
// 114, green 44 and blue 2. The pattern repeats every 256 pixels.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, x & 0xFF, y & 0xFF));
    return image;
}

} // namespace

class tst_ScreenSquare : public QObject
{
    Q_OBJECT
private slots:
    // The X reader fetches only the part on the root window and pads; the fake reads
    // pixel by pixel. Both must agree at the edges and between monitors.
    void squareAtEdges_readsBlackOutsideMonitors_data()
    {
        QTest::addColumn<QSize>("root");
        QTest::addColumn<QVector<QRect>>("monitors");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("radius");
        const QVector<QRect> one{QRect(0, 0, 1024, 768)};
        // Two monitors of different heights side by side: the root holds a dead area
        // under the smaller one.
        const QVector<QRect> wide{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
        // The radius is half the side: 21 gives a square of 42 pixels and 7 one of 14. Around (0,
        // 0) the area starts at negative coordinates, so the left and upper halves must be padded.
        QTest::newRow("top-left 3x") << QSize(1024, 768) << one << QPoint(0, 0) << 21;
        QTest::newRow("top-left 9x") << QSize(1024, 768) << one << QPoint(0, 0) << 7;
        QTest::newRow("bottom-right") << QSize(1024, 768) << one << QPoint(1023, 767) << 21;
        QTest::newRow("inside") << QSize(1024, 768) << one << QPoint(500, 300) << 21;
        QTest::newRow("off screen") << QSize(1024, 768) << one << QPoint(2000, 2000) << 7;
        QTest::newRow("second monitor") << QSize(2304, 1024) << wide << QPoint(1800, 400) << 21;
        // The square spans x 1259 to 1300 and y 739 to 780. Its left half lies on the taller
        // monitor throughout, while the right half turns black from y = 768 on.
        QTest::newRow("monitor seam") << QSize(2304, 1024) << wide << QPoint(1280, 760) << 21;
        // The centre is in the dead area, yet columns 1269 to 1279 still belong to the first
        // monitor and must keep their pixels.
        QTest::newRow("under smaller monitor")
            << QSize(2304, 1024) << wide << QPoint(1290, 1000) << 21;
        QTest::newRow("right edge of desktop")
            << QSize(2304, 1024) << wide << QPoint(2303, 0) << 21;
    }

    void squareAtEdges_readsBlackOutsideMonitors()
    {
        QFETCH(QSize, root);
        QFETCH(QVector<QRect>, monitors);
        QFETCH(QPoint, centre);
        QFETCH(int, radius);
        const QImage desktop = pattern(root.width(), root.height());
        FakeScreenReader fake(desktop, monitors);

        // The side is even, so the centre is not in the exact middle: it sits at index (radius,
        // radius), with radius pixels before it and radius - 1 after it.
        const QRect area(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
        // An X server refuses an image request that reaches outside the root window, so the area
        // has to be clipped before fetching. For the off-screen row nothing remains.
        const QRect fetched = XcbScreenReader::fetchRect(area, desktop.rect());
        QVERIFY(desktop.rect().contains(fetched) || fetched.isEmpty());
        // With nothing to fetch, composeArea() gets a null image and must still return a
        // full-sized black square.
        const QImage part = fetched.isEmpty() ? QImage() : desktop.copy(fetched);
        const QImage square = XcbScreenReader::composeArea(area, fetched, part, monitors);

        QCOMPARE(square.size(), QSize(2 * radius, 2 * radius));
        QCOMPARE(square.format(), QImage::Format_RGB32);
        QCOMPARE(square, fake.square(centre, radius));

        const QRgb centrePixel = square.pixel(radius, radius);
        // The single-pixel read is dereferenced without a test, so it has to hold a value for
        // off-screen centres too.
        QCOMPARE(centrePixel, *fake.pixel(centre));
        const bool onMonitor = std::any_of(monitors.cbegin(), monitors.cend(),
                                           [&](const QRect &m) { return m.contains(centre); });
        // The fake agrees with the reader above; this ties both to the desktop itself, so a shared
        // shift would not go unnoticed.
        if (onMonitor)
            QCOMPARE(centrePixel, desktop.pixel(centre));
        // Holds for the rows centred on (0, 0). The first pixel is left of the screen at y = 0,
        // the second is at x = -1 and above the screen as well.
        if (area.left() < 0) {
            QCOMPARE(square.pixel(0, radius), qRgb(0, 0, 0));
            QCOMPARE(square.pixel(radius - 1, 0), qRgb(0, 0, 0));
        }
    }

    void wideDesktop_readsTheSecondMonitorsOwnPixels()
    {
        const QVector<QRect> wide{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
        const QImage desktop = pattern(2304, 1024);
        const QRect area(QPoint(1300, 750), QSize(42, 42));
        const QRect fetched = XcbScreenReader::fetchRect(area, desktop.rect());
        // The root is 1024 high, so the area, which ends at y = 791, is fetched whole. The black
        // part below must therefore come from the monitor list, not from clipping.
        QCOMPARE(fetched, area);
        const QImage square =
            XcbScreenReader::composeArea(area, fetched, desktop.copy(fetched), wide);
        QCOMPARE(square.pixel(0, 0), desktop.pixel(1300, 750));
        // Row 17 is y = 750 + 17 = 767, the last line of the second monitor.
        QCOMPARE(square.pixel(41, 17), desktop.pixel(1341, 767));
        // Below the smaller monitor: root pixels that nobody sees read black.
        QCOMPARE(square.pixel(5, 18), qRgb(0, 0, 0));
        QCOMPARE(square.pixel(41, 41), qRgb(0, 0, 0));
    }

    // Root-window pixels as the server sends them, for the layouts X servers use.
    void zpixmap_convertsEveryLayout_data()
    {
        QTest::addColumn<int>("bpp");
        QTest::addColumn<bool>("msbFirst");
        QTest::addColumn<quint32>("redMask");
        QTest::addColumn<quint32>("greenMask");
        QTest::addColumn<quint32>("blueMask");
        QTest::addColumn<QByteArray>("bytes"); // two pixels, then the row padding
        // The pixels are (0x12, 0x34, 0x56) and (0xFF, 0x00, 0x80).
        QTest::newRow("32 lsb") << 32 << false << 0xFF0000u << 0xFF00u << 0xFFu
                                << QByteArray::fromHex("563412008000FFaa");
        QTest::newRow("32 msb") << 32 << true << 0xFF0000u << 0xFF00u << 0xFFu
                                << QByteArray::fromHex("aa123456bbFF0080");
        // The masks alone decide which byte is which channel: the value is 0x00563412, and the red
        // mask 0xFF picks 0x12.
        QTest::newRow("32 bgr visual") << 32 << false << 0xFFu << 0xFF00u << 0xFF0000u
                                       << QByteArray::fromHex("12345600FF008000");
        // Two pixels take 6 bytes, and the 32-bit row padding adds 2 more.
        QTest::newRow("24 packed lsb") << 24 << false << 0xFF0000u << 0xFF00u << 0xFFu
                                       << QByteArray::fromHex("56341280"
                                                              "00FF0000");
        // 5-6-5 keeps fewer bits: the channels read back scaled to 0 ... 255.
        QTest::newRow("16 lsb") << 16 << false << 0xF800u << 0x07E0u << 0x1Fu
                                << QByteArray::fromHex("aa1110f8");
        QTest::newRow("16 msb") << 16 << true << 0xF800u << 0x07E0u << 0x1Fu
                                << QByteArray::fromHex("11aaf810");
    }

    void zpixmap_convertsEveryLayout()
    {
        QFETCH(int, bpp);
        QFETCH(bool, msbFirst);
        QFETCH(quint32, redMask);
        QFETCH(quint32, greenMask);
        QFETCH(quint32, blueMask);
        QFETCH(QByteArray, bytes);
        XcbScreenReader::PixelFormat format;
        format.bitsPerPixel = bpp;
        format.scanlinePad = 32;
        format.msbFirst = msbFirst;
        format.redMask = redMask;
        format.greenMask = greenMask;
        format.blueMask = blueMask;
        // Two rows of the same bytes: the second row starts after the padding.
        const QByteArray data = bytes + bytes;
        const QImage image = XcbScreenReader::convertZPixmap(
            reinterpret_cast<const uchar *>(data.constData()), data.size(), 2, 2, format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.format(), QImage::Format_RGB32);
        const bool lowBits = bpp == 16;
        const QRgb first = lowBits ? qRgb(0x10, 0x35, 0x52) : qRgb(0x12, 0x34, 0x56);
        const QRgb second = lowBits ? qRgb(0xFF, 0x00, 0x84) : qRgb(0xFF, 0x00, 0x80);
        for (int y = 0; y < 2; ++y) {
            QCOMPARE(image.pixel(0, y), first);
            QCOMPARE(image.pixel(1, y), second);
        }
    }

    // The common layout is copied several pixels at a time: rows of every length take the
    // same pixels, whatever the server left in the unused byte.
    void zpixmap_plainRowsOfAnyLength_data()
    {
        QTest::addColumn<int>("width");
        // The widths lie below, at and between multiples of four, so both whole groups and
        // leftover pixels at the end of a row are covered.
        for (const int width : {1, 3, 4, 5, 8, 11})
            QTest::addRow("%d pixels", width) << width;
    }

    void zpixmap_plainRowsOfAnyLength()
    {
        QFETCH(int, width);
        const auto colour = [](int i) { return quint32(0x102030 + i * 0x0B0705) & 0xFFFFFFu; };
        QByteArray data;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x) {
                // The unused top byte is filled on purpose. With width 4, pixel (1, 1) has index 5
                // and colour 0x474349; it goes in as 0x5A474349 and must come out as 0xFF474349.
                const quint32 v = colour(y * width + x) | 0x5A000000u;
                data.append(reinterpret_cast<const char *>(&v), 4);
            }
        }
        XcbScreenReader::PixelFormat format;
        format.bitsPerPixel = 32;
        format.scanlinePad = 32;
        format.redMask = 0xFF0000u;
        format.greenMask = 0xFF00u;
        format.blueMask = 0xFFu;
        const QImage image = XcbScreenReader::convertZPixmap(
            reinterpret_cast<const uchar *>(data.constData()), data.size(), width, 2, format);
        QCOMPARE(image.size(), QSize(width, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), 0xFF000000u | colour(y * width + x));
        }
    }

    // A reply too short for the requested size must give a null image, never a partly filled one.
    void zpixmap_shortReply_givesNoImage()
    {
        const QByteArray data(7, '\0');
        QVERIFY(XcbScreenReader::convertZPixmap(reinterpret_cast<const uchar *>(data.constData()),
                                                data.size(), 2, 1, {})
                    .isNull());
    }
};

QTEST_GUILESS_MAIN(tst_ScreenSquare)
#include "tst_ScreenSquare.moc"

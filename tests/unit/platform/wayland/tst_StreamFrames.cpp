#include "platform/wayland/StreamFrames.h"

#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(StreamPixelFormat)

namespace {

constexpr quint32 Black = 0xff000000u;

// A distinct colour for every desktop pixel.
quint32 pattern(int x, int y)
{
    return Black | quint32((x * 37 + y * 11) & 0xFF) << 16 | quint32(x & 0xFF) << 8 |
           quint32(y & 0xFF);
}

// A BGRx frame showing pattern() at the desktop origin given, rows padded to stride bytes
// with bytes that must never be read as pixels.
struct Frame
{
    std::vector<uchar> bytes;
    FrameView view;

    Frame(QSize size, QPoint origin, qsizetype stride) : bytes(size_t(stride * size.height()), 0xAB)
    {
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const quint32 c = pattern(origin.x() + x, origin.y() + y);
                uchar *p = bytes.data() + y * stride + x * 4;
                p[0] = uchar(c);
                p[1] = uchar(c >> 8);
                p[2] = uchar(c >> 16);
                p[3] = 0x5A; // x: not alpha
            }
        }
        view = {bytes.data(), size.width(), size.height(), stride, StreamPixelFormat::BGRx};
    }
};

using Logical = QVector<std::pair<std::optional<QPoint>, std::optional<QSize>>>;

} // namespace

class tst_StreamFrames : public QObject
{
    Q_OBJECT
private slots:
    // The pixel layouts a stream may deliver, through the single-pixel read and the square
    // (which copies rows of the native layout and converts the others).
    void formats_readAsOpaqueRgb_data()
    {
        QTest::addColumn<StreamPixelFormat>("format");
        QTest::addColumn<quint32>("expected");
        // Bytes in memory: 11 22 33 44.
        QTest::newRow("BGRx") << StreamPixelFormat::BGRx << 0xff332211u;
        QTest::newRow("BGRA") << StreamPixelFormat::BGRA << 0xff332211u;
        QTest::newRow("RGBx") << StreamPixelFormat::RGBx << 0xff112233u;
        QTest::newRow("RGBA") << StreamPixelFormat::RGBA << 0xff112233u;
        QTest::newRow("xRGB") << StreamPixelFormat::xRGB << 0xff223344u;
        QTest::newRow("ARGB") << StreamPixelFormat::ARGB << 0xff223344u;
        QTest::newRow("xBGR") << StreamPixelFormat::xBGR << 0xff443322u;
        QTest::newRow("ABGR") << StreamPixelFormat::ABGR << 0xff443322u;
        // The word 0x44332211: fields 67, 200 and 529 below the two top bits, rounded to 8 bits
        // (67 is 16.7, which a cut would make 16).
        QTest::newRow("xRGB_210LE") << StreamPixelFormat::xRGB_210LE << 0xff113284u;
        QTest::newRow("ARGB_210LE") << StreamPixelFormat::ARGB_210LE << 0xff113284u;
        QTest::newRow("xBGR_210LE") << StreamPixelFormat::xBGR_210LE << 0xff843211u;
        QTest::newRow("ABGR_210LE") << StreamPixelFormat::ABGR_210LE << 0xff843211u;
    }

    // round(v · 255 / 1023), as the X11 reader takes a depth-30 screen.
    void eightBitsOf_roundsTenBits_data()
    {
        QTest::addColumn<int>("tenBits");
        QTest::addColumn<int>("eightBits");
        QTest::newRow("black") << 0 << 0;
        QTest::newRow("0.5 of a step is 0") << 2 << 0;
        QTest::newRow("0.75 of a step is 1") << 3 << 1;
        QTest::newRow("64 from 256") << 256 << 64; // 63.8
        QTest::newRow("127 from 511") << 511 << 127;
        QTest::newRow("128 from 512") << 512 << 128; // 127.6
        QTest::newRow("191 from 768") << 768 << 191;
        QTest::newRow("255 from 1021") << 1021 << 255; // 254.5015
        QTest::newRow("254 from 1019") << 1019 << 254; // 254.003
        QTest::newRow("white") << 1023 << 255;
    }

    void eightBitsOf_roundsTenBits()
    {
        QFETCH(int, tenBits);
        QFETCH(int, eightBits);
        QCOMPARE(eightBitsOf(tenBits), eightBits);
    }

    void formats_readAsOpaqueRgb()
    {
        QFETCH(StreamPixelFormat, format);
        QFETCH(quint32, expected);
        // Two pixels: the one read, and a different one beside it.
        const uchar bytes[8] = {0x11, 0x22, 0x33, 0x44, 0xA0, 0xB0, 0xC0, 0xD0};
        const FrameView frame{bytes, 2, 1, 8, format};
        QCOMPARE(frame.pixel(0, 0), expected);
        QVERIFY(frame.pixel(1, 0) != expected);

        StreamDesktop desktop;
        desktop.reset(Logical{{QPoint(0, 0), QSize(2, 1)}});
        desktop.setFrame(0, frame);
        QCOMPARE(desktop.pixel(QPoint(0, 0)), expected);
        quint32 square[4] = {};
        QVERIFY(desktop.copySquare(QPoint(1, 1), 1, square, 8));
        QCOMPARE(square[0], expected);
        QCOMPARE(square[1], frame.pixel(1, 0));
        QCOMPARE(square[2], Black);
        QCOMPARE(square[3], Black);
    }

    // Rows padded beyond width * 4 bytes: the padding is never read as pixels.
    void strideLargerThanRow_skipsThePadding()
    {
        const Frame frame(QSize(5, 4), QPoint(0, 0), 5 * 4 + 12);
        StreamDesktop desktop;
        desktop.reset(Logical{{std::nullopt, std::nullopt}});
        desktop.setFrame(0, frame.view);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(desktop.pixel(QPoint(x, y)), pattern(x, y));
        QCOMPARE(desktop.pixel(QPoint(5, 0)), Black);
        QCOMPARE(desktop.pixel(QPoint(0, 4)), Black);

        // Destination rows padded too.
        const int radius = 3;
        const qsizetype stride = (2 * radius + 2) * 4;
        std::vector<quint32> square(size_t(stride / 4 * 2 * radius), 0x12345678u);
        QVERIFY(desktop.copySquare(QPoint(3, 2), radius, square.data(), stride));
        for (int y = 0; y < 2 * radius; ++y) {
            for (int x = 0; x < 2 * radius; ++x) {
                const QPoint at(3 - radius + x, 2 - radius + y);
                const quint32 want =
                    QRect(0, 0, 5, 4).contains(at) ? pattern(at.x(), at.y()) : Black;
                QCOMPARE(square[size_t(y * stride / 4 + x)], want);
            }
            QCOMPARE(square[size_t(y * stride / 4 + 2 * radius)], 0x12345678u);
        }
    }

    void placement_scalesTheLogicalPosition_data()
    {
        QTest::addColumn<std::optional<QPoint>>("position");
        QTest::addColumn<std::optional<QSize>>("size");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("scaled output")
            << std::optional(QPoint(1280, 0)) << std::optional(QSize(1280, 720))
            << QSize(2560, 1440) << QRect(2560, 0, 2560, 1440);
        QTest::newRow("unscaled below")
            << std::optional(QPoint(0, 1080)) << std::optional(QSize(1920, 1080))
            << QSize(1920, 1080) << QRect(0, 1080, 1920, 1080);
        QTest::newRow("fractional 1.5")
            << std::optional(QPoint(1000, 100)) << std::optional(QSize(1280, 720))
            << QSize(1920, 1080) << QRect(1500, 150, 1920, 1080);
        QTest::newRow("no logical size: scale 1")
            << std::optional(QPoint(1280, 0)) << std::optional<QSize>() << QSize(2560, 1440)
            << QRect(1280, 0, 2560, 1440);
        QTest::newRow("no position") << std::optional<QPoint>() << std::optional(QSize(1280, 720))
                                     << QSize(2560, 1440) << QRect(0, 0, 2560, 1440);
    }

    void placement_scalesTheLogicalPosition()
    {
        QFETCH(std::optional<QPoint>, position);
        QFETCH(std::optional<QSize>, size);
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        QCOMPARE(devicePlacement(position, size, frame), expected);
    }

    void cursorInFrame_onlyInsideAValidPosition_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << true << QPoint(10, 20) << true;
        QTest::newRow("last pixel") << true << QPoint(1919, 1079) << true;
        QTest::newRow("right of the frame") << true << QPoint(1920, 5) << false;
        QTest::newRow("above the frame") << true << QPoint(5, -1) << false;
        QTest::newRow("invalid metadata") << false << QPoint(10, 20) << false;
    }

    void cursorInFrame_onlyInsideAValidPosition()
    {
        QFETCH(bool, valid);
        QFETCH(QPoint, position);
        QFETCH(bool, inside);
        const auto cursor = cursorInFrame(valid, position, QSize(1920, 1080));
        QCOMPARE(cursor.has_value(), inside);
        if (inside)
            QCOMPARE(*cursor, position);
    }

    // Each stream's metadata tells whether the pointer is on it; the desktop position comes
    // from the stream that has it, on that stream's scaled placement.
    void pointer_comesFromTheStreamThatHasIt()
    {
        Frame left(QSize(4, 4), QPoint(0, 0), 16);
        Frame right(QSize(8, 8), QPoint(8, 0), 32); // scale 2
        StreamDesktop desktop;
        desktop.reset(Logical{{QPoint(0, 0), QSize(4, 4)}, {QPoint(4, 0), QSize(4, 4)}});
        QCOMPARE(desktop.pointer(), std::nullopt);
        desktop.setFrame(0, left.view);
        desktop.setFrame(1, right.view);
        QCOMPARE(desktop.monitors(), (QVector<QRect>{QRect(0, 0, 4, 4), QRect(8, 0, 8, 8)}));

        QVERIFY(desktop.setCursor(1, QPoint(3, 5)));
        QCOMPARE(desktop.pointer(), QPoint(11, 5));
        // The other stream saying the pointer is not on it changes nothing.
        QVERIFY(!desktop.setCursor(0, std::nullopt));
        QCOMPARE(desktop.pointer(), QPoint(11, 5));
        QVERIFY(!desktop.setCursor(1, QPoint(3, 5)));

        // It leaves for the first stream: whichever order the two streams report in.
        QVERIFY(desktop.setCursor(0, QPoint(2, 1)));
        QCOMPARE(desktop.pointer(), QPoint(2, 1));
        QVERIFY(!desktop.setCursor(1, std::nullopt));
        QCOMPARE(desktop.pointer(), QPoint(2, 1));

        // Off every stream: no position at all.
        QVERIFY(desktop.setCursor(0, std::nullopt));
        QCOMPARE(desktop.pointer(), std::nullopt);
    }

    // Two streams of different heights side by side, the square across their seam and the
    // desktop's edges: every pixel is its stream's, black elsewhere, centre at (r, r).
    void squareAcrossFrameEdges_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("radius");
        QTest::newRow("seam") << QPoint(40, 10) << 7;
        QTest::newRow("under the smaller stream") << QPoint(44, 30) << 7;
        QTest::newRow("top-left corner") << QPoint(0, 0) << 5;
        QTest::newRow("right edge") << QPoint(63, 1) << 4;
        QTest::newRow("off every stream") << QPoint(200, 200) << 3;
    }

    void squareAcrossFrameEdges()
    {
        QFETCH(QPoint, centre);
        QFETCH(int, radius);
        const Frame left(QSize(40, 40), QPoint(0, 0), 40 * 4);
        const Frame right(QSize(24, 20), QPoint(40, 0), 24 * 4 + 8);
        StreamDesktop desktop;
        desktop.reset(Logical{{QPoint(0, 0), std::nullopt}, {QPoint(40, 0), std::nullopt}});
        QVERIFY(!desktop.copySquare(centre, radius, nullptr, 0)); // nothing before a frame
        QCOMPARE(desktop.pixel(centre), std::nullopt);
        desktop.setFrame(0, left.view);
        desktop.setFrame(1, right.view);

        const int side = 2 * radius;
        std::vector<quint32> square(size_t(side * side), 0x12345678u);
        QVERIFY(desktop.copySquare(centre, radius, square.data(), side * 4));
        const QVector<QRect> streams{QRect(0, 0, 40, 40), QRect(40, 0, 24, 20)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QPoint at = centre - QPoint(radius, radius) + QPoint(x, y);
                const bool shown = streams[0].contains(at) || streams[1].contains(at);
                QCOMPARE(square[size_t(y * side + x)], shown ? pattern(at.x(), at.y()) : Black);
            }
        }
        QCOMPARE(square[size_t(radius * side + radius)], *desktop.pixel(centre));
    }

    // Only the area of interest is compared, and a frame that moved counts as changed.
    void areaDiffers_comparesTheAreaOnly()
    {
        Frame before(QSize(16, 8), QPoint(0, 0), 16 * 4);
        Frame after(QSize(16, 8), QPoint(0, 0), 16 * 4 + 4); // same pixels, wider rows
        const QRect at(100, 0, 16, 8);
        const QRect area(104, 2, 4, 4);
        QVERIFY(!areaDiffers(before.view, at, after.view, at, area));

        after.bytes[size_t(1 * after.view.stride + 1 * 4)] ^= 0xFF; // outside the area
        QVERIFY(!areaDiffers(before.view, at, after.view, at, area));
        after.bytes[size_t(5 * after.view.stride + 7 * 4 + 2)] ^= 0xFF; // its last pixel
        QVERIFY(areaDiffers(before.view, at, after.view, at, area));

        QVERIFY(areaDiffers(before.view, at, before.view, at.translated(1, 0), area));
        QVERIFY(!areaDiffers(before.view, at.translated(100, 0), before.view, at.translated(200, 0),
                             area));
        QVERIFY(areaDiffers(FrameView(), QRect(), before.view, at, area));
    }
};

QTEST_APPLESS_MAIN(tst_StreamFrames)
#include "tst_StreamFrames.moc"

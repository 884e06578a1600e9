#include "colour/AreaAverage.h"

#include <QTest>
#include <vector>

namespace {

// An image of Format_RGB32 words with rows longer than its width, as QImage pads them; the
// padding holds a colour no average may contain.
struct Image
{
    int width, height;
    int wordsPerLine;
    std::vector<quint32> words;

    Image(int w, int h, quint32 (*pixel)(int x, int y))
        : width(w), height(h), wordsPerLine(w + 3), words(size_t(wordsPerLine * h), 0xFFABCDEFu)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                words[size_t(y * wordsPerLine + x)] = pixel(x, y);
    }
    Rgb32Pixels view() const
    {
        return {reinterpret_cast<const uchar *>(words.data()), wordsPerLine * 4, width, height};
    }
};

quint32 argb(int a, int r, int g, int b)
{
    return quint32(a) << 24 | quint32(r) << 16 | quint32(g) << 8 | quint32(b);
}

} // namespace

class tst_AreaAverage : public QObject
{
    Q_OBJECT
private slots:
    // 7 × 5: red 20 per column, green 30 per row, blue a 0/255 checkerboard (255 where x + y
    // is odd), alpha varying, which is ignored. Expected values worked by hand.
    void square_averagesPixelsInsideImage_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        auto row = [](const char *name, int x, int y, int size, int r, int g, int b) {
            QTest::newRow(name) << x << y << size << r << g << b;
        };
        row("centre 1", 3, 2, 1, 60, 60, 255);
        row("centre 3: 5 of 9 blue, 141.67", 3, 2, 3, 60, 60, 142);
        row("centre 5: 13 of 25 blue, 132.6", 3, 2, 5, 60, 60, 133);
        row("top-left corner 1", 0, 0, 1, 0, 0, 0);
        row("top-left corner 3: 2 × 2, blue 127.5 up", 0, 0, 3, 10, 15, 128);
        row("top-left corner 5: 3 × 3", 0, 0, 5, 20, 30, 113);
        row("bottom-right corner 3: 2 × 2", 6, 4, 3, 110, 105, 128);
        row("bottom-right corner 5: 3 × 3", 6, 4, 5, 100, 90, 113);
        row("top edge 3: 3 × 2", 3, 0, 3, 60, 15, 128);
        row("left edge 5: 3 × 5, 7 of 15 blue", 0, 2, 5, 20, 60, 119);
        row("right edge 5: 3 × 5", 6, 2, 5, 100, 60, 119);
        row("bottom edge 5: 5 × 3", 3, 4, 5, 60, 90, 136);
        row("centre left of the image: its one column", -1, 0, 3, 0, 15, 128);
        row("centre below the image", 7, 4, 3, 120, 105, 128);
    }
    void square_averagesPixelsInsideImage()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, size);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const Image image(7, 5, [](int px, int py) {
            return argb(px * 37, px * 20, py * 30, (px + py) % 2 ? 255 : 0);
        });
        const auto average = AreaAverage(image.view(), x, y, size);
        QVERIFY(average);
        QCOMPARE(*average, RGB(red, green, blue));
    }

    // Two colours whose sums fall just either side of a half, and at the corner on it:
    // 128.5 must give 129, not the even 128 of round-half-even.
    void checkerboard_roundsHalfUp_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // A = (255, 128, 0) where x + y is even, B = (2, 129, 255) where it is odd.
        QTest::newRow("3 centred on A: 5 A + 4 B") << 2 << 2 << 3 << 143 << 128 << 113;
        QTest::newRow("3 centred on B: 4 A + 5 B") << 3 << 2 << 3 << 114 << 129 << 142;
        QTest::newRow("5 centred on A: 13 A + 12 B") << 2 << 2 << 5 << 134 << 128 << 122;
        QTest::newRow("5 centred on B: 12 A + 13 B") << 3 << 2 << 5 << 123 << 129 << 133;
        QTest::newRow("corner: 2 A + 2 B, every channel on a half")
            << 0 << 0 << 3 << 129 << 129 << 128;
    }
    void checkerboard_roundsHalfUp()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, size);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const Image image(6, 6, [](int px, int py) {
            return (px + py) % 2 ? argb(255, 2, 129, 255) : argb(255, 255, 128, 0);
        });
        QCOMPARE(AreaAverage(image.view(), x, y, size).value_or(~0u), RGB(red, green, blue));
    }

    void whiteSquare_staysWhite()
    {
        const Image image(5, 5, [](int, int) { return 0xFFFFFFFFu; });
        QCOMPARE(AreaAverage(image.view(), 2, 2, 5).value_or(0u), RGB(255, 255, 255));
    }

    void squareOutsideImage_givesNothing()
    {
        const Image image(3, 3, [](int, int) { return 0xFF000000u; });
        QVERIFY(!AreaAverage(image.view(), -2, 0, 3));
        QVERIFY(!AreaAverage(image.view(), 3, 1, 1));
        QVERIFY(!AreaAverage(image.view(), 1, 1 << 30, 5));
        QVERIFY(!AreaAverage(Rgb32Pixels{}, 0, 0, 1));
    }
};

QTEST_GUILESS_MAIN(tst_AreaAverage)
#include "tst_AreaAverage.moc"

#include "sampling/Magnifier.h"

#include <QTest>

namespace {

// Every source pixel different from every other one, so a wrong mapping cannot hide.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Green holds x and blue holds y, which keeps pixels distinct up to a side of 256; the largest
    // used here is 200.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, x, y));
    return image;
}

} // namespace

class tst_Magnifier : public QObject
{
    Q_OBJECT
private slots:
    void stretch_mapsEveryPixelLikeAStretchCopy_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("3x") << 42;
        QTest::newRow("9x") << 14;
        QTest::newRow("15 x 15 sample at 9x, runs of seven") << 18;
        QTest::newRow("odd side") << 43;
        QTest::newRow("larger than the picture") << 200;
    }

    void stretch_mapsEveryPixelLikeAStretchCopy()
    {
        QFETCH(int, side);
        const QImage square = pattern(side, side);
        const QImage image = Magnifier::render(square);
        QCOMPARE(image.size(), QSize(125, 125));
        for (int dy = 0; dy < 125; ++dy) {
            for (int dx = 0; dx < 125; ++dx) {
                // Division rounds down: at side 42, 63 * 42 / 125 is 21, the centre, while 61
                // gives 20.
                const QRgb expected = dx == 62 || dy == 62
                                          ? qRgb(255, 0, 0)
                                          : square.pixel(dx * side / 125, dy * side / 125);
                if (image.pixel(dx, dy) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(dx).arg(dy)));
            }
        }
        // The pointer's pixel (R, R) begins at 63, just below and right of the lines.
        const int r = side / 2;
        QCOMPARE(image.pixel(63, 63), square.pixel(r, r));
        QVERIFY(image.pixel(61, 61) != square.pixel(r, r));
    }

    // A picture a label still shows keeps its pixels; one no other image holds is drawn over.
    void renderInto_reusesOnlyAPictureNothingElseHolds()
    {
        const QImage first = pattern(42, 42), second = pattern(14, 14);
        QImage picture;
        Magnifier::renderInto(picture, first);
        const QImage shown = picture;
        const QImage shownBefore = shown.copy();
        Magnifier::renderInto(picture, second);
        QCOMPARE(shown, shownBefore);
        QCOMPARE(picture, Magnifier::render(second));

        const uchar *const pixels = picture.constBits();
        Magnifier::renderInto(picture, first, {Magnifier::Side, Magnifier::Side}, 5);
        QCOMPARE(picture.constBits(), pixels);
        QCOMPARE(picture, Magnifier::render(first, {Magnifier::Side, Magnifier::Side}, 5));
    }

    void crosshair_coversFullWidthAndHeight()
    {
        QImage image(125, 125, QImage::Format_RGB32);
        image.fill(Qt::white);
        Magnifier::drawCrosshair(image);
        for (int i = 0; i < 125; ++i) {
            QCOMPARE(image.pixel(i, 62), qRgb(255, 0, 0));
            QCOMPARE(image.pixel(62, i), qRgb(255, 0, 0));
            // At 62 the neighbouring pixels belong to the other line and are red.
            if (i != 62) {
                QCOMPARE(image.pixel(i, 61), qRgb(255, 255, 255));
                QCOMPARE(image.pixel(i, 63), qRgb(255, 255, 255));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_Magnifier)
#include "tst_Magnifier.moc"

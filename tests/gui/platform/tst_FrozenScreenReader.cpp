// The frozen reader: the picture in device pixels, black beyond it, the overlay's pointer,
// and the live reader again once thawed.
#include "platform/FrozenScreenReader.h"

#include <QTest>

namespace {

// A live screen that answers one colour everywhere, with the pointer at (1, 2).
class LiveScreen : public ScreenReader
{
public:
    bool canReadScreen() const override { return true; }
    std::optional<QPoint> pointerPosition() override { return QPoint(1, 2); }
    std::optional<QRgb> pixel(QPoint) override { return qRgb(9, 9, 9); }
    QImage square(QPoint, int radius) override
    {
        QImage image(2 * radius, 2 * radius, QImage::Format_RGB32);
        image.fill(qRgb(9, 9, 9));
        return image;
    }
    QVector<QRect> monitors() override { return {QRect(0, 0, 50, 50)}; }
};

// 40 x 30, each pixel (x, y) coloured (x, y, 7).
FrozenDesktop gradient()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, y, 7, 255));
    return {
        image,
        {{QStringLiteral("A"), QRect(0, 0, 20, 30)}, {QStringLiteral("B"), QRect(20, 0, 20, 30)}},
        std::nullopt,
        {}};
}

} // namespace

class tst_FrozenScreenReader : public QObject
{
    Q_OBJECT
private slots:
    void frozen_readsThePictureAndBlackBeyondIt();
    void square_atTheEdge_keepsTheCentreAndPadsBlack();
    void pointer_isTheOverlaysOnly();
    void thawed_answersFromTheLiveReaderOrNothing();
};

void tst_FrozenScreenReader::frozen_readsThePictureAndBlackBeyondIt()
{
    LiveScreen live;
    FrozenScreenReader reader(&live);
    reader.freeze(gradient());
    QVERIFY(reader.isFrozen());
    QCOMPARE(reader.pixel(QPoint(0, 0)), qRgb(0, 0, 7));
    QCOMPARE(reader.pixel(QPoint(39, 29)), qRgb(39, 29, 7));
    QCOMPARE(reader.pixel(QPoint(40, 0)), qRgb(0, 0, 0));
    QCOMPARE(reader.pixel(QPoint(-1, 5)), qRgb(0, 0, 0));
    QCOMPARE(reader.monitors().size(), 2);
}

void tst_FrozenScreenReader::square_atTheEdge_keepsTheCentreAndPadsBlack()
{
    FrozenScreenReader reader;
    reader.freeze(gradient());
    const QImage square = reader.square(QPoint(1, 28), 3);
    QCOMPARE(square.size(), QSize(6, 6));
    QCOMPARE(square.format(), QImage::Format_RGB32);
    QCOMPARE(square.pixel(3, 3), qRgb(1, 28, 7)); // the centre is the point itself
    QCOMPARE(square.pixel(2, 1), qRgb(0, 26, 7));
    QCOMPARE(square.pixel(0, 0), qRgb(0, 0, 0)); // left of the picture
    QCOMPARE(square.pixel(4, 5), qRgb(0, 0, 0)); // below it
    QVERIFY(reader.square(QPoint(500, 500), 3).pixel(3, 3) == qRgb(0, 0, 0));
}

void tst_FrozenScreenReader::pointer_isTheOverlaysOnly()
{
    LiveScreen live;
    FrozenScreenReader reader(&live);
    reader.freeze(gradient());
    // Frozen, the live pointer no longer counts: until an overlay sees it, there is none.
    QCOMPARE(reader.pointerPosition(), std::nullopt);
    reader.setPointer(QPoint(12, 13));
    QCOMPARE(reader.pointerPosition(), std::optional<QPoint>(QPoint(12, 13)));
    reader.freeze(gradient());
    QCOMPARE(reader.pointerPosition(), std::nullopt);
}

void tst_FrozenScreenReader::thawed_answersFromTheLiveReaderOrNothing()
{
    LiveScreen live;
    FrozenScreenReader wrapping(&live);
    wrapping.freeze(gradient());
    wrapping.setPointer(QPoint(5, 5));
    wrapping.thaw();
    QCOMPARE(wrapping.pointerPosition(), std::optional<QPoint>(QPoint(1, 2)));
    QCOMPARE(wrapping.pixel(QPoint(0, 0)), qRgb(9, 9, 9));
    QCOMPARE(wrapping.monitors(), QVector<QRect>{QRect(0, 0, 50, 50)});
    QVERIFY(wrapping.canReadScreen());

    // Without a live reader (Wayland) nothing is read between picks: no stale or black
    // pixel passes for a real one.
    FrozenScreenReader alone;
    QVERIFY(!alone.canReadScreen());
    QCOMPARE(alone.pointerPosition(), std::nullopt);
    QCOMPARE(alone.pixel(QPoint(0, 0)), std::nullopt);
    QVERIFY(alone.square(QPoint(0, 0), 4).isNull());
}

QTEST_MAIN(tst_FrozenScreenReader)
#include "tst_FrozenScreenReader.moc"

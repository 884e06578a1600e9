#include "colour/CssColor.h"
#include "colour/LabConversion.h"

#include <QTest>

#include <limits>

class tst_LabConversion : public QObject
{
    Q_OBJECT
private slots:
    // CSS's own Lab of a colour comes back as that colour.
    void cssLabComesBack_data()
    {
        QTest::addColumn<COLORREF>("colour");
        QTest::newRow("steelblue") << RGB(70, 130, 180);
        QTest::newRow("white") << RGB(255, 255, 255);
        QTest::newRow("black") << RGB(0, 0, 0);
        QTest::newRow("red") << RGB(255, 0, 0);
        QTest::newRow("a dark blue") << RGB(3, 7, 90);
    }

    void cssLabComesBack()
    {
        QFETCH(COLORREF, colour);
        const Lab lab = ColorToLab(colour);
        const LabConversion::Result result = LabConversion().convert(lab.l, lab.a, lab.b);
        QCOMPARE(result.srgb, colour);
        QVERIFY(!result.clipped);
    }

    void outsideSrgbIsClipped_data()
    {
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("a green beyond sRGB") << 60.0 << -120.0 << 60.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
        QTest::newRow("infinite") << 50.0 << std::numeric_limits<double>::infinity() << 0.0;
    }

    void outsideSrgbIsClipped()
    {
        QFETCH(double, l);
        QFETCH(double, a);
        QFETCH(double, b);
        QVERIFY(LabConversion().convert(l, a, b).clipped);
    }
};

QTEST_APPLESS_MAIN(tst_LabConversion)
#include "tst_LabConversion.moc"

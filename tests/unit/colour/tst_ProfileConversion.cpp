#include "SyntheticProfiles.h"
#include "colour/ProfileConversion.h"

#include <QTest>

#include <lcms2.h>

#include <cstdlib>
#include <vector>

// The profiles are made here with LittleCMS; the expected values are not LittleCMS's but
// colorjs.io's, printed by reference/profiles.mjs (see reference/README.md).
using namespace SyntheticProfiles;

namespace {

QString rgbText(COLORREF c)
{
    return QStringLiteral("%1,%2,%3").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
}

} // namespace

class tst_ProfileConversion : public QObject
{
    Q_OBJECT
private slots:
    void srgbProfile_givesEveryColourBack_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("description");
        QTest::newRow("built-in") << save(cmsCreate_sRGBProfile())
                                  << QStringLiteral("sRGB built-in");
        // Other bytes, the same colours: the identity is found by what the profile does.
        QTest::newRow("made from primaries")
            << rgbProfile(SrgbPrimaries, srgbCurve(), L"Our sRGB") << QStringLiteral("Our sRGB");
    }

    void srgbProfile_givesEveryColourBack()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QString, description);
        ProfileConversion conversion(profile);
        QVERIFY2(conversion.isValid(), qPrintable(conversion.errorString()));
        QVERIFY(conversion.errorString().isEmpty());
        QCOMPARE(conversion.description(), description);
        QVERIFY(conversion.isIdentity());
        for (COLORREF c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(1, 2, 3), RGB(128, 64, 32),
                           RGB(17, 230, 99), RGB(254, 1, 128), RGB(250, 250, 5)}) {
            const ProfileConversion::Result result = conversion.convert(c | 0x5A000000u);
            QCOMPARE(rgbText(result.srgb), rgbText(c));
            QCOMPARE(result.srgb, c); // bits 24-31 cleared
            QVERIFY(!result.clipped);
        }
    }

    // One row per device value: the sRGB value and the clipped flag colorjs.io gives.
    void knownProfile_matchesReference_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("sr");
        QTest::addColumn<int>("sg");
        QTest::addColumn<int>("sb");
        QTest::addColumn<bool>("clipped");
        QByteArray profile;
        const char *name = "";
        auto row = [&](int r, int g, int b, int sr, int sg, int sb, bool clipped) {
            QTest::addRow("%s %d,%d,%d", name, r, g, b)
                << profile << r << g << b << sr << sg << sb << clipped;
        };
        // The unclamped values are colorjs.io's; below 0 it continues the sRGB curve as an
        // odd function where LittleCMS continues it linearly, which only the flag sees.
        profile = displayP3();
        name = "P3";
        // Display P3 to sRGB, colorjs.io 0.7.1
        row(255, 0, 0, 255, 0, 0, true);          // 1.09307, -0.22674, -0.15013
        row(0, 255, 0, 0, 255, 0, true);          // -0.51160, 1.01827, -0.31067
        row(0, 0, 255, 0, 0, 255, true);          // 0.00000, -0.00000, 1.04202
        row(255, 255, 0, 255, 255, 0, true);      // 1.00000, 1.00000, -0.34627
        row(0, 255, 255, 0, 255, 255, true);      // -0.51160, 1.01827, 1.00858
        row(255, 0, 255, 255, 0, 255, true);      // 1.09307, -0.22674, 1.03381
        row(255, 255, 255, 255, 255, 255, false); // 1.00000, 1.00000, 1.00000
        row(0, 0, 0, 0, 0, 0, false);             // 0.00000, 0.00000, 0.00000
        row(128, 128, 128, 128, 128, 128, false); // 0.50196, 0.50196, 0.50196
        row(128, 0, 0, 141, 0, 0, true);          // 0.55109, -0.09374, -0.05330
        row(200, 150, 100, 209, 147, 91, false);  // 0.82035, 0.57805, 0.35690
        row(100, 150, 200, 83, 152, 205, false);  // 0.32732, 0.59475, 0.80237
        profile = gamma18();
        name = "gamma 1.8";
        // gamma 1.8 to sRGB
        row(0, 0, 0, 0, 0, 0, false);             // 0.00000, 0.00000, 0.00000
        row(255, 255, 255, 255, 255, 255, false); // 1.00000, 1.00000, 1.00000
        row(1, 1, 1, 0, 0, 0, false);             // 0.00060, 0.00060, 0.00060
        row(64, 64, 64, 81, 81, 81, false);       // 0.31910, 0.31910, 0.31910
        row(128, 128, 128, 146, 146, 146, false); // 0.57415, 0.57415, 0.57415
        row(254, 254, 254, 254, 254, 254, false); // 0.99690, 0.99690, 0.99690
        row(255, 0, 0, 255, 0, 0, false);         // 1.00000, 0.00000, 0.00000
        row(10, 20, 30, 10, 26, 40, false);       // 0.03797, 0.10136, 0.15693
        row(200, 100, 50, 210, 119, 65, false);   // 0.82427, 0.46781, 0.25587
        row(33, 66, 99, 44, 84, 118, false);      // 0.17263, 0.32783, 0.46389
    }

    void knownProfile_matchesReference()
    {
        QFETCH(QByteArray, profile);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, sr);
        QFETCH(int, sg);
        QFETCH(int, sb);
        QFETCH(bool, clipped);
        ProfileConversion conversion(profile);
        QVERIFY2(conversion.isValid(), qPrintable(conversion.errorString()));
        QVERIFY(!conversion.isIdentity());
        const ProfileConversion::Result result = conversion.convert(RGB(r, g, b) | 0xFF000000u);
        // ±1 a channel: LittleCMS holds the primaries and curves as 16.16 fixed-point numbers
        // and rounds in its own way, which can carry a value lying near a half step across
        // it (with LittleCMS 2.14 every row comes out exact).
        const QString got = rgbText(result.srgb);
        const QString want = rgbText(RGB(sr, sg, sb));
        QVERIFY2(std::abs(GetRValue(result.srgb) - sr) <= 1, qPrintable(got + u" vs " + want));
        QVERIFY2(std::abs(GetGValue(result.srgb) - sg) <= 1, qPrintable(got + u" vs " + want));
        QVERIFY2(std::abs(GetBValue(result.srgb) - sb) <= 1, qPrintable(got + u" vs " + want));
        QCOMPARE(result.srgb >> 24, 0u);
        QCOMPARE(result.clipped, clipped);
    }

    void unusableBytes_invalidWithReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("inReason"); // a word the reason names, or empty
        const QByteArray p3 = displayP3();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("text") << QByteArray("not a profile, only text").repeated(8) << QString();
        QTest::newRow("header cut short") << p3.left(100) << QString();
        // The header and tag table hold; the tags they point at are missing.
        QTest::newRow("tags cut short") << p3.left(p3.size() - 120) << QString();
        cmsToneCurve *grey = cmsBuildGamma(nullptr, 2.2);
        QTest::newRow("grey profile")
            << save(cmsCreateGrayProfile(cmsD50_xyY(), grey)) << QStringLiteral("GRAY");
        cmsFreeToneCurve(grey);
        QTest::newRow("Lab profile")
            << save(cmsCreateLab4Profile(nullptr)) << QStringLiteral("Lab");
    }

    void unusableBytes_invalidWithReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, inReason);
        ProfileConversion conversion(bytes);
        QVERIFY(!conversion.isValid());
        QVERIFY(!conversion.isIdentity());
        QVERIFY(conversion.description().isEmpty());
        const QString reason = conversion.errorString();
        QVERIFY(!reason.isEmpty());
        QVERIFY2(!reason.contains(u'\n'), qPrintable(reason));
        if (!inReason.isEmpty())
            QVERIFY2(reason.contains(inReason), qPrintable(reason));
        // The sampler goes on with the value as read.
        const ProfileConversion::Result result = conversion.convert(RGB(200, 10, 30) | 0x01000000);
        QCOMPARE(result.srgb, RGB(200, 10, 30));
        QVERIFY(!result.clipped);
    }

    void description_keepsTextBeyondAscii()
    {
        const wchar_t *text = L"\u00c9cran P3 \u663e\u793a\u5668";
        ProfileConversion conversion(rgbProfile(P3Primaries, srgbCurve(), text));
        QCOMPARE(conversion.description(), QString::fromWCharArray(text));
    }

    // More colours than the remembered results hold, so slots are shared and overwritten;
    // among them colours outside sRGB, whose flag must come back with the value.
    void rememberedResults_keepEachColourApart()
    {
        std::vector<COLORREF> colours;
        quint32 seed = 12345;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            colours.push_back(seed >> 8);
        }
        ProfileConversion warm(displayP3());
        for (COLORREF c : colours)
            warm.convert(c);
        int clipped = 0;
        for (qsizetype i = qsizetype(colours.size()) - 1; i >= 0; i -= 160) {
            // A fresh conversion remembers nothing: its answer is the transform's own.
            ProfileConversion fresh(displayP3());
            const ProfileConversion::Result want = fresh.convert(colours[size_t(i)]);
            const ProfileConversion::Result got = warm.convert(colours[size_t(i)]);
            QCOMPARE(rgbText(got.srgb), rgbText(want.srgb));
            QCOMPARE(got.clipped, want.clipped);
            clipped += want.clipped;
        }
        QVERIFY(clipped > 0);
    }
};

QTEST_GUILESS_MAIN(tst_ProfileConversion)
#include "tst_ProfileConversion.moc"

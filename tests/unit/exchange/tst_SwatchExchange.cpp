#include "colour/CssColor.h"
#include "exchange/SwatchExchange.h"

#include <QTest>
#include <QtEndian>

#include <bit>
#include <limits>

using Colours = QVector<COLORREF>;
using Entries = QVector<PaletteEntry>;

namespace {

QByteArray u16(quint16 value)
{
    QByteArray bytes(2, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray header(quint32 blocks, quint16 major = 1)
{
    return "ASEF" + u16(major) + u16(0) + u32(blocks);
}

QByteArray block(quint16 type, const QByteArray &body)
{
    return u16(type) + u32(quint32(body.size())) + body;
}

QByteArray nameField(const QString &name)
{
    QByteArray bytes = u16(quint16(name.size() + 1));
    for (QChar c : name)
        bytes += u16(c.unicode());
    return bytes + u16(0);
}

QByteArray colourBody(const QByteArray &model, std::initializer_list<float> values,
                      const QString &name = QStringLiteral("c"))
{
    QByteArray body = nameField(name) + model;
    for (float value : values)
        body += u32(std::bit_cast<quint32>(value));
    return body + u16(2);
}

QByteArray rgbBlock(float r, float g, float b)
{
    return block(0x0001, colourBody("RGB ", {r, g, b}));
}

} // namespace

class tst_SwatchExchange : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no colours") << Entries{}
                                    << QByteArray::fromHex("41534546"
                                                           "0001"
                                                           "0000"
                                                           "00000000");
        // Length 0x1c: the name's 2 + 8 bytes, the model's 4, three floats, the kind's 2.
        QTest::newRow("one colour, written out") << Entries{{RGB(255, 0, 0), QStringLiteral("Red")}}
                                                 << QByteArray::fromHex("41534546"
                                                                        "0001"
                                                                        "0000"
                                                                        "00000001"
                                                                        "0001"
                                                                        "0000001c"
                                                                        "0004"
                                                                        "0052"
                                                                        "0065"
                                                                        "0064"
                                                                        "0000"
                                                                        "52474220"
                                                                        "3f800000"
                                                                        "00000000"
                                                                        "00000000"
                                                                        "0002");
        // A character outside the BMP is two code units, and the length counts units.
        QTest::newRow("a surrogate pair and an approximate name")
            << Entries{{RGB(0, 0, 0), QStringLiteral("≈ 😀")}}
            << QByteArray::fromHex("41534546"
                                   "0001"
                                   "0000"
                                   "00000001"
                                   "0001"
                                   "0000001e"
                                   "0005"
                                   "2248"
                                   "0020"
                                   "d83d"
                                   "de00"
                                   "0000"
                                   "52474220"
                                   "00000000"
                                   "00000000"
                                   "00000000"
                                   "0002");
    }

    void encode()
    {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeSwatchExchange(entries).toHex(), bytes.toHex());
    }

    void roundTrip_tenThousandEntries()
    {
        Entries entries;
        Colours colours;
        for (int k = 0; k < 10000; ++k) {
            const COLORREF colour = COLORREF(k * 1677) & 0xFFFFFF;
            entries.append({colour, QStringLiteral("colour %1").arg(k)});
            colours.append(colour);
        }
        const PaletteRead read = DecodeSwatchExchange(EncodeSwatchExchange(entries));
        QVERIFY(read.ok());
        QCOMPARE(read.colours, colours);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<int>("skipped");
        QTest::newRow("grey, rounded and clamped")
            << header(3) + block(1, colourBody("Gray", {0.5f})) +
                   block(1, colourBody("Gray", {1.5f})) + block(1, colourBody("Gray", {-1.0f}))
            << Colours{RGB(128, 128, 128), RGB(255, 255, 255), 0} << 0;
        const Lab steel = ColorToLab(RGB(70, 130, 180));
        QTest::newRow("Lab, L stored from 0 to 1")
            << header(1) + block(1, colourBody("LAB ", {float(steel.l / 100), float(steel.a),
                                                        float(steel.b)}))
            << Colours{RGB(70, 130, 180)} << 0;
        QTest::newRow("CMYK is counted, not taken")
            << header(2) + block(1, colourBody("CMYK", {0, 1, 1, 0})) + rgbBlock(0, 0, 1)
            << Colours{RGB(0, 0, 255)} << 1;
        QTest::newRow("groups are read through")
            << header(4) + block(0xC001, nameField(QStringLiteral("group"))) + rgbBlock(1, 0, 0) +
                   rgbBlock(0, 1, 0) + block(0xC002, {})
            << Colours{RGB(255, 0, 0), RGB(0, 255, 0)} << 0;
        QTest::newRow("a block longer than it needs is skipped to its end")
            << header(2) + block(1, colourBody("RGB ", {1, 1, 1}) + "extra") + rgbBlock(0, 0, 0)
            << Colours{RGB(255, 255, 255), 0} << 0;
        QTest::newRow("more blocks than announced")
            << header(0) + rgbBlock(0, 0, 0) << Colours{0} << 0;
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        QFETCH(int, skipped);
        const PaletteRead read = DecodeSwatchExchange(bytes);
        QVERIFY2(read.ok(), qPrintable(read.fault ? read.fault->message : QString()));
        QCOMPARE(read.colours, colours);
        QCOMPARE(read.skipped, skipped);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("byte");
        const QByteArray one = header(1) + rgbBlock(1, 0, 0); // 12 + 6 + 24 bytes
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("header cut") << one.left(11) << 0;
        QTest::newRow("another signature") << "ASEG" + one.mid(4) << 0;
        QTest::newRow("version 2") << header(1, 2) + rgbBlock(1, 0, 0) << 4;
        QTest::newRow("a block's head cut") << one.left(16) << 12;
        QTest::newRow("a block cut in its colour") << one.left(40) << 12;
        QTest::newRow("blocks missing at the end") << header(2) + rgbBlock(1, 0, 0) << 42;
        QTest::newRow("an unknown block type") << header(1) + block(0x0003, "ab") << 12;
        QTest::newRow("a name longer than its block")
            << header(1) + block(1, u16(40) + QByteArray(20, 0)) << 20;
        QTest::newRow("a block too short for its model")
            << header(1) + block(1, nameField(QStringLiteral("a")) + "RG") << 24;
        QTest::newRow("a block too short for its channels")
            << header(1) + block(1, nameField(QStringLiteral("a")) + "RGB " + u32(0)) << 28;
        QTest::newRow("an unknown model")
            << header(1) + block(1, colourBody("HSV ", {0, 0, 0})) << 24;
        QTest::newRow("not a number")
            << header(1) +
                   block(1, colourBody("RGB ", {0, std::numeric_limits<float>::quiet_NaN(), 0}))
            << 32;
    }

    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, byte);
        const PaletteRead read = DecodeSwatchExchange(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault->byte, byte);
        QCOMPARE(read.fault->line, 0);
        QVERIFY(!read.fault->message.isEmpty());
    }
};

QTEST_APPLESS_MAIN(tst_SwatchExchange)
#include "tst_SwatchExchange.moc"

#include "exchange/JsonPalette.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Colours = QVector<COLORREF>;
using Entries = QVector<PaletteEntry>;

class tst_JsonPalette : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no colours") << Entries{} << QByteArray("[]\n");
        QTest::newRow("one object a line")
            << Entries{{RGB(70, 130, 180), QStringLiteral("steelblue")},
                       {RGB(0, 0, 1), QStringLiteral("≈ black")}}
            << QByteArray("[\n"
                          "  {\"hex\": \"#4682b4\", \"r\": 70, \"g\": 130, \"b\": 180, "
                          "\"name\": \"steelblue\"},\n"
                          "  {\"hex\": \"#000001\", \"r\": 0, \"g\": 0, \"b\": 1, "
                          "\"name\": \"\xE2\x89\x88 black\"}\n"
                          "]\n");
        QTest::newRow("quotes, backslashes and control characters escaped")
            << Entries{{0, QStringLiteral("a\"b\\c\nd\x01")}}
            << QByteArray("[\n  {\"hex\": \"#000000\", \"r\": 0, \"g\": 0, \"b\": 0, "
                          "\"name\": \"a\\\"b\\\\c\\u000ad\\u0001\"}\n]\n");
    }

    void encode()
    {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, bytes);
        const QByteArray encoded = EncodeJsonPalette(entries);
        QCOMPARE(encoded, bytes);
        // And a JSON reader takes it back, names and all.
        const QJsonArray array = QJsonDocument::fromJson(encoded).array();
        QCOMPARE(array.size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            QCOMPARE(array.at(i).toObject().value(u"name").toString(), entries.at(i).name);
    }

    void roundTrip()
    {
        Entries entries;
        Colours colours;
        for (int k = 0; k < 10000; ++k) {
            const COLORREF colour = COLORREF(k * 1677) & 0xFFFFFF;
            entries.append({colour, QStringLiteral("\"%1\"").arg(k)});
            colours.append(colour);
        }
        const PaletteRead read = DecodeJsonPalette(EncodeJsonPalette(entries));
        QVERIFY(read.ok());
        QCOMPARE(read.colours, colours);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Colours>("colours");
        QTest::newRow("hex, short hex, or the channels")
            << QByteArray(
                   "[{\"hex\": \"#4682B4\"}, {\"hex\": \"#fa0\"}, {\"r\": 1, \"g\": 2, \"b\": 3}]")
            << Colours{RGB(70, 130, 180), RGB(255, 170, 0), RGB(1, 2, 3)};
        QTest::newRow("empty array") << QByteArray("[ ]") << Colours{};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Colours, colours);
        const PaletteRead read = DecodeJsonPalette(bytes);
        QVERIFY(read.ok());
        QCOMPARE(read.colours, colours);
    }

    void fault_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("quote");
        QTest::newRow("a syntax error on line 3")
            << QByteArray("[\n  {\"hex\": \"#000000\"},\n  {\"hex\": \"#ffffff\",}\n]\n") << 3
            << QStringLiteral("{\"hex\": \"#ffffff\",}");
        QTest::newRow("an object, not an array") << QByteArray("{\"hex\": \"#000000\"}") << 1
                                                 << QStringLiteral("{\"hex\": \"#000000\"}");
        QTest::newRow("a hex without #")
            << QByteArray("[{\"hex\": \"000000\"}]") << 0 << QStringLiteral("{\"hex\":\"000000\"}");
        QTest::newRow("a channel past 255") << QByteArray("[{\"r\": 256, \"g\": 0, \"b\": 0}]") << 0
                                            << QStringLiteral("{\"b\":0,\"g\":0,\"r\":256}");
        QTest::newRow("a fraction") << QByteArray("[{\"r\": 0.5, \"g\": 0, \"b\": 0}]") << 0
                                    << QStringLiteral("{\"b\":0,\"g\":0,\"r\":0.5}");
        QTest::newRow("a number, not an object") << QByteArray("[1]") << 0 << QString();
    }

    void fault()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, quote);
        const PaletteRead read = DecodeJsonPalette(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault->line, line);
        QCOMPARE(read.fault->quote, quote);
    }
};

QTEST_APPLESS_MAIN(tst_JsonPalette)
#include "tst_JsonPalette.moc"

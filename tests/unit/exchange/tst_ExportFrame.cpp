#include "core/IniSettings.h"
#include "exchange/ExportFrame.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_ExportFrame : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("lines") << QStringLiteral("module.exports = {\n  colors: {\n")
                               << QStringLiteral("  }\n}\n");
        QTest::newRow("backslashes and a written \\n")
            << QStringLiteral("a\\nb\\\\c\\") << QStringLiteral("\\\n\\");
        QTest::newRow("spaces and quotes at the ends")
            << QStringLiteral("  \"x\" ") << QStringLiteral("; ");
    }

    void roundTrip()
    {
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Colvane.ini"));
        IniSettings settings(path);
        QVERIFY(writeExportFrame(settings, {header, footer}));
        QCOMPARE(readExportFrame(IniSettings(path)), (ExportFrame{header, footer}));
        // One line for each key, whatever the text: the section and its two keys.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count('\n'), 3);
    }
};

QTEST_APPLESS_MAIN(tst_ExportFrame)
#include "tst_ExportFrame.moc"

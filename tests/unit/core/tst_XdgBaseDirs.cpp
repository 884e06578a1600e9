#include "core/XdgBaseDirs.h"

#include <QTest>

class tst_XdgBaseDirs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("HOME", "/home/someone"); }

    void variable_countsOnlyWhenAbsolute_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: unset
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("dataHome");
        // One row per line reads as a table.
        // clang-format off
        QTest::newRow("unset") << QByteArray()
            << "/home/someone/.config" << "/home/someone/.local/share";
        QTest::newRow("empty") << QByteArray("")
            << "/home/someone/.config" << "/home/someone/.local/share";
        QTest::newRow("absolute") << QByteArray("/srv/xdg/")
            << "/srv/xdg" << "/srv/xdg";
        // A relative folder would be the one the program was started in.
        QTest::newRow("relative") << QByteArray("conf")
            << "/home/someone/.config" << "/home/someone/.local/share";
        QTest::newRow("dot") << QByteArray("./conf")
            << "/home/someone/.config" << "/home/someone/.local/share";
        // The shell expands a tilde, the variable itself never.
        QTest::newRow("tilde") << QByteArray("~/conf")
            << "/home/someone/.config" << "/home/someone/.local/share";
        // clang-format on
    }

    void variable_countsOnlyWhenAbsolute()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, configHome);
        QFETCH(QString, dataHome);
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        QCOMPARE(XdgBaseDirs::configHome(), configHome);
        QCOMPARE(XdgBaseDirs::dataHome(), dataHome);
    }
};

QTEST_GUILESS_MAIN(tst_XdgBaseDirs)
#include "tst_XdgBaseDirs.moc"

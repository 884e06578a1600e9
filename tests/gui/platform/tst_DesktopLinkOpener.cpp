#include "platform/DesktopLinkOpener.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in xdg-open that ends with status, in a folder that becomes the whole PATH.
bool writeXdgOpen(const QTemporaryDir &dir, int status)
{
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class tst_DesktopLinkOpener : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }

    // xdg-open's status tells whether a handler took the address; only a failure is said.
    void xdgOpenStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("opened") << 0 << QString();
        QTest::newRow("no handler") << 3 << QStringLiteral("no program is set up to open it");
        QTest::newRow("handler failed")
            << 4 << QStringLiteral("the program set up to open it failed");
        QTest::newRow("other") << 1 << QStringLiteral("xdg-open ended with status 1");
    }
    void xdgOpenStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(writeXdgOpen(dir, status));
        const QByteArray path = QFile::encodeName(dir.path()) + ":/bin:/usr/bin";
        qputenv("PATH", path);
        DesktopLinkOpener opener;
        QSignalSpy failed(&opener, &LinkOpener::failed);
        const QUrl url(QStringLiteral("mailto:someone@example.org"));
        opener.open(url);
        if (reason.isEmpty()) {
            // The opener keeps no process once it ended.
            QTRY_VERIFY(opener.children().isEmpty());
            QVERIFY(failed.isEmpty());
            return;
        }
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toUrl(), url);
        QCOMPARE(failed.at(0).at(1).toString(), reason);
    }

    // Without xdg-open, Qt looks for a browser itself; finding none is said too.
    void noOpenerAtAll_isSaid()
    {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        DesktopLinkOpener opener;
        QSignalSpy failed(&opener, &LinkOpener::failed);
        opener.open(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(1).toString(),
                 QStringLiteral("no web browser or mail program was found"));
    }

private:
    QByteArray m_path;
};

QTEST_MAIN(tst_DesktopLinkOpener)
#include "tst_DesktopLinkOpener.moc"

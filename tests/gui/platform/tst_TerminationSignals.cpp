#include "platform/TerminationSignals.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System)
        .size();
}

} // namespace

class tst_TerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void terminationSignal_isReportedAndNothingIsKept_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        // A closed terminal once ended the program without its settings written.
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // Each ends the program the ordinary way; each watcher gives back what it took, where it
    // once kept its socket pair open for good.
    void terminationSignal_isReportedAndNothingIsKept()
    {
        QFETCH(int, signal);
        const qsizetype before = openDescriptors();
        for (int round = 0; round < 3; ++round) {
            TerminationSignals watcher;
            QSignalSpy requested(&watcher, &TerminationSignals::terminationRequested);
            std::raise(signal);
            QVERIFY(requested.wait(5000));
        }
        QCOMPARE(openDescriptors(), before);
    }
};

QTEST_MAIN(tst_TerminationSignals)
#include "tst_TerminationSignals.moc"

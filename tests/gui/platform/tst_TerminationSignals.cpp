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
    // SIGTERM ends the program the ordinary way; each watcher gives back what it took, where
    // it once kept its socket pair open for good.
    void sigterm_isReportedAndNothingIsKept()
    {
        const qsizetype before = openDescriptors();
        for (int round = 0; round < 3; ++round) {
            TerminationSignals watcher;
            QSignalSpy requested(&watcher, &TerminationSignals::terminationRequested);
            std::raise(SIGTERM);
            QVERIFY(requested.wait(5000));
        }
        QCOMPARE(openDescriptors(), before);
    }
};

QTEST_MAIN(tst_TerminationSignals)
#include "tst_TerminationSignals.moc"

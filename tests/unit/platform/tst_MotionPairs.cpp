#include "platform/x11/MotionPairs.h"

#include <QTest>

// A motion event as the watcher reads it: its server time and whether it is the raw one.
struct Motion
{
    quint32 time;
    bool raw;
};
Q_DECLARE_METATYPE(QList<Motion>)

class tst_MotionPairs : public QObject
{
    Q_OBJECT
private slots:
    void isNewMotion_countsEachDeviceMotionOnce_data()
    {
        QTest::addColumn<QList<Motion>>("events");
        QTest::addColumn<QList<bool>>("news");
        QTest::newRow("raw then plain")
            << QList<Motion>{{5, true}, {5, false}, {21, true}} << QList<bool>{true, false, true};
        QTest::newRow("plain then raw")
            << QList<Motion>{{5, false}, {5, true}} << QList<bool>{true, false};
        QTest::newRow("raw alone, over a window that takes motion")
            << QList<Motion>{{5, true}, {21, true}, {37, true}} << QList<bool>{true, true, true};
        // A fast device may move twice within a millisecond: two raw events, two motions.
        QTest::newRow("two raw in one millisecond")
            << QList<Motion>{{5, true}, {5, true}} << QList<bool>{true, true};
        // A warp by another program comes as a plain event alone.
        QTest::newRow("warps") << QList<Motion>{{5, false}, {9, false}} << QList<bool>{true, true};
        QTest::newRow("the first event at time 0")
            << QList<Motion>{{0, false}} << QList<bool>{true};
    }

    void isNewMotion_countsEachDeviceMotionOnce()
    {
        QFETCH(QList<Motion>, events);
        QFETCH(QList<bool>, news);
        MotionPairs pairs;
        QList<bool> seen;
        for (const Motion &event : events)
            seen.append(pairs.isNewMotion(event.time, event.raw));
        QCOMPARE(seen, news);
    }
};

QTEST_GUILESS_MAIN(tst_MotionPairs)
#include "tst_MotionPairs.moc"

#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "core/FileVersion.h"
#include "delivery/DesktopNotifier.h"

#include <QSignalSpy>
#include <QTest>

class tst_DesktopNotifier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_bus.start()); }
    void notify_showsTheValueWithASwatchAndReplacesTheLastOne();
    void noServer_isSaidOnceAndEachNotificationStillEnds();

private:
    PrivateSessionBus m_bus;
};

void tst_DesktopNotifier::notify_showsTheValueWithASwatchAndReplacesTheLastOne()
{
    FakeNotificationServer server;
    QVERIFY(server.start());
    DesktopNotifier notifier;
    QSignalSpy finished(&notifier, &DesktopNotifier::finished);
    QSignalSpy unavailable(&notifier, &DesktopNotifier::unavailable);

    notifier.notify(QStringLiteral("#0080FF"), RGB(0, 128, 255));
    QVERIFY(finished.wait());
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(server.received.size(), 1);
    const FakeNotificationServer::Notification &shown = server.received.at(0);
    QCOMPARE(shown.summary, QStringLiteral("#0080FF"));
    QCOMPARE(shown.appName, ApplicationTitle());
    QCOMPARE(shown.replacesId, 0u);
    QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(), ApplicationId());
    const std::optional<FakeNotificationServer::Image> image =
        FakeNotificationServer::imageOf(shown);
    QVERIFY(image);
    const int side = DesktopNotifier::SwatchSide;
    QCOMPARE(image->width, side);
    QCOMPARE(image->height, side);
    QCOMPARE(image->channels, 3);
    QVERIFY(!image->hasAlpha);
    QCOMPARE(image->bitsPerSample, 8);
    QCOMPARE(image->rowStride, side * 3);
    QCOMPARE(image->data.size(), side * side * 3);
    QCOMPARE(image->pixelText(side / 2, side / 2), QStringLiteral("0,128,255"));
    QCOMPARE(image->pixelText(0, side - 1), QStringLiteral("128,128,128")); // the frame

    // A quick second capture takes the first one's place.
    notifier.notify(QStringLiteral("#FF8000"), RGB(255, 128, 0));
    QVERIFY(finished.wait());
    QCOMPARE(server.received.size(), 2);
    QCOMPARE(server.received.at(1).replacesId, 1u);
    QCOMPARE(FakeNotificationServer::imageOf(server.received.at(1))->pixelText(9, 30),
             QStringLiteral("255,128,0"));
    QCOMPARE(unavailable.size(), 0);
}

void tst_DesktopNotifier::noServer_isSaidOnceAndEachNotificationStillEnds()
{
    DesktopNotifier notifier;
    QSignalSpy finished(&notifier, &DesktopNotifier::finished);
    QSignalSpy unavailable(&notifier, &DesktopNotifier::unavailable);
    notifier.notify(QStringLiteral("0,128,255"), RGB(0, 128, 255));
    QCOMPARE(finished.size(), 0); // never within notify()
    notifier.notify(QStringLiteral("255,128,0"), RGB(255, 128, 0));
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    QCOMPARE(unavailable.size(), 1);
    QVERIFY(unavailable.at(0).at(0).toString().contains(u"notification"));
}

QTEST_MAIN(tst_DesktopNotifier)
#include "tst_DesktopNotifier.moc"

// The X11 frozen screen read through the live reader: each Qt screen's place in the picture,
// on a 1366-pixel-wide monitor beside a 1920 one, at each scale (the offscreen platform's
// screens from a file, under QT_SCALE_FACTOR). 1366 at 1.5 is 911 logical pixels, which 1.5
// takes to 1366.5: the screen must end where its monitor does, not a column into the next.
#include "FakeScreenReader.h"
#include "platform/ReaderSnapshot.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class tst_ReaderSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void read_eachScreenItsMonitorsDevicePixels();
};

void tst_ReaderSnapshot::read_eachScreenItsMonitorsDevicePixels()
{
    const QRect left(0, 0, 1366, 768), right(1366, 0, 1920, 1080);
    QImage desktop(right.right() + 1, right.bottom() + 1, QImage::Format_RGB32);
    desktop.fill(Qt::gray);
    FakeScreenReader reader(desktop, {left, right});
    const FrozenDesktop frozen = ReaderSnapshot::read(reader);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(frozen.areas.value(QStringLiteral("left")), left);
    QCOMPARE(frozen.areas.value(QStringLiteral("right")), right);
}

QTEST_MAIN(tst_ReaderSnapshot)
#include "tst_ReaderSnapshot.moc"

// Motion over the program's own windows: reported after the window has handled it, once for
// a burst, and not at all while not listening.
#include "platform/OwnWindowMotion.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// A motion handed straight to the window, with no events processed after it.
void moveOver(QWindow *window, QPointF at)
{
    QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Keeps the pointer where its last motion event put it, as the frozen overlay does.
class PointerWindow : public QWindow
{
public:
    QPoint pointer;

protected:
    void mouseMoveEvent(QMouseEvent *event) override { pointer = event->position().toPoint(); }
};

} // namespace

class tst_OwnWindowMotion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<PointerWindow>();
        m_window->resize(100, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void report_seesWhatTheWindowLearnt()
    {
        OwnWindowMotion motion;
        motion.setListening(true);
        QList<QPoint> seen;
        connect(&motion, &OwnWindowMotion::moved, this, [&] { seen.append(m_window->pointer); });
        QTest::mouseMove(m_window.get(), QPoint(10, 20));
        QTRY_COMPARE(seen, (QList<QPoint>{QPoint(10, 20)}));
        QTest::mouseMove(m_window.get(), QPoint(30, 40));
        QTRY_COMPARE(seen, (QList<QPoint>{QPoint(10, 20), QPoint(30, 40)}));
    }

    void burst_isOneReport()
    {
        OwnWindowMotion motion;
        motion.setListening(true);
        QSignalSpy moved(&motion, &OwnWindowMotion::moved);
        for (int x = 1; x <= 5; ++x)
            moveOver(m_window.get(), QPointF(x, x));
        QVERIFY(moved.isEmpty());
        QTRY_COMPARE(moved.size(), 1);
        QTest::qWait(20);
        QCOMPARE(moved.size(), 1);
    }

    void notListening_reportsNothing()
    {
        OwnWindowMotion motion;
        QSignalSpy moved(&motion, &OwnWindowMotion::moved);
        motion.setListening(true);
        moveOver(m_window.get(), QPointF(10, 20));
        motion.setListening(false); // before the report was delivered
        moveOver(m_window.get(), QPointF(30, 40));
        QTest::qWait(20);
        QVERIFY(moved.isEmpty());
    }

private:
    std::unique_ptr<PointerWindow> m_window;
};

QTEST_MAIN(tst_OwnWindowMotion)
#include "tst_OwnWindowMotion.moc"

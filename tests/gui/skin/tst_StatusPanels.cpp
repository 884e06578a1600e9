#include "skin/StatusPanels.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

class tst_StatusPanels : public QObject
{
    Q_OBJECT
private slots:
    // A notice or an address longer than its panel ends in "…"; its whole text is the panel's
    // tool tip. A text that fits has none.
    void aTextTooWideIsCutWithTheWholeInTheToolTip()
    {
        StatusPanels bar;
        bar.resize(300, 19);
        bar.setPanels({86, 158, 50});
        const QString address = QStringLiteral("Contact: someone-with-a-long-name@example.org");
        bar.setPanelText(0, QStringLiteral("Kevra"));
        bar.setPanelText(1, address);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QCOMPARE(bar.shownText(0), QStringLiteral("Kevra"));
        const QString cut = bar.shownText(1);
        QVERIFY2(cut.endsWith(u'…') && address.startsWith(cut.chopped(1)), qPrintable(cut));
        QVERIFY(bar.fontMetrics().horizontalAdvance(cut) <= bar.textRect(1).width());

        const auto tipAt = [&bar](int panel) {
            const QPoint at = bar.textRect(panel).center();
            QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
            QCoreApplication::sendEvent(&bar, &help);
        };
        tipAt(1);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), address);
        tipAt(0);
        QTRY_VERIFY(!QToolTip::isVisible()); // it fades
    }
};

QTEST_MAIN(tst_StatusPanels)
#include "tst_StatusPanels.moc"

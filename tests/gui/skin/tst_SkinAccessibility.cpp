#include "skin/SkinnedWindow.h"
#include "skin/StatusPanels.h"
#include "skin/StatusText.h"

#include <QAccessible>
#include <QFrame>
#include <QTest>
#include <QToolButton>

class tst_SkinAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // A skinned window is a frame by its title, and its buttons say what they do now.
    void window_isAFrameWhoseButtonsSayWhatTheyDo()
    {
        SkinnedWindow window;
        window.setCaption(QStringLiteral("Caption"));
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Caption"));
        auto *rollUp = window.findChild<QToolButton *>(QStringLiteral("RollUpButton"));
        const auto name = [rollUp] {
            return QAccessible::queryAccessibleInterface(rollUp)->text(QAccessible::Name);
        };
        QCOMPARE(name(), QStringLiteral("卷起"));
        window.setRolledUp(true);
        QCOMPARE(name(), QStringLiteral("展开"));
        QCOMPARE(rollUp->toolTip(), QStringLiteral("展开"));
        window.setRolledUp(false);
        QCOMPARE(name(), QStringLiteral("卷起"));
    }

    // The label reads what it shows; an announcement becomes its description.
    void statusText_isALabelNamedByItsText()
    {
        StatusText text;
        text.setAccessibleDescription(QStringLiteral("what it is"));
        text.setText(QStringLiteral("[10, 20]"));
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(&text);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("[10, 20]"));
        QCOMPARE(label->text(QAccessible::Description), QStringLiteral("what it is"));
        text.setText(QStringLiteral("[11, 20]"));
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("[11, 20]"));
        text.announce(QStringLiteral("Captured 1,2,3 black"));
        QCOMPARE(label->text(QAccessible::Description), QStringLiteral("Captured 1,2,3 black"));
    }

    // Each panel is a text of the bar, where it is drawn; the items go with the bar.
    void statusPanels_areTheBarsTexts()
    {
        auto *bar = new StatusPanels;
        bar->resize(300, 19);
        bar->setPanels({86, 158, 50});
        bar->setPanelText(0, QStringLiteral(" first"));
        bar->setPanelText(2, QStringLiteral("last"));
        bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        QAccessibleInterface *status = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(status->role(), QAccessible::StatusBar);
        QCOMPARE(status->childCount(), 3);
        QAccessibleInterface *first = status->child(0);
        QCOMPARE(first->role(), QAccessible::StaticText);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("first"));
        QCOMPARE(status->indexOfChild(status->child(2)), 2);
        QCOMPARE(status->child(2)->text(QAccessible::Name), QStringLiteral("last"));
        // The last panel takes the rest of the width.
        QCOMPARE(status->child(2)->rect(), QRect(bar->mapToGlobal(QPoint(244, 0)), QSize(56, 19)));
        const QPoint inSecond = bar->mapToGlobal(QPoint(100, 5));
        QCOMPARE(status->childAt(inSecond.x(), inSecond.y()), status->child(1));
        QVERIFY(!first->state().invisible);
        bar->hide();
        QVERIFY(first->state().invisible);
        const QAccessible::Id item = QAccessible::uniqueId(first);
        delete bar;
        QVERIFY(!QAccessible::accessibleInterface(item));
    }

    void drawnLine_isASeparator()
    {
        SkinnedWindow window; // installs the skin's interfaces
        QFrame line(&window);
        line.setFrameShape(QFrame::HLine);
        QFrame panel(&window);
        panel.setFrameShape(QFrame::Panel);
        QCOMPARE(QAccessible::queryAccessibleInterface(&line)->role(), QAccessible::Separator);
        QVERIFY(QAccessible::queryAccessibleInterface(&panel)->role() != QAccessible::Separator);
    }
};

QTEST_MAIN(tst_SkinAccessibility)
#include "tst_SkinAccessibility.moc"

#include "app/FormWidgets.h"
#include "palettes/FollowGeometry.h"
#include "palettes/PaletteGrid.h"
#include "palettes/PaletteOpener.h"
#include "palettes/TFormColor.h"
#include "ui_TFormColor.h"
#include "ui_TFormGetcolor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <memory>

// The main window with its form, the state record and the two opening commands.
struct MainWindowFixture
{
    QWidget main;
    Ui::TFormGetcolor ui;
    // Declared after main, so it is destroyed before it: the opener was given &main and must not
    // outlive that widget.
    std::unique_ptr<PaletteOpener> opener;

    MainWindowFixture()
    {
        ui.setupUi(&main);
        opener = std::make_unique<PaletteOpener>(FormWidgets::paletteOpener(ui), &main);
        main.setGeometry(120, 60, 433, 310);
        main.show();
    }
    TFormColor *palette() const { return opener->paletteWindow(); }
    QFrame *visiblePanel() const
    {
        QFrame *shown = nullptr;
        for (QFrame *panel : {palette()->form().Panel1, palette()->form().Panel2,
                              palette()->form().Panel3, palette()->form().Panel4}) {
            if (panel->isVisibleTo(palette())) {
                if (shown)
                    return nullptr; // more than one: as wrong as none
                shown = panel;
            }
        }
        return shown;
    }
    QPoint followTarget() const
    {
        return FollowPosition(main.frameGeometry(), palette()->frameGeometry(),
                              QGuiApplication::primaryScreen()->availableGeometry());
    }
};

class tst_TFormColor : public QObject
{
    Q_OBJECT
private slots:
    void button_firstOpensWebSafeAtCreationSizeThenReusesTheWindow()
    {
        MainWindowFixture f;
        QVERIFY(!f.palette());
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->parentWidget(), &f.main);
        QCOMPARE(window->windowTitle(), QStringLiteral("标准色盘"));
        QCOMPARE(window->form().bsSkinComboBox1->currentIndex(), 0);
        QCOMPARE(window->form().bsSkinComboBox1->count(), 4);
        QCOMPARE(f.visiblePanel(), window->form().Panel1);
        QCOMPARE(window->client()->size(), QSize(394, 316));

        // Closing may only hide the window: the next click must bring back the same object, so
        // pointers to it stay valid across a close.
        window->close();
        QVERIFY(!window->isVisible());
        f.ui.Button3->click();
        QCOMPARE(f.palette(), window);
        QVERIFY(window->isVisible());

        // Minimised from its caption: either command brings it back into sight.
        window->showMinimized();
        f.ui.Button3->click();
        QVERIFY(!window->isMinimized());
        window->showMinimized();
        f.ui.N14->trigger();
        QVERIFY(!window->isMinimized());
    }

    void selector_showsOnePanelAndSetsOuterHeight_data()
    {
        QTest::addColumn<int>("index");
        // Outer height of the whole window, caption included, not that of the panel.
        QTest::addColumn<int>("height");
        QTest::newRow("web-safe") << 0 << 355;
        QTest::newRow("basic") << 1 << 162;
        QTest::newRow("named") << 2 << 389;
        QTest::newRow("system") << 3 << 159;
    }
    void selector_showsOnePanelAndSetsOuterHeight()
    {
        QFETCH(int, index);
        QFETCH(int, height);
        MainWindowFixture f;
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        const std::array<QFrame *, 4> panels{window->form().Panel1, window->form().Panel2,
                                             window->form().Panel3, window->form().Panel4};
        // From another palette, so that the change handler runs for web-safe too.
        window->form().bsSkinComboBox1->setCurrentIndex(index == 1 ? 2 : 1);
        // setCurrentIndex() signals nothing when the index is already current, and opening leaves
        // it at 0. Row 0 therefore goes 0, 1, 0 and row 1 goes 0, 2, 1, so that this line is a
        // real change in each row.
        window->form().bsSkinComboBox1->setCurrentIndex(index);
        QCOMPARE(f.visiblePanel(), panels[std::size_t(index)]);
        QCOMPARE(window->frameGeometry().height(), height);
        QCOMPARE(window->width(), 394);

        // The palette already chosen, and no selection at all, change nothing.
        window->form().bsSkinComboBox1->setCurrentIndex(index);
        // The handler is called directly with -1, the index a combo box reports for no selection;
        // the combo box itself keeps its index.
        window->bsSkinComboBox1Change(-1);
        QCOMPARE(f.visiblePanel(), panels[std::size_t(index)]);
        QCOMPARE(window->frameGeometry().height(), height);
    }

    // The button reopens whichever palette was last chosen, while the menu command goes back to
    // web-safe. The window is closed before each command, so its being visible afterwards is that
    // command's doing.
    void menuAndButton_afterNamedWasChosen_differ()
    {
        MainWindowFixture f;
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        window->form().bsSkinComboBox1->setCurrentIndex(2);
        window->close();

        f.ui.Button3->click();
        QVERIFY(window->isVisible());
        QCOMPARE(f.visiblePanel(), window->form().Panel3);
        QCOMPARE(window->height(), 389);
        window->close();

        f.ui.N14->trigger();
        QCOMPARE(f.palette(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->form().bsSkinComboBox1->currentText(), QStringLiteral("安全色色盘"));
        QCOMPARE(f.visiblePanel(), window->form().Panel1);
        QCOMPARE(window->height(), 355);
    }

    void menu_beforeFirstOpen_createsWebSafeAt355()
    {
        MainWindowFixture f;
        f.ui.N14->trigger();
        TFormColor *window = f.palette();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(f.visiblePanel(), window->form().Panel1);
        QCOMPARE(window->height(), 355);
        // The menu's own horizontal place lasts only until the follow rule has spoken.
        QTRY_COMPARE(window->pos(), f.followTarget());
    }

    void tooltip_showsTheHintOfTheCellUnderThePointer_data()
    {
        QTest::addColumn<int>("palette");
        // In the grid's own coordinates, not those of the window.
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("hint");
        QTest::newRow("web-safe 9966FF") << 0 << QPoint(375, 42) << "#9966FF";
        QTest::newRow("basic black") << 1 << QPoint(10, 10) << "颜色名称：Black,颜色值：#000000";
        QTest::newRow("named midnightblue keeps its trailing blank")
            << 2 << QPoint(20, 220) << "颜色名称：midnightblue,颜色值：#191970 ";
        QTest::newRow("system first")
            << 3 << QPoint(30, 10) << "颜色名称：windowtext,颜色值：#000000";
        // An empty hint stands for "no tooltip at all" in the test body.
        QTest::newRow("gap between cells") << 0 << QPoint(35, 10) << QString();
    }
    void tooltip_showsTheHintOfTheCellUnderThePointer()
    {
        QFETCH(int, palette);
        QFETCH(QPoint, pos);
        QFETCH(QString, hint);
        MainWindowFixture f;
        f.ui.Button3->click();
        f.palette()->form().bsSkinComboBox1->setCurrentIndex(palette);
        PaletteGrid *grid = f.palette()->grid(palette);
        // The tooltip is shared by the whole application, so one from an earlier row is dismissed
        // first.
        QToolTip::hideText();
        // Sending the event by hand avoids the hover delay and any need for a real pointer. It
        // carries the same point twice, local to the grid and on the screen.
        QHelpEvent help(QEvent::ToolTip, pos, grid->mapToGlobal(pos));
        QCoreApplication::sendEvent(grid, &help);
        if (hint.isEmpty())
            QVERIFY(!QToolTip::isVisible());
        else
            QTRY_COMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
    }

    void cells_arePaintedWithFillOutlineAndGaps_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<QPoint>("inside");
        // The outline is part of this rectangle. QRect corners are inclusive: QRect(360, 35, 31,
        // 15) runs from (360, 35) to (390, 49).
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("web-safe 9966FF")
            << 0 << QPoint(375, 42) << QRect(360, 35, 31, 15) << QColor(0x99, 0x66, 0xFF);
        QTest::newRow("basic white")
            << 1 << QPoint(90, 10) << QRect(68, 3, 63, 30) << QColor(255, 255, 255);
        QTest::newRow("named darkseagreen")
            << 2 << QPoint(130, 80) << QRect(119, 71, 38, 22) << QColor(143, 188, 139);
        QTest::newRow("system highlight")
            << 3 << QPoint(240, 60) << QRect(225, 49, 54, 22) << QColor(0x31, 0x6A, 0xC5);
    }
    void cells_arePaintedWithFillOutlineAndGaps()
    {
        QFETCH(int, palette);
        QFETCH(QPoint, inside);
        QFETCH(QRect, cell);
        QFETCH(QColor, fill);
        MainWindowFixture f;
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        window->form().bsSkinComboBox1->setCurrentIndex(palette);
        const QImage image = window->grab().toImage();
        // The picture covers the whole window while the cells are given relative to the grid, so
        // this offset is added to each point looked up.
        const QPoint origin = window->grid(palette)->mapTo(window, QPoint(0, 0));
        const auto at = [&](QPoint p) { return QColor(image.pixel(origin + p)); };

        QCOMPARE(at(inside), fill);
        // The outline is one pixel wide, so the fill must begin one pixel in from the corner. For
        // web-safe 9966FF, (361, 36) and (389, 48) are filled, (360, 35) and (390, 49) are black,
        // and (391, 50) is already background.
        QCOMPARE(at(cell.topLeft() + QPoint(1, 1)), fill);
        QCOMPARE(at(cell.bottomRight() - QPoint(1, 1)), fill);
        for (const QPoint edge : {cell.topLeft(), cell.topRight(), cell.bottomLeft(),
                                  cell.bottomRight(), QPoint(cell.center().x(), cell.top())})
            QCOMPARE(at(edge), QColor(Qt::black));
        // Just outside the outline is the grey of the form, not another cell.
        QCOMPARE(at(cell.bottomRight() + QPoint(1, 1)), QColor(198, 198, 198));
    }

    // Tab reaches the shown palette's cells; the arrows walk them and Ctrl+C, Enter or Space
    // copies the current one. The walk is what assistive tools hear: the focused cell of a
    // table, by its name and value.
    void keys_walkTheCellsAndCopyTheCurrentOne()
    {
        MainWindowFixture f;
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        window->form().bsSkinComboBox1->setCurrentIndex(2); // named, ten to a row
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->form().bsSkinComboBox1->setFocus();
        PaletteGrid *grid = window->grid(2);
        for (int i = 0; i < 3 && QApplication::focusWidget() != grid; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->childCount(), 140);
        QCOMPARE(table->tableInterface()->rowCount(), 14);
        QCOMPARE(table->tableInterface()->columnCount(), 10);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("aliceblue #F0F8FF"));

        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentCell(), 11);
        QAccessibleInterface *cell = table->focusChild();
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("brown #A52A2A"));
        QVERIFY(cell->state().focused);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 1);
        QCOMPARE(cell->rect(), QRect(grid->mapToGlobal(grid->cells().at(11).bounds.topLeft()),
                                     grid->cells().at(11).bounds.size()));

        for (const QKeyCombination copy :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_C), QKeyCombination(Qt::Key_Return),
              QKeyCombination(Qt::Key_Space)}) {
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(grid, copy.key(), copy.keyboardModifiers());
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#A52A2A"));
        }
        // midnightblue's table value carries a blank; the copy is the colour's value alone.
        grid->setCurrentCell(90);
        QCOMPARE(table->focusChild()->text(QAccessible::Name),
                 QStringLiteral("midnightblue #191970"));
    }

    // The web-safe colours have no names of their own: the nearest CSS name speaks for them.
    void webSafeCells_readTheirValueAndTheNearestName()
    {
        MainWindowFixture f;
        f.ui.Button3->click();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.palette()->grid(0));
        QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("#000000 black"));
        QCOMPARE(table->tableInterface()->cellAt(0, 6)->text(QAccessible::Name),
                 QStringLiteral("#990000 darkred"));
    }

    void follow_keepsThePaletteBesideTheMainWindow()
    {
        MainWindowFixture f;
        f.ui.Button3->click();
        TFormColor *window = f.palette();
        QTRY_COMPARE(window->pos(), f.followTarget());

        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        f.main.move(screenWidth - 200, 80); // no room on the right: palette on the left
        QTRY_COMPARE(window->pos(), QPoint(screenWidth - 200 - 394, 80));
        // Nearer the left edge than the palette is wide, narrow enough for both on the screen.
        f.main.resize(380, 310);
        f.main.move(10, 80);
        const QPoint besideRight(f.main.frameGeometry().right() + 1, 80);
        QTRY_COMPARE(window->pos(), besideRight);

        window->move(5, 300); // dropped elsewhere
        QTRY_COMPARE(window->pos(), besideRight);

        window->form().bsSkinComboBox1->setCurrentIndex(2); // taller: the rule sees it
        QTRY_COMPARE(window->pos(), f.followTarget());

        window->hide(); // followed while hidden too
        f.main.move(15, 90);
        QTRY_COMPARE(window->pos(), QPoint(f.main.frameGeometry().right() + 1, 90));

        // Where it fits on neither side, it stays wholly on the screen, on the roomier side.
        f.main.resize(433, 310);
        f.main.move(300, 90);
        QTRY_COMPARE(window->pos(), QPoint(0, 90));
        f.main.move(100, 90);
        QTRY_COMPARE(window->pos(), QPoint(screenWidth - 394, 90));
    }

    void mainWindow_ownsThePaletteWindow()
    {
        // A QPointer turns null when its object is destroyed, so it can be asked after the fixture
        // has gone out of scope, where a plain pointer would dangle.
        QPointer<TFormColor> window;
        {
            MainWindowFixture f;
            f.ui.N14->trigger();
            window = f.palette();
            QVERIFY(window);
        }
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(tst_TFormColor)
#include "tst_TFormColor.moc"

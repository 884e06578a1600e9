#include "FileBytes.h"
#include "LoopWatch.h"
#include "app/FormWidgets.h"
#include "capture/ColorListHandlers.h"
#include "capture/ListUndo.h"
#include "capture/Mixer.h"
#include "colour/ExColor.h"
#include "colour/TemplateSettings.h"
#include "core/PickerState.h"
#include "ui_TFormGetcolor.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <csignal>
#include <sys/resource.h>

using Colours = QVector<COLORREF>;

namespace {

// Types a name into Qt's own file dialog and presses Enter, as a user would.
void typeFileName(QFileDialog *dialog, const QString &name)
{
    // The edit is found by the object name it has inside Qt's widget dialog. A failed QVERIFY
    // returns from this helper alone, so callers still close a dialog that stays open.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // keyClicks inserts at the cursor, so a name the dialog already offers would otherwise mix
    // with the typed one.
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The main window's list, value box, mixer and swatches, with the dialogs answered by
// the test instead of a user.
struct Window
{
    QWidget widget;
    Ui::TFormGetcolor ui;
    PickerState state;
    Mixer *mixer = nullptr;
    ColorListHandlers *handlers = nullptr;

    std::function<QString()> realOpenDialog, realSaveDialog;
    std::function<void(const QString &)> realShowError;
    QString openName, saveName;
    bool answerYes = false;
    QStringList questions, errors, notices;

    Window()
    {
        ui.setupUi(&widget);
        mixer = new Mixer(FormWidgets::mixer(ui), &widget, &widget);
        handlers = new ColorListHandlers(FormWidgets::list(ui), state, &widget, &widget);
        QObject::connect(handlers, &ColorListHandlers::rowChosen, mixer, &Mixer::showColour);
        realOpenDialog = handlers->askOpenName;
        realSaveDialog = handlers->askSaveName;
        realShowError = handlers->showError;
        handlers->askOpenName = [this] { return openName; };
        handlers->askSaveName = [this] { return saveName; };
        handlers->askYesNo = [this](const QString &question, const QString &title) {
            questions << title + u'|' + question;
            return answerYes;
        };
        handlers->showError = [this](const QString &text) { errors << text; };
        handlers->showInformation = [this](const QString &text) { notices << text; };
    }

    // What a capture does to the list: the live text on top, the colour as entry n + 1.
    void capture(COLORREF colour)
    {
        // The text is in the format the combo box shows now. After two captures row 0 is entry 2
        // and row 1 is entry 1. The list is changed directly, past the handlers, so tests that
        // need a text in the value box set it themselves.
        state.List.insertTop(ColorToValueText(colour, ui.combox_rgb->currentIndex()), colour);
        state.SelectedIndex = 0;
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < state.List.count(); ++row)
            texts << state.List.rowText(row);
        return texts;
    }

    // Runs to MaxEntries, not to the row count, so a change in entries left above the rows shows
    // up too. Colour and font colour alternate: positions 0 and 1 belong to entry 1.
    Colours entries() const
    {
        Colours all;
        for (int entry = 1; entry <= ColorList::MaxEntries; ++entry)
            all << state.List.ListColors(entry) << state.List.ListFontColors(entry);
        return all;
    }

    // Needed before a test asks for row positions, grabs pixels or clicks, since the layout is
    // settled once the window is exposed. A failure here returns to the test, which then goes on.
    void showAndWait()
    {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    // What the sampler's capture does through the handlers.
    void captureThrough(COLORREF colour)
    {
        handlers->insertCapture(ColorToValueText(colour, ui.combox_rgb->currentIndex()), colour);
    }

    // The list's context menu as a right click over row (or below the rows) opens it.
    QMenu *rowMenu(int row)
    {
        QWidget *viewport = ui.ListBox->viewport();
        const QPoint at = row >= 0 ? ui.ListBox->visualRect(state.List.index(row)).center()
                                   : QPoint(10, viewport->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
};

QAction *item(const QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

class tst_ColorListHandlers : public QObject
{
    Q_OBJECT
private slots:
    void drawItem_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focusFrame");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        const QColor red(255, 0, 0), cyan(0, 255, 255);
        QTest::newRow("plain") << int(QStyle::State_Enabled) << false << red << cyan;
        QTest::newRow("selected looks like plain")
            << int(QStyle::State_Enabled | QStyle::State_Selected) << false << red << cyan;
        QTest::newRow("keyboard focus adds dotted frame")
            << int(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Selected) << true
            << red << cyan;
        // The complement of a mid grey is the grey itself to the eye: the text goes black,
        // the focus frame with it.
        QTest::newRow("mid grey, black text")
            << int(QStyle::State_Enabled | QStyle::State_HasFocus) << true
            << QColor(0x7f, 0x7f, 0x7f) << QColor(Qt::black);
        QTest::newRow("steelblue, black text")
            << int(QStyle::State_Enabled) << false << QColor(0x46, 0x82, 0xb4) << QColor(Qt::black);
        QTest::newRow("green, white text")
            << int(QStyle::State_Enabled) << false << QColor(0, 0x80, 0) << QColor(Qt::white);
    }

    void drawItem()
    {
        QFETCH(int, state);
        QFETCH(bool, focusFrame);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);

        ColorList list;
        list.insertTop(QStringLiteral("255,0,0"), RGB(fill.red(), fill.green(), fill.blue()));
        QImage image(129, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State(state);
        option.palette.setColor(QPalette::Highlight, Qt::blue);
        option.font.setPixelSize(12);
        {
            QPainter painter(&image);
            ColorListDelegate::ListBoxDrawItem(&painter, option, list.index(0));
        }

        const QColor white(Qt::white);
        // The one-pixel white outline, on all four sides.
        for (int x : {0, 64, 128}) {
            QCOMPARE(image.pixelColor(x, 0), white);
            QCOMPARE(image.pixelColor(x, 19), white);
        }
        QCOMPARE(image.pixelColor(0, 10), white);
        QCOMPARE(image.pixelColor(128, 10), white);
        // The fill right of the text, clear of the focus frame.
        QCOMPARE(image.pixelColor(120, 10), fill);

        // Text in its colour, starting at (left + 2, top + 2).
        int textPixels = 0, firstX = image.width(), firstY = image.height();
        for (int y = 2; y < 19; ++y) {
            for (int x = 3; x < 100; ++x) {
                if (image.pixelColor(x, y) == text) {
                    ++textPixels;
                    firstX = std::min(firstX, x);
                    firstY = std::min(firstY, y);
                }
            }
        }
        QVERIFY2(textPixels > 20, qPrintable(QString::number(textPixels)));
        QVERIFY(firstX >= 2 && firstX <= 6);
        QVERIFY(firstY >= 2);

        // No highlight colour anywhere; the focus frame, dotted in the text colour, runs
        // just inside the outline.
        int framePixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(image.pixelColor(x, 10) != QColor(Qt::blue));
            framePixels += image.pixelColor(x, 1) == text;
        }
        QCOMPARE(framePixels > 20, focusFrame);
        QCOMPARE(framePixels < 100, true); // dotted, not solid
    }

    void listView_rowsTwentyHighOnWhite()
    {
        // Blue is captured last, so it is row 0 and red is row 1.
        Window w;
        w.capture(RGB(255, 0, 0));
        w.capture(RGB(0, 0, 255));
        w.showAndWait();
        const QRect top = w.ui.ListBox->visualRect(w.state.List.index(0));
        const QRect second = w.ui.ListBox->visualRect(w.state.List.index(1));
        QCOMPARE(top.height(), 20);
        // Row 1 starts right where the 20 pixels of row 0 end: no gap between rows and no margin
        // above them.
        QCOMPARE(second.top(), 20);
        // The viewport is grabbed, not the whole list, because visualRect gives its rectangles in
        // viewport coordinates.
        const QImage image = w.ui.ListBox->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(top.left() + 1, top.top()), QColor(Qt::white));
        // Two pixels in from the right edge is clear of the white outline and of a focus frame
        // inside it, and right of the text.
        QCOMPARE(image.pixelColor(top.right() - 2, top.center().y()), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(second.right() - 2, second.center().y()), QColor(255, 0, 0));
        // Below the rows the list is white.
        QCOMPARE(image.pixelColor(10, image.height() - 2), QColor(Qt::white));
    }

    void doubleClick_putsRowIntoValueBoxAndMixer()
    {
        // The first colour captured sinks to row 2. Captures leave SelectedIndex at 0, so finding
        // 2 afterwards proves that the click set it.
        Window w;
        w.capture(RGB(12, 34, 56));
        w.capture(RGB(200, 100, 0));
        w.capture(RGB(1, 2, 3));
        w.showAndWait();

        // A real double click: the first click selects, the second press double-clicks.
        const QPoint row2 = w.ui.ListBox->visualRect(w.state.List.index(2)).center();
        QTest::mouseClick(w.ui.ListBox->viewport(), Qt::LeftButton, {}, row2);
        QTest::mouseDClick(w.ui.ListBox->viewport(), Qt::LeftButton, {}, row2);

        QCOMPARE(w.state.SelectedIndex, 2);
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("12,34,56"));
        QCOMPARE(w.ui.SB_R->value(), 12);
        QCOMPARE(w.ui.SB_G->value(), 34);
        QCOMPARE(w.ui.SB_B->value(), 56);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(12, 34, 56));
        // Choosing a row leaves the list's order and texts as they were.
        QCOMPARE(w.rows(), (QStringList{"1,2,3", "200,100,0", "12,34,56"}));
    }

    // The value box's tool tip names the colour and grades it against the row below: what
    // a colour-blind user and a designer checking text on a background ask of it.
    void valueBoxTip_namesTheColourAndItsContrast()
    {
        Window w;
        const auto capture = [&w](COLORREF c) {
            w.handlers->insertCapture(ColorToValueText(c, FormatRGB), c);
        };
        capture(RGB(255, 255, 255));
        QCOMPARE(w.ui.edt_rgb->toolTip(), QStringLiteral("= white"));
        capture(RGB(0, 0, 0));
        QCOMPARE(w.ui.edt_rgb->toolTip(),
                 QStringLiteral("= black\nContrast with the next row: 21:1 AAA"));
        capture(RGB(0x77, 0x77, 0x77));
        QVERIFY2(w.ui.edt_rgb->toolTip().endsWith(u"4.69:1 AA"),
                 qPrintable(w.ui.edt_rgb->toolTip()));
        QVERIFY2(w.ui.edt_rgb->toolTip().startsWith(u"≈ "), qPrintable(w.ui.edt_rgb->toolTip()));
        w.ui.Mclear->trigger();
        QVERIFY(w.ui.edt_rgb->toolTip().isEmpty());

        // Another list under the selection (a file opened): a new format rewrites the box
        // from it, and the tip tells of what the box then shows.
        capture(RGB(255, 0, 0));
        w.state.List.clear();
        w.state.List.insertTop(QStringLiteral("0,255,0"), RGB(0, 255, 0));
        w.state.List.insertTop(QStringLiteral("0,0,255"), RGB(0, 0, 255));
        w.ui.combox_rgb->setFocus();
        QTest::keyClick(w.ui.combox_rgb, Qt::Key_Down);
        QCOMPARE(w.ui.edt_rgb->text(), ColorToValueText(RGB(0, 0, 255), FormatHTML));
        QVERIFY2(w.ui.edt_rgb->toolTip().startsWith(u"= blue\n"),
                 qPrintable(w.ui.edt_rgb->toolTip()));
    }

    // oklch() is longer than a row and the value box: the row cuts it with "…", the box shows
    // its start, and both tool tips have it whole. A value that fits has no such tip.
    void longValue_cutWithTheWholeInTheToolTips()
    {
        Window w;
        w.showAndWait();
        const QString longValue = ColorToValueText(RGB(70, 130, 180), FormatOklch);
        w.handlers->insertCapture(QStringLiteral("1,2,3"), RGB(1, 2, 3));
        w.handlers->insertCapture(longValue, RGB(70, 130, 180));

        QCOMPARE(w.ui.edt_rgb->cursorPosition(), 0);
        QVERIFY2(w.ui.edt_rgb->toolTip().startsWith(longValue + u"\n= steelblue"),
                 qPrintable(w.ui.edt_rgb->toolTip()));

        QListView *view = w.ui.ListBox;
        const QRect top = view->visualRect(w.state.List.index(0));
        const QString shown = ColorListDelegate::shownText(longValue, top, view->font());
        QVERIFY2(shown.endsWith(u'…') && shown.size() < longValue.size(), qPrintable(shown));
        const auto tipAt = [view](QPoint at) {
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(top.center()), longValue);
        const QRect second = view->visualRect(w.state.List.index(1));
        QCOMPARE(ColorListDelegate::shownText(QStringLiteral("1,2,3"), second, view->font()),
                 QStringLiteral("1,2,3"));
        tipAt(second.center());
        QTRY_VERIFY(!QToolTip::isVisible()); // it fades

        // Rows enough for a scroll bar: the rows take the narrower width, with no scrolling
        // sideways.
        for (int k = 0; k < 8; ++k)
            w.handlers->insertCapture(longValue, RGB(70, 130, 180));
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QCOMPARE(view->visualRect(w.state.List.index(0)).width(), view->viewport()->width());
        QVERIFY(view->viewport()->width() < 129);

        w.handlers->ListBoxDblClick(w.state.List.index(9));
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("1,2,3"));
        QVERIFY2(!w.ui.edt_rgb->toolTip().startsWith(u"1,2,3"),
                 qPrintable(w.ui.edt_rgb->toolTip()));
    }

    void open_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Colours>("entries"); // ListColors[1], [2], ...
        QTest::addColumn<int>("leftOut");

        // A COLORREF has red in its low byte, so 255 is pure red. The file lists the top row first
        // while entries count from the bottom: its first line becomes row 0 but entry 2.
        QTest::newRow("red over white in RGB")
            << QByteArray("255\r\n16777215\r\n") << int(FormatRGB)
            << QStringList{"255,0,0", "255,255,255"} << Colours{16777215, 255} << 0;
        // A bare \n ends a line as well as \r\n does.
        QTest::newRow("rows in the current format")
            << QByteArray("255\n") << int(FormatHEX)
            << QStringList{ColorToValueText(255, FormatHEX)} << Colours{255} << 0;
        // In this format no row texts are made, yet the colours are stored, the last line as entry
        // 1.
        QTest::newRow("no format fills entries without rows")
            << QByteArray("1\r\n2\r\n3\r\n") << int(FormatNone) << QStringList{} << Colours{3, 2, 1}
            << 0;
        QTest::newRow("empty file")
            << QByteArray() << int(FormatRGB) << QStringList{} << Colours{} << 0;
        QByteArray many;
        QStringList hundred;
        // Lines hold 0 to 149 and the first 100 stay. Line value 0 is the top row, entry 100, and
        // 99 is the bottom one, entry 1; the other 50 are reported as left out.
        for (int k = 0; k < 150; ++k) {
            many += QByteArray::number(k) + "\r\n";
            if (k < 100)
                hundred << ColorToValueText(COLORREF(k), FormatRGB);
        }
        QTest::newRow("150 lines keep the top 100")
            << many << int(FormatRGB) << hundred << Colours{99, 98} << 50;
    }

    void open()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QFETCH(QStringList, rows);
        QFETCH(Colours, entries);
        QFETCH(int, leftOut);

        QTemporaryDir dir;
        Window w;
        // A row that no table entry expects: if opening added to the list instead of replacing it,
        // the row comparison would fail.
        w.capture(RGB(9, 9, 9));
        w.ui.edt_rgb->setText(QStringLiteral("9,9,9"));
        w.state.SelectedIndex = 0;
        // Set before the open, which writes the rows in the format selected at that time.
        w.ui.combox_rgb->setCurrentIndex(format);
        w.openName = dir.filePath(QStringLiteral("list.kvc"));
        QVERIFY(writeBytes(w.openName, bytes));

        w.ui.Mopen->trigger();

        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(w.rows(), rows);
        // Checks as many entries as the table names; for the 150 lines that is the bottom two.
        for (int k = 0; k < entries.size(); ++k) {
            QCOMPARE(w.state.List.ListColors(k + 1), entries.at(k));
            QCOMPARE(w.state.List.ListFontColors(k + 1), Complement(entries.at(k)));
        }
        // One notice when lines were dropped, carrying their number, and none otherwise.
        QCOMPARE(w.notices.size(), leftOut > 0 ? 1 : 0);
        if (leftOut > 0)
            QVERIFY(w.notices.constFirst().contains(QString::number(leftOut)));
        // Opening leaves the value box and the selection alone.
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("9,9,9"));
        QCOMPARE(w.state.SelectedIndex, 0);
    }

    void openFailure_leavesEverythingAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: the file does not exist
        QTest::addColumn<QString>("error");
        QTest::newRow("missing file")
            << QByteArray() << QStringLiteral("Cannot open file \"%1\". No such file or directory");
        QTest::newRow("bad last line")
            << QByteArray("255\r\n16777215\r\nwhite\r\n")
            << QStringLiteral(
                   "Cannot open file \"%1\". Line 3: 'white' is not a valid integer value");
        QTest::newRow("empty line inside")
            << QByteArray("255\r\n\r\n1\r\n")
            << QStringLiteral("Cannot open file \"%1\". Line 2: '' is not a valid integer value");
        QTest::newRow("cancelled") << QByteArray() << QString();
        QTest::newRow("folder") << QByteArray()
                                << QStringLiteral(
                                       "Cannot open file \"%1\". It is a folder, not a file");
    }

    // A failed open used to empty the list first and lose the user's unsaved colours.
    void openFailure_leavesEverythingAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);

        QTemporaryDir dir;
        Window w;
        w.capture(RGB(1, 2, 3));
        w.capture(RGB(4, 5, 6));
        w.ui.edt_rgb->setText(QStringLiteral("4,5,6"));
        const QStringList rowsBefore = w.rows();
        const Colours entriesBefore = w.entries();
        if (!error.isEmpty())
            w.openName = dir.filePath(QStringLiteral("list.kvc"));
        if (!bytes.isEmpty())
            QVERIFY(writeBytes(w.openName, bytes));
        if (error.contains(QLatin1String("folder")))
            QVERIFY(QDir().mkdir(w.openName));

        w.handlers->MopenClick();

        QCOMPARE(w.errors, error.isEmpty() ? QStringList{} : QStringList{error.arg(w.openName)});
        QCOMPARE(w.rows(), rowsBefore);
        QCOMPARE(w.entries(), entriesBefore);
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("4,5,6"));
    }

    void open_anySize_neverStallsTheWindow_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("size");
        QTest::newRow("100 MB of colours") << QByteArray("16777215\r\n") << qint64(100);
        // A minified text opened by mistake: the error box laid out its one line for 16.7 s.
        QTest::newRow("3 MB on one line") << QByteArray("x") << qint64(3);
    }

    // What the user sees is the error box, at once, and the list as it was; meanwhile the
    // window goes on answering.
    void open_anySize_neverStallsTheWindow()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        Window w;
        w.capture(RGB(1, 2, 3));
        w.handlers->showError = w.realShowError;
        w.openName = dir.filePath(QStringLiteral("big.kvc"));
        {
            QFile file(w.openName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray block = line.repeated(1024 * 1024 / line.size());
            for (qint64 written = 0; written < size * 1024 * 1024; written += block.size())
                QVERIFY(file.write(block) == block.size());
        }
        w.showAndWait();

        QString shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        closer.start(50);
        LoopWatch watch;
        bool opened = false;
        QTimer::singleShot(0, w.handlers, [&] {
            w.handlers->MopenClick();
            opened = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(opened, 60000);
        QTest::qWait(100); // the watch counts a stall at its next turn

        // A window blocked for seconds is the fault; a busy machine costs a fraction of one.
        QVERIFY2(
            watch.worstGap() < 2000,
            qPrintable(QStringLiteral("the window stood still for %1 ms").arg(watch.worstGap())));
        QVERIFY2(shown.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(w.openName)) &&
                     shown.size() < 300,
                 qPrintable(shown.left(300)));
        QCOMPARE(w.state.List.coloursTopFirst(), Colours{RGB(1, 2, 3)});
    }

    void saveThenOpen_sameColoursInCurrentFormat()
    {
        QTemporaryDir dir;
        Window w;
        w.capture(16777215);
        w.capture(255);
        w.saveName = dir.filePath(QStringLiteral("list.kvc"));
        w.ui.Msave->trigger();
        // The top row is written first, as a plain decimal number whatever format the rows show.
        QCOMPARE(contents(w.saveName), QByteArray("255\r\n16777215\r\n"));
        QVERIFY(w.questions.isEmpty());

        // With another format and an emptied list, the rows that come back can stem only from the
        // numbers in the file, and are written anew in HTML form.
        w.ui.combox_rgb->setCurrentIndex(FormatHTML);
        w.ui.Mclear->trigger();
        w.openName = w.saveName;
        w.ui.Mopen->trigger();
        QCOMPARE(w.rows(), (QStringList{ColorToValueText(255, FormatHTML),
                                        ColorToValueText(16777215, FormatHTML)}));
        QCOMPARE(w.state.List.coloursTopFirst(), (Colours{255, 16777215}));
    }

    void save_typedNameGetsLowerCaseSuffix()
    {
        QTemporaryDir dir;
        Window w;
        w.capture(7);
        w.saveName = dir.filePath(QStringLiteral("mylist"));
        w.handlers->MsaveClick();
        QCOMPARE(contents(dir.filePath(QStringLiteral("mylist.kvc"))), QByteArray("7\r\n"));
        // The suffix replaces nothing: the file is made under the longer name and none under the
        // bare one.
        QVERIFY(!QFile::exists(w.saveName));

        // A name that already has a suffix, even a different one, is used as typed.
        w.saveName = dir.filePath(QStringLiteral("other.txt"));
        w.handlers->MsaveClick();
        QCOMPARE(contents(w.saveName), QByteArray("7\r\n"));
    }

    void open_typedNameWithoutSuffix()
    {
        QTemporaryDir dir;
        // The two files hold different colours, 255 for red and 65280 = 255 * 256 for green, so
        // the row shows which of them was read.
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("mylist.kvc")), "255\r\n"));
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("plain")), "65280\r\n"));
        Window w;
        w.openName = dir.filePath(QStringLiteral("mylist"));
        w.handlers->MopenClick();
        QCOMPARE(w.rows(), QStringList{QStringLiteral("255,0,0")});
        // A file of exactly the typed name wins over the suffix.
        w.openName = dir.filePath(QStringLiteral("plain"));
        w.handlers->MopenClick();
        QCOMPARE(w.rows(), QStringList{QStringLiteral("0,255,0")});
        QCOMPARE(w.errors, QStringList{});
    }

    void saveEmptyList_writesZeroBytes()
    {
        QTemporaryDir dir;
        Window w;
        w.saveName = dir.filePath(QStringLiteral("empty.kvc"));
        w.handlers->MsaveClick();
        // An empty list is still saved: the file is made, with not even a line break in it.
        QVERIFY(QFile::exists(w.saveName));
        QCOMPARE(contents(w.saveName), QByteArray());
    }

    void overwrite_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("after");
        // Bytes that are no colour list, so a file read and written again would not pass for one
        // left untouched.
        QTest::newRow("No keeps the file byte for byte") << false << QByteArray("old \x01\xff\n");
        QTest::newRow("Yes replaces it") << true << QByteArray("65280\r\n");
    }

    void overwrite()
    {
        QFETCH(bool, yes);
        QFETCH(QByteArray, after);

        QTemporaryDir dir;
        Window w;
        w.capture(RGB(0, 255, 0));
        w.saveName = dir.filePath(QStringLiteral("list.kvc"));
        QVERIFY(writeBytes(w.saveName, "old \x01\xff\n"));
        w.answerYes = yes;

        w.handlers->MsaveClick();

        // The question names the full path and is asked once, whichever answer follows.
        QCOMPARE(w.questions, QStringList{QStringLiteral("另存为|") + w.saveName +
                                          QStringLiteral("已存在。要替换它吗？")});
        QCOMPARE(contents(w.saveName), after);
        QCOMPARE(w.errors, QStringList{});
    }

    // Tests run as root, which ignores permission bits: /proc refuses new files from
    // everyone, a regular file cannot be a parent directory, and a file size limit cuts a
    // write short the way a full disk does.
    void saveFailure_data()
    {
        QTest::addColumn<QString>("target"); // %1: a temporary directory
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("read-only directory") << QStringLiteral("/proc/colvane-list.kvc") << false;
        QTest::newRow("parent is a file") << QStringLiteral("%1/plain/list.kvc") << false;
        QTest::newRow("disk full keeps the old file") << QStringLiteral("%1/old.kvc") << true;
    }

    void saveFailure()
    {
        QFETCH(QString, target);
        QFETCH(bool, diskFull);

        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("plain")), "keep"));
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("old.kvc")), "255\r\n"));
        // The /proc path has no placeholder, so arg is used only on the targets inside the
        // temporary directory.
        const QString name = target.contains(u'%') ? target.arg(dir.path()) : target;
        Window w;
        // Each colour is 16776960 + k, eight digits and a line break of two bytes, so the file
        // needs 500 bytes and cannot fit the limit of 64.
        for (int k = 0; k < 50; ++k)
            w.capture(RGB(k, 255, 255));
        w.saveName = name;
        // The disk-full target exists already; without a Yes the save would stop at the question
        // and never reach the write.
        w.answerYes = true;

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error the handlers can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (diskFull) {
            rlimit small = saved;
            // Lowering just the soft limit leaves the hard one in place, so the old value can be
            // set again.
            small.rlim_cur = 64;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        w.handlers->MsaveClick();
        // Limit and signal handler are put back before the first check, because a failing check
        // returns at once and would leave later tests with them.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.constFirst().startsWith(
                     QStringLiteral("Cannot create file \"%1\". ").arg(name)),
                 qPrintable(w.errors.constFirst()));
        QVERIFY(w.errors.constFirst().size() > name.size() + 22); // a reason follows
        QCOMPARE(contents(dir.filePath(QStringLiteral("old.kvc"))), QByteArray("255\r\n"));
        QCOMPARE(contents(dir.filePath(QStringLiteral("plain"))), QByteArray("keep"));
        QVERIFY(!QFile::exists(name) || diskFull);
        // Exactly the two files from before: a failed save leaves no partial or temporary file
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("old.kvc"), QStringLiteral("plain")}));
    }

    // The swatches empty themselves on listCleared (tst_Swatches).
    void clear_emptiesListValueBoxAndSwatches()
    {
        Window w;
        w.capture(RGB(1, 2, 3));
        w.capture(RGB(4, 5, 6));
        w.state.SelectedIndex = 1;
        w.ui.edt_rgb->setText(QStringLiteral("1,2,3"));
        // The spy must exist before the clear, as it counts only signals sent after it was made.
        QSignalSpy cleared(w.handlers, &ColorListHandlers::listCleared);

        w.ui.Mclear->trigger();

        QCOMPARE(w.state.List.count(), 0);
        QCOMPARE(w.ui.edt_rgb->text(), QString());
        QCOMPARE(cleared.count(), 1);
        // Clearing removes the rows but keeps the selected index and the stored colours, so entry
        // 2 still reads (4,5,6) with no row to show it.
        QCOMPARE(w.state.SelectedIndex, 1);
        QCOMPARE(w.state.List.ListColors(2), RGB(4, 5, 6));
    }

    // The real dialogs: our filter, ".KVC" files listed on a file system that tells the
    // cases apart, and no overwrite question of Qt's own before ours.
    void openDialog_filterShowsBothCases()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.kvc", "B.KVC", "c.txt"})
            QVERIFY(writeBytes(dir.filePath(QString::fromLatin1(name)), "1\r\n"));
        Window w;
        w.handlers->askOpenName = w.realOpenDialog;

        QStringList filters, shown;
        QString title;
        // MopenClick does not return while its dialog is open, so the work is queued first and
        // runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            // If no file dialog is up, the lambda leaves title and filters empty and the
            // comparisons below fail.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            dialog->setDirectory(dir.path());
            auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
            (void)QTest::qWaitFor(
                [&] { return view && view->model()->rowCount(view->rootIndex()) >= 2; });
            // Qt lists the directory in the background, so names are read after the wait for two
            // rows; a visible c.txt would come along and fail the comparison.
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
                shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
            typeFileName(dialog, QStringLiteral("B.KVC"));
            // A dialog still open here would keep MopenClick from ever returning.
            if (dialog->isVisible())
                dialog->reject();
        });
        w.handlers->MopenClick();

        QCOMPARE(title, QStringLiteral("打开"));
        QCOMPARE(filters, QStringList{QStringLiteral("Kevra颜色文件(*.kvc)")});
        // Sorting by character code puts capitals first and makes the result independent of the
        // dialog's order.
        shown.sort();
        QCOMPARE(shown, (QStringList{"B.KVC", "a.kvc"}));
        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(w.rows(), QStringList{QStringLiteral("1,0,0")});
    }

    void saveDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("existed");
        QTest::newRow("new name gets the suffix") << "fresh"
                                                  << "fresh.kvc" << false;
        QTest::newRow("existing file asked once, by us") << "old.kvc"
                                                         << "old.kvc" << true;
    }

    void saveDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, existed);

        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("old.kvc")), "1\r\n"));
        Window w;
        w.capture(RGB(0, 0, 255));
        w.answerYes = true;
        w.handlers->askSaveName = w.realSaveDialog;

        QString title;
        QStringList filters;
        bool askedByQt = false;
        // Queued before MsaveClick for the same reason as in the open test: the dialog blocks
        // until it is answered.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->setDirectory(dir.path());
            // Should Qt ask on its own, its box would block the Return: answer it, note it.
            QTimer::singleShot(200, [&] {
                // The handlers' own question goes to the recording callback and opens no box, so a
                // message box found here comes from Qt.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    askedByQt = true;
                    box->reject();
                }
            });
            typeFileName(dialog, typed);
            if (dialog->isVisible())
                dialog->reject();
        });
        w.handlers->MsaveClick();

        QCOMPARE(title, QStringLiteral("另存为"));
        QCOMPARE(filters, QStringList{QStringLiteral("Kevra颜色文件(*.kvc)")});
        QVERIFY(!askedByQt);
        // The existing file brings one question and the new name none. Blue is 255 * 65536 =
        // 16711680 in the file.
        QCOMPARE(w.questions.size(), existed ? 1 : 0);
        QCOMPARE(contents(dir.filePath(written)), QByteArray("16711680\r\n"));
    }

    void copyButton_copiesValueBoxNotLiveText()
    {
        Window w;
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("held before"));
        w.ui.edt_rgb->setText(QStringLiteral("#0A0B0C"));
        QTest::mouseClick(w.ui.Button1, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("#0A0B0C"));

        // With the value box empty the button must leave the clipboard alone, so a known text is
        // put there again first.
        clipboard->setText(QStringLiteral("held before"));
        w.ui.edt_rgb->clear();
        QTest::mouseClick(w.ui.Button1, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("held before"));
    }

    // Delete takes the selected row, and the next one takes its place for another Delete.
    void deleteKey_takesTheSelectedRow()
    {
        Window w;
        for (COLORREF colour : {1u, 2u, 3u, 4u})
            w.captureThrough(colour);
        w.showAndWait();
        QSignalSpy changed(w.handlers, &ColorListHandlers::rowsChanged);
        w.state.SelectedIndex = 2;
        w.ui.ListBox->setFocus();
        w.ui.ListBox->setCurrentIndex(w.state.List.index(1));

        QTest::keyClick(w.ui.ListBox, Qt::Key_Delete);
        QCOMPARE(w.state.List.coloursTopFirst(), (Colours{4, 2, 1}));
        QCOMPARE(w.state.SelectedIndex, 1); // the value box's row moved up with the rest
        QTest::keyClick(w.ui.ListBox, Qt::Key_Delete);
        QCOMPARE(w.state.List.coloursTopFirst(), (Colours{4, 1}));
        QCOMPARE(w.state.SelectedIndex, -1);
        QCOMPARE(w.rows(), (QStringList{"4,0,0", "1,0,0"}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).value<Colours>(), (Colours{4, 1}));

        // Only the list's own key: Delete in the value box takes no row.
        w.ui.edt_rgb->setFocus();
        QTest::keyClick(w.ui.edt_rgb, Qt::Key_Delete);
        QCOMPARE(w.state.List.count(), 2);
    }

    void rowMenu_copiesDeletesAndSendsToTheMixer()
    {
        Window w;
        w.handlers->setTemplateFormats(compileTemplates(
            {{QStringLiteral("Android"), QStringLiteral("Color(0xFF{RR}{GG}{BB})")}}));
        const COLORREF teal = RGB(0, 128, 128);
        for (COLORREF colour : {RGB(1, 2, 3), teal, RGB(200, 0, 0)})
            w.captureThrough(colour);
        w.showAndWait();
        QClipboard *clipboard = QGuiApplication::clipboard();

        QMenu *menu = w.rowMenu(1);
        QVERIFY(menu);
        QCOMPARE(actionNames(menu), (QStringList{"MCopyRow", QString(), "MDeleteRow", "MRowToMixer",
                                                 "-", "MUndo", "MRedo"}));
        QCOMPARE(menu->actions().at(1)->menu()->objectName(), QStringLiteral("MCopyRowAs"));
        item(menu, "MCopyRow")->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("0,128,128"));

        // 复制为: every format of the box, the user's templates after the built-in ones.
        const QMenu *copyAs = menu->findChild<QMenu *>(QStringLiteral("MCopyRowAs"));
        QCOMPARE(copyAs->actions().size(), w.ui.combox_rgb->count());
        QCOMPARE(copyAs->actions().at(FormatHEX)->text(), QStringLiteral("HEX"));
        QCOMPARE(copyAs->actions().last()->text(), QStringLiteral("Android"));
        copyAs->actions().at(FormatHTML)->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("#008080"));
        copyAs->actions().last()->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("Color(0xFF008080)"));

        item(menu, "MRowToMixer")->trigger();
        QCOMPARE(w.ui.Shape->brushColor(), QColor(0, 128, 128));
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("200,0,0")); // unlike a double click
        menu->close();

        menu = w.rowMenu(1);
        item(menu, "MDeleteRow")->trigger();
        menu->close();
        QCOMPARE(w.state.List.coloursTopFirst(), (Colours{RGB(200, 0, 0), RGB(1, 2, 3)}));

        // Below the rows: only what is not about a row.
        menu = w.rowMenu(-1);
        QVERIFY(menu);
        QCOMPARE(actionNames(menu), (QStringList{"MUndo", "MRedo"}));
        QVERIFY(menu->actions().at(0)->isEnabled());
        QVERIFY(!menu->actions().at(1)->isEnabled());
        menu->close();
    }

    // Actions, one a word: cN captures colour N, dR deletes row R with the Delete key, x is
    // 全部清除, o opens a file of 7 and 8, e takes 5 and 6 written by another copy, z is
    // Ctrl+Z, Z is Ctrl+Shift+Z.
    void undoRedo_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<Colours>("rows");
        QTest::newRow("delete undone") << "c1 c2 c3 d1 z" << Colours{3, 2, 1};
        QTest::newRow("delete undone and done again") << "c1 c2 c3 d1 z Z" << Colours{3, 1};
        QTest::newRow("clear undone") << "c1 c2 x z" << Colours{2, 1};
        QTest::newRow("open undone") << "c1 o z" << Colours{1};
        QTest::newRow("open done again") << "c1 o z Z" << Colours{7, 8};
        QTest::newRow("another copy's list undone") << "c1 e z" << Colours{1};
        QTest::newRow("captures are not undone") << "c1 c2 z" << Colours{2, 1};
        QTest::newRow("a capture after a delete stays")
            << "c1 c2 c3 d0 c4 z" << Colours{4, 3, 2, 1};
        QTest::newRow("a capture after a clear stays") << "c1 c2 x c3 z" << Colours{3, 2, 1};
        QTest::newRow("a capture stays through undo and redo")
            << "c1 c2 d1 c3 z Z" << Colours{3, 2};
        QTest::newRow("a capture between two changes") << "c1 c2 d1 c3 d0 z z" << Colours{3, 2, 1};
        QTest::newRow("a new change drops what was undone") << "c1 c2 d0 z d1 Z" << Colours{2};
        QTest::newRow("ten steps back")
            << "c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 c11 d0 d0 d0 d0 d0 d0 d0 d0 d0 d0 "
               "z z z z z z z z z z"
            << Colours{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("four back, the capture kept, and all four again")
            << "c1 c2 c3 d0 x c4 o e z z z z Z Z Z Z" << Colours{5, 6};
        QTest::newRow("four back, the capture kept")
            << "c1 c2 c3 d0 x c4 o e z z z z" << Colours{4, 3, 2, 1};
    }

    void undoRedo()
    {
        QFETCH(QString, actions);
        QFETCH(Colours, rows);
        QTemporaryDir dir;
        Window w;
        w.openName = dir.filePath(QStringLiteral("list.kvc"));
        QVERIFY(writeBytes(w.openName, "7\r\n8\r\n"));
        w.showAndWait();
        QVERIFY(QTest::qWaitForWindowActive(&w.widget));
        for (const QString &action : actions.split(u' ')) {
            const int n = action.mid(1).toInt();
            switch (action.at(0).unicode()) {
            case u'c':
                w.captureThrough(COLORREF(n));
                break;
            case u'd':
                w.ui.ListBox->setFocus();
                w.ui.ListBox->setCurrentIndex(w.state.List.index(n));
                QTest::keyClick(w.ui.ListBox, Qt::Key_Delete);
                break;
            case u'x':
                w.ui.Mclear->trigger();
                break;
            case u'o':
                w.ui.Mopen->trigger();
                break;
            case u'e':
                w.handlers->takeChangeFromElsewhere({5, 6});
                break;
            case u'z':
                QTest::keyClick(&w.widget, Qt::Key_Z, Qt::ControlModifier);
                break;
            case u'Z':
                QTest::keyClick(&w.widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            }
        }
        QCOMPARE(w.state.List.coloursTopFirst(), rows);
        // Each row in the format, whether captured, restored or done again.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(w.state.List.rowText(row), ColorToValueText(rows.at(row), FormatRGB));
    }

    // The captures' count of the list says which rows came after a change.
    void rowsChanged_tellsTheCapturesSoFar()
    {
        Window w;
        QSignalSpy changed(w.handlers, &ColorListHandlers::rowsChanged);
        w.captureThrough(1);
        w.handlers->showHistory({8, 9});
        w.captureThrough(2);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(1).at(0).value<Colours>(), (Colours{8, 9}));
        QCOMPARE(changed.at(2).at(0).value<Colours>(), (Colours{2, 8, 9}));
        QCOMPARE(changed.at(2).at(1).value<quint64>(), quint64(2));
        // The kept history at start is nothing to undo.
        QVERIFY(!w.handlers->undo().stack().canUndo());
    }

    void formatChange_rewritesValueBoxAndRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("valueBox");
        QTest::addColumn<QStringList>("rowTexts");
        // The same text the test puts into the value box: these rows expect it to survive.
        const QString keep = QStringLiteral("kept");
        QTest::newRow("empty list") << 0 << 0 << keep << QStringList();
        // Entries 1, 2, 3 hold (1,2,3), (4,5,6), (7,8,9); row 0 is entry 3.
        const QStringList hex{QStringLiteral("0x090807"), QStringLiteral("0x060504"),
                              QStringLiteral("0x030201")};
        // With three rows, row 1 is entry 3 - 1 = 2, the colour (4,5,6). This format writes blue
        // first and red last, giving 0x060504.
        QTest::newRow("selected row 1") << 3 << 1 << QStringLiteral("0x060504") << hex;
        QTest::newRow("selected top") << 3 << 0 << QStringLiteral("0x090807") << hex;
        // An index outside the rows, too high or negative, leaves the value box as it is, but the
        // rows are still rewritten.
        QTest::newRow("selection past the rows") << 3 << 5 << keep << hex;
        QTest::newRow("negative selection") << 3 << -1 << keep << hex;
    }

    void formatChange_rewritesValueBoxAndRows()
    {
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(QString, valueBox);
        QFETCH(QStringList, rowTexts);
        Window w;
        // Leftovers of a longer list sit in the entries above n: they must not be read.
        for (int k = 1; k <= 6; ++k)
            w.state.List.insertTop(QStringLiteral("old"), RGB(200, 200, 200));
        // Clearing keeps the six greys in the entries. With three new rows, entries 4 to 6 are
        // still grey, and selection 5 must not bring one of them into the value box.
        w.state.List.clear();
        for (int k = 0; k < rows; ++k)
            w.state.List.insertTop(QStringLiteral("captured"),
                                   RGB(3 * k + 1, 3 * k + 2, 3 * k + 3));
        w.state.SelectedIndex = selected;
        w.ui.edt_rgb->setText(QStringLiteral("kept"));

        // Code selecting an item does not rewrite anything; the user's choice does.
        w.ui.combox_rgb->setCurrentIndex(FormatHEX);
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("kept"));
        // The Down key has to land on FormatHEX, so the box is first set to the item just above
        // it. The key counts as the user's choice, which setCurrentIndex does not.
        w.ui.combox_rgb->setCurrentIndex(FormatHSLWin);
        w.ui.combox_rgb->setFocus();
        QTest::keyClick(w.ui.combox_rgb, Qt::Key_Down);
        // Confirms that the two formats are neighbours in the box; otherwise the texts below would
        // be compared in the wrong format.
        QCOMPARE(w.ui.combox_rgb->currentIndex(), int(FormatHEX));

        QCOMPARE(w.ui.edt_rgb->text(), valueBox);
        QCOMPARE(w.state.List.count(), rows);
        for (int row = 0; row < rows; ++row)
            QCOMPARE(w.state.List.rowText(row), rowTexts.at(row));
    }
};

// Creates the application object before any widget exists. The class is declared in a .cpp file,
// so its generated meta-object code has to be included below.
QTEST_MAIN(tst_ColorListHandlers)
#include "tst_ColorListHandlers.moc"

#include "core/IniSettings.h"
#include "delivery/ValueCopy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString Value = QStringLiteral("0,128,255");

// The main window's kinds of focus: the window itself, a button, the value box and the list;
// the value box's copy is what 复制 does.
struct Window
{
    QWidget window;
    QMenu menu;
    QLineEdit *valueBox = new QLineEdit(Value);
    QPushButton *button = new QPushButton(QStringLiteral("复制"));
    QListView *list = new QListView;
    QStringListModel rows{{QStringLiteral("255,128,0")}};
    ValueCopy copy{ValueCopy::Widgets{&menu, &window, valueBox}};

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(valueBox), static_cast<QWidget *>(button),
                           static_cast<QWidget *>(list)})
            layout->addWidget(w);
        window.setFocusPolicy(Qt::ClickFocus);
        valueBox->setReadOnly(true);
        list->setModel(&rows);
        QObject::connect(&copy, &ValueCopy::valueCopyAsked, valueBox, [this] {
            valueBox->selectAll();
            valueBox->copy();
        });
    }
    QAction *item() const { return menu.findChild<QAction *>(QStringLiteral("MCopyOnCapture")); }
};

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class tst_ValueCopy : public QObject
{
    Q_OBJECT
private slots:
    void ctrlC_copiesTheValueBoxUnlessAFieldHasItsOwn_data();
    void ctrlC_copiesTheValueBoxUnlessAFieldHasItsOwn();
    void copyOnCapture_offUntilChosenThenStored();
    void pickCommand_copiesItsOneCaptureWhateverTheItemSays();

private:
    QTemporaryDir m_dir;
};

void tst_ValueCopy::ctrlC_copiesTheValueBoxUnlessAFieldHasItsOwn_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("copied");
    QTest::newRow("the window") << QStringLiteral("window") << Value;
    QTest::newRow("a button") << QStringLiteral("button") << Value;
    QTest::newRow("the value box, nothing selected") << QStringLiteral("box") << Value;
    QTest::newRow("the value box's own selection")
        << QStringLiteral("box part") << QStringLiteral("128");
    QTest::newRow("a list row, its own text")
        << QStringLiteral("row") << QStringLiteral("255,128,0");
    QTest::newRow("the list without a row") << QStringLiteral("list") << Value;
}

void tst_ValueCopy::ctrlC_copiesTheValueBoxUnlessAFieldHasItsOwn()
{
    QFETCH(QString, focus);
    QFETCH(QString, copied);
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    QWidget *target = &w.window;
    if (focus == u"button") {
        target = w.button;
    } else if (focus.startsWith(u"box")) {
        target = w.valueBox;
        w.valueBox->deselect();
        if (focus == u"box part")
            w.valueBox->setSelection(2, 3);
    } else if (focus == u"row") {
        target = w.list;
        w.list->setCurrentIndex(w.rows.index(0));
    } else if (focus == u"list") {
        target = w.list;
        w.rows.setStringList({});
    }
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), copied);
}

void tst_ValueCopy::copyOnCapture_offUntilChosenThenStored()
{
    const QString path = m_dir.filePath(QStringLiteral("stored.ini"));
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    {
        Window w;
        IniSettings settings(path);
        w.copy.load(settings);
        QVERIFY(w.item() && w.item()->isCheckable() && !w.item()->isChecked());
        w.copy.captured(Value);
        QCOMPARE(clipboardText(), QStringLiteral("held before"));
        w.item()->trigger();
        QVERIFY(settings.ReadBool(SettingsKeys::CopyOnCapture));
        w.copy.captured(Value);
        QCOMPARE(clipboardText(), Value);
        // A format that writes nothing leaves the clipboard as it was.
        w.copy.captured(QString());
        QCOMPARE(clipboardText(), Value);
    }
    Window w;
    IniSettings settings(path);
    w.copy.load(settings);
    QVERIFY(w.item()->isChecked());
}

void tst_ValueCopy::pickCommand_copiesItsOneCaptureWhateverTheItemSays()
{
    Window w;
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    w.copy.copyNextCapture();
    w.copy.captured(Value);
    QCOMPARE(clipboardText(), Value);
    w.copy.captured(QStringLiteral("1,2,3"));
    QCOMPARE(clipboardText(), Value);
    // A pick that ended without a capture leaves the item to say.
    w.copy.copyNextCapture();
    w.copy.forgetNextCapture();
    w.copy.captured(QStringLiteral("4,5,6"));
    QCOMPARE(clipboardText(), Value);
}

QTEST_MAIN(tst_ValueCopy)
#include "tst_ValueCopy.moc"

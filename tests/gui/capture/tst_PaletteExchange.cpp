#include "FileBytes.h"
#include "app/FormWidgets.h"
#include "capture/ColorListHandlers.h"
#include "capture/PaletteExchange.h"
#include "colour/ExColor.h"
#include "colour/TemplateSettings.h"
#include "core/IniSettings.h"
#include "core/PickerState.h"
#include "exchange/PaletteFormat.h"
#include "ui_TFormGetcolor.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Colours = QVector<COLORREF>;

namespace {

// In Qt's own file dialog, as a user: a filter chosen, a name typed, Enter.
void answerFileDialog(const QString &folder, const QString &name, int filter = -1)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder);
        if (filter >= 0) {
            auto *box = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            // What a user's choice sends.
            box->setCurrentIndex(filter);
            emit box->activated(filter);
            emit box->textActivated(box->currentText());
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The list, its handlers and the exchange, wired as the main window wires them, with the
// message boxes noted instead of shown.
struct Window
{
    QWidget widget;
    Ui::TFormGetcolor ui;
    PickerState state;
    ColorListHandlers *list = nullptr;
    PaletteExchange *exchange = nullptr;
    QStringList errors, notices;

    Window()
    {
        ui.setupUi(&widget);
        list = new ColorListHandlers(FormWidgets::list(ui), state, &widget, &widget);
        exchange = new PaletteExchange({ui.N5, ui.N7}, state.List, &widget, &widget);
        exchange->setFormatIndex(list->formatIndex());
        QObject::connect(list, &ColorListHandlers::formatChanged, exchange,
                         &PaletteExchange::setFormatIndex);
        QObject::connect(exchange, &PaletteExchange::rowsImported, list,
                         &ColorListHandlers::insertRowsOnTop);
        exchange->showError = [this](const QString &text) { errors << text; };
        exchange->showInformation = [this](const QString &text) { notices << text; };
        list->showError = exchange->showError;
    }

    void capture(COLORREF colour)
    {
        list->insertCapture(ColorToValueText(colour, list->formatIndex()), colour);
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < state.List.count(); ++row)
            texts << state.List.rowText(row);
        return texts;
    }

    Colours entries() const
    {
        Colours all;
        for (int entry = 1; entry <= ColorList::MaxEntries; ++entry)
            all << state.List.ListColors(entry) << state.List.ListFontColors(entry);
        return all;
    }
};

} // namespace

class tst_PaletteExchange : public QObject
{
    Q_OBJECT
private slots:
    void itemsBeforeClose()
    {
        Window w;
        QStringList names;
        for (QAction *action : w.ui.N5->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(names,
                 QStringList({"Mopen", "Msave", "Mclear", "-", "Mexport", "Mimport", "-", "N7"}));
    }

    // The filter chosen in the dialog names the format and its extension.
    void exportThroughTheDialog()
    {
        QTemporaryDir dir;
        Window w;
        w.capture(RGB(255, 0, 0));
        w.capture(RGB(70, 130, 180));
        answerFileDialog(dir.path(), QStringLiteral("colours"), int(PaletteFormat::Scss));
        w.ui.N5->actions().at(4)->trigger();
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(contents(dir.filePath(QStringLiteral("colours.scss"))),
                 QByteArray("$colour-1-steelblue: #4682b4;\n$colour-2-red: #ff0000;\n"));
    }

    // A known extension decides before the filter; plain text follows the format box.
    void exportByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("gpl under the JSON filter")
            << QStringLiteral("p.gpl") << int(PaletteFormat::Json)
            << QByteArray("GIMP Palette\nName: p\nColumns: 0\n#\n 70 130 180\tsteelblue\n");
        QTest::newRow("txt in the format box's format")
            << QStringLiteral("p.txt") << int(PaletteFormat::Gpl) << QByteArray("$00B48246\n");
        QTest::newRow("another extension: the filter's format")
            << QStringLiteral("p.colours") << int(PaletteFormat::Css)
            << QByteArray(":root {\n  --colour-1-steelblue: #4682b4;\n}\n");
    }

    void exportByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        Window w;
        w.list->setFormatIndex(FormatDelphi);
        w.capture(RGB(70, 130, 180));
        const QString path = dir.filePath(name);
        w.exchange->askExportTarget = [&] { return PaletteExchange::ExportTarget{path, filter}; };
        w.exchange->MexportClick();
        QCOMPARE(contents(path), bytes);
    }

    // A template's filter writes its rows between the header and footer asked for, and the
    // next export offers them again, from the settings file.
    void exportWithTemplate()
    {
        QTemporaryDir dir;
        Window w;
        IniSettings settings(dir.filePath(QStringLiteral("Colvane.ini")));
        w.exchange->setSettings(&settings);
        w.exchange->setTemplateFormats(compileTemplates(
            {{QStringLiteral("Flutter"), QStringLiteral("  Color(0xFF{RR}{GG}{BB}),")}}));
        const QStringList filters = w.exchange->exportFilters();
        QCOMPARE(filters.size(), 7);
        QVERIFY(filters.last().contains(u"Flutter"));
        w.capture(RGB(255, 0, 0));
        w.capture(RGB(70, 130, 180));

        const QString path = dir.filePath(QStringLiteral("palette.dart"));
        w.exchange->askExportTarget = [&] { return PaletteExchange::ExportTarget{path, 6}; };
        QStringList offered;
        w.exchange->askFrame = [&](const QString &name, const PaletteExchange::Frame &last) {
            offered << name + u'|' + last.header + u'|' + last.footer;
            return PaletteExchange::Frame{QStringLiteral("const palette = [\\\n"),
                                          QStringLiteral("];")};
        };
        w.exchange->MexportClick();
        QCOMPARE(contents(path), QByteArray("const palette = [\\\n  Color(0xFF4682B4),\n"
                                            "  Color(0xFFFF0000),\n];\n"));

        PaletteExchange again({new QMenu(&w.widget), nullptr}, w.state.List, &w.widget);
        again.setSettings(&settings);
        again.setTemplateFormats(compileTemplates(
            {{QStringLiteral("Flutter"), QStringLiteral("  Color(0xFF{RR}{GG}{BB}),")}}));
        again.askExportTarget = w.exchange->askExportTarget;
        again.askFrame = [&](const QString &name, const PaletteExchange::Frame &last) {
            offered << name + u'|' + last.header + u'|' + last.footer;
            return std::optional<PaletteExchange::Frame>();
        };
        QVERIFY(QFile::remove(path));
        again.MexportClick();
        QCOMPARE(offered, QStringList({"Flutter||", "Flutter|const palette = [\\\n|];"}));
        QVERIFY2(!QFile::exists(path), "a cancelled frame writes nothing");
    }

    void exportFailureIsSaid()
    {
        QTemporaryDir dir;
        Window w;
        const QString path = dir.filePath(QStringLiteral("no/such/p.gpl"));
        w.exchange->askExportTarget = [&] { return PaletteExchange::ExportTarget{path, 0}; };
        w.exchange->MexportClick();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains(path));
    }

    // Imported rows go on top in the file's order, their texts in the format in force; the
    // value box keeps its colour.
    void importThroughTheDialog()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("in.gpl")),
                           "GIMP Palette\n255 0 0 red\n0 0 255 blue\n"));
        Window w;
        w.list->setFormatIndex(FormatCssHex);
        w.capture(RGB(1, 2, 3));
        answerFileDialog(dir.path(), QStringLiteral("in.gpl"));
        w.ui.N5->actions().at(5)->trigger();
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(w.notices, QStringList());
        QCOMPARE(w.rows(), QStringList({"#ff0000", "#0000ff", "#010203"}));
        QCOMPARE(w.state.List.coloursTopFirst(),
                 Colours({RGB(255, 0, 0), RGB(0, 0, 255), RGB(1, 2, 3)}));
        QCOMPARE(w.state.SelectedIndex, 2);
        w.list->setFormatIndex(FormatCssRgb);
        w.list->combox_rgbChange();
        QCOMPARE(w.ui.edt_rgb->text(), QStringLiteral("rgb(1 2 3)"));
    }

    void badFileLeavesTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("a bad palette line")
            << QByteArray("GIMP Palette\n1 2 3\n1 2\n") << QStringLiteral("line 3");
        QTest::newRow("a truncated swatch file") << QByteArray::fromHex("41534546"
                                                                        "0001"
                                                                        "0000"
                                                                        "00000001"
                                                                        "0001"
                                                                        "0000001c"
                                                                        "00")
                                                 << QStringLiteral("byte 12");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
    }

    void badFileLeavesTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.gpl"));
        QVERIFY(writeBytes(path, bytes));
        Window w;
        w.capture(RGB(1, 2, 3));
        w.capture(RGB(4, 5, 6));
        const QStringList rows = w.rows();
        const Colours entries = w.entries();
        w.exchange->askImportName = [&] { return path; };
        w.exchange->MimportClick();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors.first().contains(path) && w.errors.first().contains(said),
                 qPrintable(w.errors.first()));
        QCOMPARE(w.rows(), rows);
        QCOMPARE(w.entries(), entries);
    }

    // 150 colours into a list of 90: the first 100 of the file, and all is said once.
    void importBeyondTheCap()
    {
        QTemporaryDir dir;
        QByteArray text;
        for (int k = 0; k < 150; ++k)
            text += "#" + QByteArray::number(0x100000 + k, 16) + "\n";
        const QString path = dir.filePath(QStringLiteral("many.txt"));
        QVERIFY(writeBytes(path, text));
        Window w;
        for (int k = 0; k < 90; ++k)
            w.capture(COLORREF(k));
        w.exchange->askImportName = [&] { return path; };
        w.exchange->MimportClick();
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(w.state.List.count(), 100);
        QCOMPARE(w.state.List.colorOfRow(0), RGB(0x10, 0x00, 0x00));
        QCOMPARE(w.state.List.colorOfRow(99), RGB(0x10, 0x00, 0x63));
        QCOMPARE(w.notices.size(), 1);
        QVERIFY2(w.notices.first().contains(u"100") && w.notices.first().contains(u"50") &&
                     w.notices.first().contains(u"90"),
                 qPrintable(w.notices.first()));
    }

    // A few rows push only as many out at the bottom, each row keeping its colour.
    void importPushesTheOldestOut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("two.css"));
        QVERIFY(writeBytes(path, ":root { --a: #ffffff; --b: rgb(0 0 0); }\n"));
        Window w;
        for (int k = 1; k <= 100; ++k)
            w.capture(COLORREF(k));
        w.exchange->askImportName = [&] { return path; };
        w.exchange->MimportClick();
        Colours expected{RGB(255, 255, 255), 0};
        for (int k = 100; k >= 3; --k)
            expected << COLORREF(k);
        QCOMPARE(w.state.List.coloursTopFirst(), expected);
        QCOMPARE(w.state.List.fontColorOfRow(0), Complement(RGB(255, 255, 255)));
        QCOMPARE(w.state.List.rowText(2), ColorToValueText(COLORREF(100), w.list->formatIndex()));
        QCOMPARE(w.notices.size(), 1);
        QVERIFY(w.notices.first().contains(u"2 "));
    }

    void cmykIsSkippedAndSaid()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.ase"));
        // One CMYK swatch, nothing else.
        QVERIFY(writeBytes(path, QByteArray::fromHex("41534546"
                                                     "0001"
                                                     "0000"
                                                     "00000001"
                                                     "0001"
                                                     "0000001c"
                                                     "0002"
                                                     "0063"
                                                     "0000"
                                                     "434d594b"
                                                     "00000000"
                                                     "3f800000"
                                                     "3f800000"
                                                     "00000000"
                                                     "0002")));
        Window w;
        w.exchange->askImportName = [&] { return path; };
        w.exchange->MimportClick();
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(w.state.List.count(), 0);
        QCOMPARE(w.notices.size(), 1);
        QVERIFY2(w.notices.first().contains(u"CMYK") && w.notices.first().contains(path),
                 qPrintable(w.notices.first()));
    }
};

QTEST_MAIN(tst_PaletteExchange)
#include "tst_PaletteExchange.moc"

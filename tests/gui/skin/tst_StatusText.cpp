#include "skin/StatusText.h"

#include <QLabel>
#include <QTest>

namespace {

// The CJK font the window's texts take where "宋体" is missing, as on these machines.
QFont statusFont(int pixelSize = 12)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixelSize);
    return font;
}

// A text on a parent of its own, so that a difference in the background shows too.
template <typename Text> struct OnParent
{
    OnParent(const QString &text, const QFont &font, int height = 13)
    {
        parent.setFixedSize(120, height);
        widget = new Text(&parent);
        widget->setGeometry(0, 0, 110, height);
        widget->setFont(font);
        widget->setText(text);
    }
    QWidget parent;
    Text *widget;
};

template <typename Text> QImage drawn(const QString &text, const QFont &font, int height = 13)
{
    return OnParent<Text>(text, font, height).parent.grab().toImage();
}

} // namespace

class tst_StatusText : public QObject
{
    Q_OBJECT
private slots:
    void drawsWhatALabelDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        const QFont status = statusFont();
        const QFont bigger = statusFont(15);
        // Kept glyphs: the coordinates and the value formats without letters.
        QTest::newRow("coordinates") << QStringLiteral("[1023, 767]") << status;
        QTest::newRow("negative coordinates") << QStringLiteral("[-1280, -24]") << status;
        QTest::newRow("rgb") << QStringLiteral("255,128,0") << status;
        QTest::newRow("percent") << QStringLiteral("240,100%,50%") << bigger;
        // Laid out as a label does: letters, another script, a pair, a mark.
        QTest::newRow("hex letters") << QStringLiteral("#FA0B7C") << status;
        QTest::newRow("chinese") << QStringLiteral("色 12,34") << status;
        QTest::newRow("emoji pair") << QStringLiteral("1 \U0001F3A8") << status;
        QTest::newRow("combining mark") << QStringLiteral("1e\u0301") << status;
        QTest::newRow("empty") << QString() << status;
    }

    void drawsWhatALabelDraws()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QCOMPARE(drawn<StatusText>(text, font), drawn<QLabel>(text, font));
    }

    // Only where the old or the new text is gets repainted; what the window then holds must
    // be the new text alone, in any order of kept and laid-out texts.
    void aNewTextLeavesNothingOfTheOld_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("shorter") << QStringLiteral("[10239, 4319]") << QStringLiteral("[5, 6]");
        QTest::newRow("longer") << QStringLiteral("[5, 6]") << QStringLiteral("[10239, 4319]");
        QTest::newRow("laid out, then kept") << QStringLiteral("#FFFFFF 色") << QStringLiteral("1");
        QTest::newRow("kept, then laid out") << QStringLiteral("[1, 2]") << QStringLiteral("#ABC");
        // Kept texts with a common start repaint from the glyph before the first change.
        QTest::newRow("last digit") << QStringLiteral("[700, 509]") << QStringLiteral("[700, 501]");
        QTest::newRow("a digit within")
            << QStringLiteral("[1111, 5]") << QStringLiteral("[1171, 5]");
        QTest::newRow("a digit fewer") << QStringLiteral("[1000, 8]") << QStringLiteral("[100, 8]");
        QTest::newRow("the old text's start")
            << QStringLiteral("255,128,64") << QStringLiteral("255,128,64,1");
    }

    void aNewTextLeavesNothingOfTheOld()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        OnParent<StatusText> shown(before, statusFont());
        QWidget &window = shown.parent;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Off Wayland, on the screen at once, with no turn of the event loop: a text that
        // follows the pointer costs no posted paint and no wakeup.
        shown.widget->setText(after);
        // The offscreen platform's grab is the window's backing store: what was painted.
        const QImage painted = window.screen()->grabWindow(window.winId()).toImage();
        QCOMPARE(painted.convertToFormat(QImage::Format_RGB32),
                 drawn<QLabel>(after, statusFont()).convertToFormat(QImage::Format_RGB32));
    }

    // A value longer than its room (oklch() under the swatches) ends in "…" where it is cut,
    // drawn as a label draws that cut text; the tool tip holds it whole, above any note.
    void aTextTooWideIsCutWithTheWholeInTheToolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("kept glyphs") << QStringLiteral("0.274510, 0.509804, 0.705882");
        QTest::newRow("laid out") << QStringLiteral("oklch(0.5854 0.0960 245.74)");
    }
    void aTextTooWideIsCutWithTheWholeInTheToolTip()
    {
        QFETCH(QString, text);
        OnParent<StatusText> shown(text, statusFont());
        StatusText &status = *shown.widget;
        const QString cut = status.fontMetrics().elidedText(text, Qt::ElideRight, status.width());
        QVERIFY(cut.endsWith(u'…'));
        QVERIFY(status.isCut());
        QCOMPARE(shown.parent.grab().toImage(), drawn<QLabel>(cut, statusFont()));
        QCOMPARE(status.toolTip(), text);
        status.setNote(QStringLiteral("note"));
        QCOMPARE(status.toolTip(), text + QStringLiteral("\nnote"));

        // Once it fits, the text is whole again and the tool tip is the note alone.
        status.setText(QStringLiteral("70,130,180"));
        QVERIFY(!status.isCut());
        QCOMPARE(status.toolTip(), QStringLiteral("note"));
        status.setNote(QString());
        QVERIFY(status.toolTip().isEmpty());
        shown.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
        status.resize(20, status.height());
        QCOMPARE(status.toolTip(), QStringLiteral("70,130,180"));
    }

    // Texts that follow the pointer, each mended from the last one's pixels: what the window
    // holds after each is what a label draws, glyphs that touch their neighbours too.
    // Prepared, the glyphs' pictures are made ahead, while idle, and copied in as they are.
    void aRunOfTextsLeavesEachAsALabelDrawsIt_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::newRow("glyphs made as they come") << false;
        QTest::newRow("glyphs made ahead") << true;
    }

    void aRunOfTextsLeavesEachAsALabelDrawsIt()
    {
        QFETCH(bool, prepared);
        const auto textAt = [](int i) {
            return QStringLiteral("[%1, %2]").arg(1090 + 7 * i).arg(-40 + i / 3);
        };
        OnParent<StatusText> shown(QStringLiteral("[0, 0]"), statusFont());
        QWidget &window = shown.parent;
        if (prepared) {
            QStringList ahead;
            for (int i = 0; i < 40; ++i)
                ahead.append(textAt(i));
            shown.widget->prepareFor(ahead);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (prepared)
            QTest::qWait(200);
        for (int i = 0; i < 40; ++i) {
            const QString text = textAt(i);
            shown.widget->setText(text);
            const QImage painted = window.screen()->grabWindow(window.winId()).toImage();
            QCOMPARE(painted.convertToFormat(QImage::Format_RGB32),
                     drawn<QLabel>(text, statusFont()).convertToFormat(QImage::Format_RGB32));
        }
    }

    // The kept pixels are of one text colour and background: a new palette draws anew.
    void aNewPaletteIsUsedAtOnce()
    {
        const QString text = QStringLiteral("[10, 20]");
        OnParent<StatusText> shown(text, statusFont());
        const QImage before = shown.parent.grab().toImage();
        QPalette palette = shown.parent.palette();
        palette.setColor(QPalette::WindowText, QColor(200, 30, 40));
        palette.setColor(QPalette::Window, QColor(250, 250, 200));
        shown.parent.setPalette(palette);
        const QImage after = shown.parent.grab().toImage();
        QVERIFY(after != before);
        OnParent<QLabel> label(text, statusFont());
        label.parent.setPalette(palette);
        QCOMPARE(after, label.parent.grab().toImage());
    }

    void aNewFontIsUsedAtOnce()
    {
        const QString text = QStringLiteral("[10, 20]");
        OnParent<StatusText> shown(text, statusFont(), 20);
        const QImage before = shown.parent.grab().toImage();
        shown.widget->setFont(statusFont(18));
        const QImage after = shown.parent.grab().toImage();
        QVERIFY(after != before);
        QCOMPARE(after, drawn<QLabel>(text, statusFont(18), 20));
    }
};

QTEST_MAIN(tst_StatusText)
#include "tst_StatusText.moc"

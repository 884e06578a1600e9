/*
 * Checks the way from the raw bytes of a page to readable text. decodePage picks a charset and
 * normalises line ends, renderedText turns markup into the text a browser would show, and pageText
 * joins both steps, leaving out the rendering for plain text. NoticeLines::split then cuts that
 * text into lines in the test with the stored page.
 */
#include "online/HtmlText.h"
#include "online/NoticeLines.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_HtmlText : public QObject
{
    Q_OBJECT
private slots:
    void renderedText_matchesBrowserText_data();
    void renderedText_matchesBrowserText();
    void decodePage_honoursDeclaredCharset_data();
    void decodePage_honoursDeclaredCharset();
    void pageText_gbkNoticePage_readsChineseLines();
    void pageText_plainTextPage_keepsLineBreaks();
};

void tst_HtmlText::renderedText_matchesBrowserText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("br in all spellings") << u"a<br>b<BR/>c<br />d"_s << u"a\nb\nc\nd"_s;
    QTest::newRow("blanks collapse, line ends trimmed") << u"  a \n\t b  <br>  c "_s << u"a b\nc"_s;
    QTest::newRow("source newlines are blanks") << u"a\nb"_s << u"a b"_s;
    QTest::newRow("paragraphs leave a blank line") << u"<p>a</p><p>b</p>"_s << u"a\n\nb"_s;
    QTest::newRow("blocks break once")
        << u"<div>a</div><div><ul><li>b<li>c</ul></div>"_s << u"a\nb\nc"_s;
    // Breaks that come from blocks separate text and vanish at either end, while an explicit br at
    // the end, two rows below, keeps its newline.
    QTest::newRow("breaks at the ends vanish") << u"<div><p>a</p></div>"_s << u"a"_s;
    // The closing paragraph gives two newlines and the br a third; they add up instead of merging.
    QTest::newRow("br after block adds its own line") << u"<p>a</p><br>b"_s << u"a\n\n\nb"_s;
    QTest::newRow("trailing br stays") << u"a<br>"_s << u"a\n"_s;
    QTest::newRow("named and numeric references")
        << u"&lt;b&gt; &amp; &quot;x&quot; &#20013;&#x6587;&apos;"_s << u"<b> & \"x\" 中文'"_s;
    QTest::newRow("nbsp is not collapsed") << u"a&nbsp;&nbsp;b"_s << u"a\u00A0\u00A0b"_s;
    QTest::newRow("legacy reference without semicolon")
        << u"&copy 2024 &copyright"_s << u"© 2024 ©right"_s;
    QTest::newRow("bare ampersands stay") << u"AT&T &bogus; & &#;"_s << u"AT&T &bogus; & &#;"_s;
    // 128 is read as windows-1252 and gives the euro sign. Zero, a value above 0x10FFFF and a
    // surrogate each become U+FFFD.
    QTest::newRow("C1 and invalid numeric references")
        << u"&#128;&#0;&#x110000;&#xD800;"_s << u"€\uFFFD\uFFFD\uFFFD"_s;
    // References are decoded after tags are recognised, or this text would turn into a line break.
    QTest::newRow("a decoded < is text, not a tag") << u"&lt;br&gt;x"_s << u"<br>x"_s;
    QTest::newRow("hidden elements")
        << u"<head><title>t</title><style>p{}</style></head><script>if (a<b) x('<br>')</script>x"_s
        << u"x"_s;
    QTest::newRow("comments and doctype")
        << u"<!DOCTYPE html>a<!-- <br> -->b<?php x ?>c"_s << u"abc"_s;
    QTest::newRow("'>' inside a quoted attribute")
        << u"<a href=\"x>y\" title='<br>'>go</a>"_s << u"go"_s;
    // A '<' before a blank or a digit opens no tag. Before a letter it does, and an unclosed tag
    // swallows the rest, as in the last row.
    QTest::newRow("lone '<' is text") << u"1 < 2 <3"_s << u"1 < 2 <3"_s;
    QTest::newRow("pre keeps blanks, drops first newline")
        << u"<pre>\n a\n  b</pre>c"_s << u" a\n  b\nc"_s;
    QTest::newRow("table cells and rows")
        << u"<table><tr><td>a</td><td>b</td></tr><tr><td>c"_s << u"a\tb\nc"_s;
    QTest::newRow("inline tags join") << u"<b>new</b><i>s</i> <span>x</span>"_s << u"news x"_s;
    QTest::newRow("unclosed tag at the end") << u"a<b"_s << u"a"_s;
}

void tst_HtmlText::renderedText_matchesBrowserText()
{
    QFETCH(QString, html);
    QTEST(HtmlText::renderedText(html), "text");
}

void tst_HtmlText::decodePage_honoursDeclaredCharset_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");
    const QByteArray gbk("\xB0\xE6\xB1\xBE\x86\xB4"); // 版本喆, the last outside GB2312
    QTest::newRow("undeclared is UTF-8")
        << QByteArray("版本") << QByteArray("text/html") << u"版本"_s;
    QTest::newRow("meta charset") << "<meta charset=\"gbk\">" + gbk << QByteArray()
                                  << u"<meta charset=\"gbk\">版本喆"_s;
    QTest::newRow("gb2312 label reads as GBK")
        << "<meta http-equiv=Content-Type content='text/html; charset=GB2312'>" + gbk
        << QByteArray()
        << u"<meta http-equiv=Content-Type content='text/html; charset=GB2312'>版本喆"_s;
    // The header value may be quoted. Following the meta tag instead would decode these GBK bytes
    // as UTF-8 and garble them.
    QTest::newRow("header beats meta")
        << "<meta charset=utf-8>" + gbk << QByteArray("text/html; charset=\"GBK\"")
        << u"<meta charset=utf-8>版本喆"_s;
    // The mark settles the charset and is itself removed from the text.
    QTest::newRow("byte order mark beats header")
        << QByteArray("\xEF\xBB\xBF版本") << QByteArray("text/html; charset=gbk") << u"版本"_s;
    QTest::newRow("unknown charset falls back to UTF-8")
        << QByteArray("版本") << QByteArray("text/html; charset=x-nonsense") << u"版本"_s;
    QTest::newRow("latin-1 label is windows-1252")
        << QByteArray("\x80 \xE9") << QByteArray("text/html; charset=ISO-8859-1") << u"€ é"_s;
    // The padding pushes the tag out of the searched range, so the UTF-8 bytes after it stay
    // readable.
    QTest::newRow("meta after 1024 bytes is not seen")
        << QByteArray(1024, ' ') + "<meta charset=gbk>" + QByteArray("版") << QByteArray()
        << QString(1024, u' ') + u"<meta charset=gbk>版"_s;
    QTest::newRow("CR LF become LF") << QByteArray("a\r\nb\rc") << QByteArray() << u"a\nb\nc"_s;
}

void tst_HtmlText::decodePage_honoursDeclaredCharset()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QTEST(HtmlText::decodePage(body, contentType), "text");
}

void tst_HtmlText::pageText_gbkNoticePage_readsChineseLines()
{
    QFile file(QStringLiteral(COLVANE_TEST_DATA "/online/notice-gbk.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = NoticeLines::split(HtmlText::pageText(file.readAll()));
    QCOMPARE(lines, (QStringList{u"新版本发布啦@http://colvane.example/news.htm"_s, u"第二行"_s,
                                 u"134"_s, u"发现新版本 1.4.6.134，喆点击下载"_s}));
}

void tst_HtmlText::pageText_plainTextPage_keepsLineBreaks()
{
    // In plain text "<br>" is ordinary content and blank lines survive; just the CR LF is
    // normalised.
    QCOMPARE(HtmlText::pageText("a@b<br>\n\n134\r\n", "text/plain; charset=utf-8"),
             u"a@b<br>\n\n134\n"_s);
    // The same kind of body sent as HTML collapses its newlines into one blank, leaving a single
    // line.
    QCOMPARE(HtmlText::pageText("a@b\n\n134\n", "text/html"), u"a@b 134"_s);
}

QTEST_GUILESS_MAIN(tst_HtmlText)
#include "tst_HtmlText.moc"

#include "online/HtmlText.h"
#include "online/NoticeLines.h"

#include <QFile>
#include <QTest>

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
    QTest::newRow("br in all spellings") << u"a<br>b<BR/>c<br />d"_qs << u"a\nb\nc\nd"_qs;
    QTest::newRow("blanks collapse, line ends trimmed")
        << u"  a \n\t b  <br>  c "_qs << u"a b\nc"_qs;
    QTest::newRow("source newlines are blanks") << u"a\nb"_qs << u"a b"_qs;
    QTest::newRow("paragraphs leave a blank line") << u"<p>a</p><p>b</p>"_qs << u"a\n\nb"_qs;
    QTest::newRow("blocks break once")
        << u"<div>a</div><div><ul><li>b<li>c</ul></div>"_qs << u"a\nb\nc"_qs;
    QTest::newRow("breaks at the ends vanish") << u"<div><p>a</p></div>"_qs << u"a"_qs;
    QTest::newRow("br after block adds its own line") << u"<p>a</p><br>b"_qs << u"a\n\n\nb"_qs;
    QTest::newRow("trailing br stays") << u"a<br>"_qs << u"a\n"_qs;
    QTest::newRow("named and numeric references")
        << u"&lt;b&gt; &amp; &quot;x&quot; &#20013;&#x6587;&apos;"_qs << u"<b> & \"x\" 中文'"_qs;
    QTest::newRow("nbsp is not collapsed") << u"a&nbsp;&nbsp;b"_qs << u"a\u00A0\u00A0b"_qs;
    QTest::newRow("legacy reference without semicolon")
        << u"&copy 2024 &copyright"_qs << u"© 2024 ©right"_qs;
    QTest::newRow("bare ampersands stay") << u"AT&T &bogus; & &#;"_qs << u"AT&T &bogus; & &#;"_qs;
    QTest::newRow("C1 and invalid numeric references")
        << u"&#128;&#0;&#x110000;&#xD800;"_qs << u"€\uFFFD\uFFFD\uFFFD"_qs;
    QTest::newRow("a decoded < is text, not a tag") << u"&lt;br&gt;x"_qs << u"<br>x"_qs;
    QTest::newRow("hidden elements")
        << u"<head><title>t</title><style>p{}</style></head><script>if (a<b) x('<br>')</script>x"_qs
        << u"x"_qs;
    QTest::newRow("comments and doctype")
        << u"<!DOCTYPE html>a<!-- <br> -->b<?php x ?>c"_qs << u"abc"_qs;
    QTest::newRow("'>' inside a quoted attribute")
        << u"<a href=\"x>y\" title='<br>'>go</a>"_qs << u"go"_qs;
    QTest::newRow("lone '<' is text") << u"1 < 2 <3"_qs << u"1 < 2 <3"_qs;
    QTest::newRow("pre keeps blanks, drops first newline")
        << u"<pre>\n a\n  b</pre>c"_qs << u" a\n  b\nc"_qs;
    QTest::newRow("table cells and rows")
        << u"<table><tr><td>a</td><td>b</td></tr><tr><td>c"_qs << u"a\tb\nc"_qs;
    QTest::newRow("inline tags join") << u"<b>new</b><i>s</i> <span>x</span>"_qs << u"news x"_qs;
    QTest::newRow("unclosed tag at the end") << u"a<b"_qs << u"a"_qs;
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
        << QByteArray("版本") << QByteArray("text/html") << u"版本"_qs;
    QTest::newRow("meta charset") << "<meta charset=\"gbk\">" + gbk << QByteArray()
                                  << u"<meta charset=\"gbk\">版本喆"_qs;
    QTest::newRow("gb2312 label reads as GBK")
        << "<meta http-equiv=Content-Type content='text/html; charset=GB2312'>" + gbk
        << QByteArray()
        << u"<meta http-equiv=Content-Type content='text/html; charset=GB2312'>版本喆"_qs;
    QTest::newRow("header beats meta")
        << "<meta charset=utf-8>" + gbk << QByteArray("text/html; charset=\"GBK\"")
        << u"<meta charset=utf-8>版本喆"_qs;
    QTest::newRow("byte order mark beats header")
        << QByteArray("\xEF\xBB\xBF版本") << QByteArray("text/html; charset=gbk") << u"版本"_qs;
    QTest::newRow("unknown charset falls back to UTF-8")
        << QByteArray("版本") << QByteArray("text/html; charset=x-nonsense") << u"版本"_qs;
    QTest::newRow("latin-1 label is windows-1252")
        << QByteArray("\x80 \xE9") << QByteArray("text/html; charset=ISO-8859-1") << u"€ é"_qs;
    QTest::newRow("meta after 1024 bytes is not seen")
        << QByteArray(1024, ' ') + "<meta charset=gbk>" + QByteArray("版") << QByteArray()
        << QString(1024, u' ') + u"<meta charset=gbk>版"_qs;
    QTest::newRow("CR LF become LF") << QByteArray("a\r\nb\rc") << QByteArray() << u"a\nb\nc"_qs;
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
    QCOMPARE(lines, (QStringList{u"新版本发布啦@http://colvane.example/news.htm"_qs, u"第二行"_qs,
                                 u"134"_qs, u"发现新版本 1.4.6.134，喆点击下载"_qs}));
}

void tst_HtmlText::pageText_plainTextPage_keepsLineBreaks()
{
    QCOMPARE(HtmlText::pageText("a@b<br>\n\n134\r\n", "text/plain; charset=utf-8"),
             u"a@b<br>\n\n134\n"_qs);
    QCOMPARE(HtmlText::pageText("a@b\n\n134\n", "text/html"), u"a@b 134"_qs);
}

QTEST_GUILESS_MAIN(tst_HtmlText)
#include "tst_HtmlText.moc"

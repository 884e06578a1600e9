#include "online/HtmlText.h"
#include "online/NoticeLines.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace NoticeLines;
using OptionalNumber = std::optional<qint64>;
// Makes the optional number known to Qt's metatype system, through which addColumn, QFETCH and
// QTEST pass table values.
Q_DECLARE_METATYPE(OptionalNumber)

class tst_NoticeLines : public QObject
{
    Q_OBJECT
private slots:
    void split_lines_data();
    void split_lines();
    void split_longLine_cutAtByteLimitOnCharacterBoundary();
    void read_linesGiveNoticeAndReminder_data();
    void read_linesGiveNoticeAndReminder();
    void read_noPageYet_onlyClearsTheLink();
    void decimal_acceptsOnlyDecimalIntegers_data();
    void decimal_acceptsOnlyDecimalIntegers();
    void buildNumberOf_readsNumberAfterLastDot_data();
    void buildNumberOf_readsNumberAfterLastDot();
    void addresses_carryHostBuildAndEncodedSubject();
    void webLink_opensOnlyWebAddresses_data();
    void webLink_opensOnlyWebAddresses();
};

void tst_NoticeLines::split_lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // An empty body must still give one line. That keeps it apart from the empty list that stands
    // for no page in read().
    QTest::newRow("empty body is one empty line") << QString() << QStringList{QString()};
    QTest::newRow("final break adds no line") << u"a\n"_s << QStringList{u"a"_s};
    QTest::newRow("only the final break is dropped")
        << u"a\n\n"_s << QStringList{u"a"_s, QString()};
    QTest::newRow("lone break") << u"\n"_s << QStringList{QString()};
    // CR LF counts as a single break. Were it taken as two, an empty line would appear between a
    // and b and push the later lines down by one.
    QTest::newRow("CR LF and CR") << u"a\r\nb\rc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
}

void tst_NoticeLines::split_lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(split(text), lines);
}

void tst_NoticeLines::split_longLine_cutAtByteLimitOnCharacterBoundary()
{
    // These letters take one byte each in UTF-8, so the character count of the cut line equals the
    // byte limit itself.
    QCOMPARE(split(QString(5000, u'a')).first().size(), MaxLineBytes);
    // Three bytes each in UTF-8: 1365 whole characters fit, the 1366th would not.
    const QString han(2000, QChar(0x6C49));
    // The part beyond the limit is dropped, not carried into a new line: the second entry is
    // already the next line of the body. The meaning of a line depends on its position, so a
    // carried-over rest would shift the build number and the reminder text.
    QCOMPARE(split(han + u"\nnext"_s), (QStringList{han.left(1365), u"next"_s}));
}

void tst_NoticeLines::read_linesGiveNoticeAndReminder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<QString>("reminderText");
    // The running build is 133 throughout.
    QTest::newRow("two @: link keeps the second")
        << u"新品@http://h.example/a@b\nx\n133\nr"_s << true << u"新品"_s
        << u"http://h.example/a@b"_s << false << QString();
    QTest::newRow("no @: whole line is the link") << u"http://h.example/\n"_s << true << QString()
                                                  << u"http://h.example/"_s << false << QString();
    // The divider is there but nothing follows it, so the text is kept and the link is empty.
    // Without an @ the roles turn round: the text is empty and the whole line is the link.
    QTest::newRow("trailing @: empty link")
        << u"通知@"_s << true << u"通知"_s << QString() << false << QString();
    QTest::newRow("build equal: no reminder")
        << u"a@l\n\n133\n新版本"_s << true << u"a"_s << u"l"_s << false << QString();
    QTest::newRow("build one greater: reminder with line 4")
        << u"a@l\n\n134\n新版本"_s << true << u"a"_s << u"l"_s << true << u"新版本"_s;
    // The same page as in the row above, with pending false. The reminder text must be empty too,
    // not just the flag unset.
    QTest::newRow("greater but already reminded")
        << u"a@l\n\n134\n新版本"_s << false << u"a"_s << u"l"_s << false << QString();
    QTest::newRow("greater, line 4 missing: empty text")
        << u"a@l\n\n200"_s << true << u"a"_s << u"l"_s << true << QString();
    QTest::newRow("empty body") << QString() << true << QString() << QString() << false
                                << QString();
    QTest::newRow("missing line 3") << u"a@l"_s << true << u"a"_s << u"l"_s << false << QString();
    // Regression: a non-numeric version line used to abort the handler with an error box
    // every ten seconds and leave the notice unapplied.
    QTest::newRow("non-integer line 3 still applies line 1")
        << u"a@l\n\nv134\n新版本"_s << true << u"a"_s << u"l"_s << false << QString();
}

void tst_NoticeLines::read_linesGiveNoticeAndReminder()
{
    QFETCH(QString, page);
    QFETCH(bool, pending);
    // Goes through split() instead of a ready-made list, so the rows also cover how the two
    // functions fit together.
    const Reading reading = read(split(page), pending, 133);
    QVERIFY(reading.hasLines);
    // QTEST compares with the named column of the current row, which is why the expected values
    // are not fetched above.
    QTEST(reading.panelText, "panelText");
    QTEST(reading.link, "link");
    QTEST(reading.showReminder, "reminder");
    QTEST(reading.reminderText, "reminderText");
}

void tst_NoticeLines::read_noPageYet_onlyClearsTheLink()
{
    // An empty list means that no page has arrived, unlike the empty body in the table above,
    // which split() turns into one empty line and which therefore sets hasLines.
    QVERIFY(!read({}, true, 133).hasLines);
    // Without a running build number nothing is newer.
    QVERIFY(!read(split(u"a@l\n\n134\nx"_s), true, std::nullopt).showReminder);
}

// The whole text must be one decimal integer, apart from blanks around it. Anything else gives an
// empty optional, so a caller can tell a real 0 from unreadable text.
void tst_NoticeLines::decimal_acceptsOnlyDecimalIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalNumber>("value");
    QTest::newRow("plain") << u"134"_s << OptionalNumber(134);
    QTest::newRow("blanks around") << u" 134 "_s << OptionalNumber(134);
    QTest::newRow("signed") << u"-3"_s << OptionalNumber(-3);
    QTest::newRow("empty") << QString() << OptionalNumber();
    QTest::newRow("word") << u"abc"_s << OptionalNumber();
    QTest::newRow("fraction") << u"1.5"_s << OptionalNumber();
    QTest::newRow("hex") << u"0x10"_s << OptionalNumber();
    QTest::newRow("trailing junk") << u"12a"_s << OptionalNumber();
    QTest::newRow("inner blank") << u"1 2"_s << OptionalNumber();
    QTest::newRow("lone sign") << u"-"_s << OptionalNumber();
    // Twenty digits exceed the largest qint64, 9223372036854775807. The result must be empty, not
    // a wrapped or clamped number that could pass for a newer build.
    QTest::newRow("overflow") << u"99999999999999999999"_s << OptionalNumber();
}

void tst_NoticeLines::decimal_acceptsOnlyDecimalIntegers()
{
    QFETCH(QString, text);
    QTEST(decimal(text), "value");
}

void tst_NoticeLines::buildNumberOf_readsNumberAfterLastDot_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<OptionalNumber>("build");
    QTest::newRow("four parts") << u"1.4.6.133"_s << OptionalNumber(133);
    QTest::newRow("no dot: whole text") << u"133"_s << OptionalNumber(133);
    // The leading zero must not switch to octal: 0133 read that way would be 91.
    QTest::newRow("leading zeros") << u"1.4.6.0133"_s << OptionalNumber(133);
    QTest::newRow("ends in dot") << u"1.4.6."_s << OptionalNumber();
    QTest::newRow("no version") << QString() << OptionalNumber();
    QTest::newRow("not a number") << u"1.4.6.b7"_s << OptionalNumber();
    // decimal() accepts a sign, as its -3 row shows, so a negative build has to be refused
    // separately here.
    QTest::newRow("negative") << u"1.4.6.-1"_s << OptionalNumber();
}

void tst_NoticeLines::buildNumberOf_readsNumberAfterLastDot()
{
    QFETCH(QString, version);
    QTEST(buildNumberOf(version), "build");
}

void tst_NoticeLines::addresses_carryHostBuildAndEncodedSubject()
{
    const QString base = u"http://colvane.example"_s;
    QCOMPARE(noticePageAddress(base, 133),
             u"http://colvane.example/derove/softurl/ColvaneAds.asp?id=133"_s);
    QCOMPARE(productPageAddress(base), u"http://colvane.example/derove/softurl/Colvane.htm"_s);

    const QUrl mail =
        feedbackMailUrl(u"support@colvane.example"_s, u"Kevra屏幕取色精灵软件用户意见或建议"_s);
    QVERIFY(mail.isValid());
    QCOMPARE(mail.scheme(), u"mailto"_s); // URL schemes are case-insensitive; Qt keeps them lower
    QCOMPARE(mail.path(), u"support@colvane.example"_s);
    QCOMPARE(mail.query(QUrl::FullyDecoded), u"subject=Kevra屏幕取色精灵软件用户意见或建议&cc="_s);
    // Mail programs read the subject as percent-encoded UTF-8.
    QVERIFY(mail.toEncoded().contains("subject=Kevra%E5%B1%8F%E5%B9%95"));
    QVERIFY(mail.toEncoded().endsWith("&cc="));
}

// Only http and https addresses with a host may open; the link comes from the fetched page, so its
// scheme can be anything. Capitals in the scheme and a leading blank do no harm.
void tst_NoticeLines::webLink_opensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << u"http://colvane.example/a?b=1"_s << true;
    QTest::newRow("https, capitals") << u"HTTPS://Colvane.example/"_s << true;
    QTest::newRow("blank before") << u" http://colvane.example/"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("smb") << u"smb://server/share"_s << false;
    QTest::newRow("custom scheme") << u"colvane-update:run"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    // The scheme is right, but three slashes leave the host empty and make everything after them a
    // path.
    QTest::newRow("no host") << u"http:///etc/passwd"_s << false;
    // Without a scheme the text is refused; none is added on its behalf.
    QTest::newRow("no scheme") << u"www.colvane.example"_s << false;
}

void tst_NoticeLines::webLink_opensOnlyWebAddresses()
{
    QFETCH(QString, link);
    QTEST(webLink(link).has_value(), "opens");
}

// Creates only a core application, so the test runs without a display. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_NoticeLines)
#include "tst_NoticeLines.moc"

/*
 * Takes a served page through charset lookup, decoding and rendering, then splits its text into
 * lines and checks what the notice reader makes of them. The three calls whose results are dropped
 * can only reveal crashes; the property checks start with the split lines.
 */
#include "FuzzCheck.h"
#include "online/HtmlText.h"
#include "online/NoticeLines.h"

#include <cstddef>
#include <cstdint>

// The input is a page as served: an optional first line "Content-Type: <value>", then the
// body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray contentType;
    static const QByteArray header = QByteArrayLiteral("Content-Type: ");
    if (body.startsWith(header)) {
        // With no newline the whole input is the header: a length of -1 makes mid() run to the
        // end, and the body is left empty.
        const qsizetype end = body.indexOf('\n');
        contentType = body.mid(header.size(), end < 0 ? -1 : end - header.size());
        body = end < 0 ? QByteArray() : body.mid(end + 1);
    }

    (void)HtmlText::charsetParameter(contentType);
    (void)HtmlText::decodePage(body, contentType);
    (void)HtmlText::renderedText(QString::fromUtf8(body));
    const QString text = HtmlText::pageText(body, contentType);

    const QStringList lines = NoticeLines::split(text);
    FUZZ_CHECK(!lines.isEmpty());
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
        FUZZ_CHECK(line.toUtf8().size() <= NoticeLines::MaxLineBytes);
    }

    const NoticeLines::Reading reading = NoticeLines::read(lines, true, 133);
    FUZZ_CHECK(reading.hasLines);
    const QString first = NoticeLines::line(lines, 1);
    // Joining the parts must restore the line: "a@b" may give panel text "a" and link "b". Without
    // an '@' the whole line is the link.
    if (first.contains(u'@'))
        FUZZ_CHECK(reading.panelText + u'@' + reading.link == first);
    else
        FUZZ_CHECK(reading.panelText.isEmpty() && reading.link == first);
    if (reading.showReminder) {
        // A third line that is no number counts as 0 and so may not show the reminder; 134 may,
        // 133 may not.
        FUZZ_CHECK(NoticeLines::decimal(NoticeLines::line(lines, 3)).value_or(0) > 133);
        FUZZ_CHECK(reading.reminderText == NoticeLines::line(lines, 4));
    }
    // With false as the second argument no reminder may show, whatever the lines hold.
    FUZZ_CHECK(!NoticeLines::read(lines, false, 133).showReminder);

    // Only a web address with a host is ever opened.
    for (const QString &candidate : {reading.link, first, text}) {
        if (const auto url = NoticeLines::webLink(candidate)) {
            FUZZ_CHECK(url->scheme() == u"http" || url->scheme() == u"https");
            FUZZ_CHECK(!url->host().isEmpty());
        }
    }
    for (const QString &line : lines) {
        (void)NoticeLines::decimal(line);
        if (const auto build = NoticeLines::buildNumberOf(line))
            FUZZ_CHECK(*build >= 0);
    }
    return 0;
}

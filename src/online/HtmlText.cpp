/*
 * Turns the raw bytes of a web page into plain text in two stages. decodePage picks a decoder from
 * the byte order mark, the header or a meta tag and unifies the line ends. renderedText then walks
 * the characters once, hands tags to parseTag and ampersands to characterReference, and passes
 * what is visible to a TextSink, which holds back blanks and block breaks until more text follows.
 * pageText joins the two stages and leaves out the second for plain text. The lookup tables are
 * constant, and no other state lives between calls.
 */
#include "HtmlText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace HtmlText {
namespace {

// parseTag stores the name in lower case, so lookups must pass a lower-case name. The value keeps
// its case, and character references in it stay undecoded.
struct Attribute
{
    QString name;
    QString value;
};

struct Tag
{
    QString name; // lower case
    bool end = false;
    QList<Attribute> attributes;
    // Equals the text's size when the tag is never closed, so a caller that continues here simply
    // reaches the end.
    qsizetype next = 0; // index after the closing '>'
};

// ASCII letters only: QChar::isLetter would also accept letters such as 'é', which cannot start a
// tag name in HTML.
bool isAsciiAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// QChar::isSpace would accept more, such as the no-break space, which HTML treats as part of a
// name or value.
bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// html[pos] is '<' followed by a letter, or "</" followed by a letter.
Tag parseTag(const QString &html, qsizetype pos)
{
    Tag tag;
    const qsizetype n = html.size();
    // The caller has checked that a letter follows '<' or "</", so this index is in range and the
    // name found below is never empty.
    qsizetype i = pos + 1;
    if (html.at(i) == u'/') {
        tag.end = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < n && !isHtmlSpace(html.at(i)) && html.at(i) != u'/' && html.at(i) != u'>')
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    // Each pass moves i forward: it either skips one blank or slash, or reads an attribute name of
    // at least one character. That keeps malformed tags from looping forever.
    while (i < n && html.at(i) != u'>') {
        if (isHtmlSpace(html.at(i)) || html.at(i) == u'/') {
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        // A '=' ends the name except as its first character, where it belongs to the name. Without
        // that exception a stray '=' would give an empty name.
        while (i < n && !isHtmlSpace(html.at(i)) && html.at(i) != u'/' && html.at(i) != u'>' &&
               (html.at(i) != u'=' || i == attrStart))
            ++i;
        Attribute attribute{html.mid(attrStart, i - attrStart).toLower(), {}};
        while (i < n && isHtmlSpace(html.at(i)))
            ++i;
        if (i < n && html.at(i) == u'=') {
            ++i;
            while (i < n && isHtmlSpace(html.at(i)))
                ++i;
            // Inside quotes only the same quote ends the value, so a '>' there does not close the
            // tag. If the quote is never closed, the value takes the rest of the text and the tag
            // ends with it.
            if (i < n && (html.at(i) == u'"' || html.at(i) == u'\'')) {
                const QChar quote = html.at(i);
                const qsizetype valueStart = ++i;
                while (i < n && html.at(i) != quote)
                    ++i;
                attribute.value = html.mid(valueStart, i - valueStart);
                if (i < n)
                    ++i;
            } else {
                const qsizetype valueStart = i;
                // A slash is part of an unquoted value, so href=/a/b yields "/a/b"; only a blank
                // or '>' ends it.
                while (i < n && !isHtmlSpace(html.at(i)) && html.at(i) != u'>')
                    ++i;
                attribute.value = html.mid(valueStart, i - valueStart);
            }
        }
        tag.attributes.append(attribute);
    }
    tag.next = i < n ? i + 1 : n;
    return tag;
}

QString attributeValue(const Tag &tag, QStringView name)
{
    // With duplicate attributes the first one wins, as in HTML. A missing attribute and an empty
    // one both come back as an empty string.
    for (const Attribute &a : tag.attributes) {
        if (a.name == name)
            return a.value;
    }
    return {};
}

// "charset=..." inside a Content-Type value, quotes removed.
QString charsetFromContentType(const QString &value)
{
    const qsizetype at = value.indexOf(u"charset", 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // 7 is the length of "charset". In "text/html; charset=gbk" the word is found at 11, so i
    // becomes 18, the place of the '=', and the value starts at 19.
    qsizetype i = at + 7;
    while (i < value.size() && isHtmlSpace(value.at(i)))
        ++i;
    if (i >= value.size() || value.at(i) != u'=')
        return {};
    ++i;
    while (i < value.size() && isHtmlSpace(value.at(i)))
        ++i;
    // Stays null when the value is unquoted. The loop below uses that to decide whether a blank
    // ends the value; a semicolon ends it in both cases.
    QChar quote;
    if (i < value.size() && (value.at(i) == u'"' || value.at(i) == u'\''))
        quote = value.at(i++);
    const qsizetype start = i;
    while (i < value.size() && value.at(i) != quote && value.at(i) != u';' &&
           (!quote.isNull() || !isHtmlSpace(value.at(i))))
        ++i;
    return value.mid(start, i - start);
}

// The charset of the first <meta> that declares one within the first 1024 bytes.
QByteArray metaCharset(const QByteArray &body)
{
    // Latin-1 maps each byte to exactly one character, so this cannot fail and leaves ASCII markup
    // readable before the real encoding is known.
    const QString head = QString::fromLatin1(body.left(1024));
    qsizetype i = 0;
    while ((i = head.indexOf(u'<', i)) >= 0) {
        // Comments are stepped over whole, so a declaration that is commented out does not count.
        // One that is not closed within the head ends the search.
        if (head.mid(i, 4) == u"<!--") {
            const qsizetype end = head.indexOf(u"-->", i + 4);
            if (end < 0)
                break;
            i = end + 3;
            continue;
        }
        if (i + 1 < head.size() && isAsciiAlpha(head.at(i + 1))) {
            const Tag tag = parseTag(head, i);
            if (tag.name == u"meta") {
                // The charset attribute goes first; the content attribute is read only if that is
                // empty and http-equiv says content-type.
                QString charset = attributeValue(tag, u"charset");
                if (charset.isEmpty() &&
                    attributeValue(tag, u"http-equiv")
                            .compare(u"content-type", Qt::CaseInsensitive) == 0)
                    charset = charsetFromContentType(attributeValue(tag, u"content"));
                // A meta tag without a usable charset, such as one for the viewport, does not end
                // the search; the scan goes on after it.
                if (!charset.trimmed().isEmpty())
                    return charset.trimmed().toLatin1();
            }
            i = tag.next;
            continue;
        }
        ++i;
    }
    return {};
}

// Labels browsers treat as one encoding although the names differ.
QByteArray canonicalEncodingName(const QByteArray &label)
{
    // Labels are compared trimmed and in lower case, so " GB2312 " becomes "GBK" and "Latin1"
    // becomes "windows-1252". A label in none of the groups is returned in that cleaned form for
    // Qt to look up.
    const QByteArray name = label.trimmed().toLower();
    static const QSet<QByteArray> gbk = {"gbk",     "gb2312",     "x-gbk",
                                         "chinese", "csgb2312",   "csiso58gb231280",
                                         "gb_2312", "gb_2312-80", "iso-ir-58"};
    static const QSet<QByteArray> latin = {"us-ascii", "ascii",      "iso-8859-1", "iso8859-1",
                                           "latin1",   "l1",         "cp1252",     "windows-1252",
                                           "x-cp1252", "iso_8859-1", "iso-ir-100", "cp819"};
    if (gbk.contains(name))
        return "GBK";
    if (latin.contains(name))
        return "windows-1252";
    if (name == "utf8" || name == "unicode-1-1-utf-8")
        return "UTF-8";
    return name;
}

// Gives nothing for an empty label as well as for one Qt has no decoder for, so decodePage can
// treat both alike and try its next source.
std::optional<QStringDecoder> decoderFor(const QByteArray &label)
{
    if (label.trimmed().isEmpty())
        return std::nullopt;
    QStringDecoder decoder(canonicalEncodingName(label).constData());
    if (!decoder.isValid())
        return std::nullopt;
    return decoder;
}

// Windows-1252 characters that browsers substitute for the C1 range in &#128;...&#159;.
constexpr char16_t C1Replacements[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Keys are case-sensitive and stand without '&' and ';'. Each entry of legacyNames must also be
// here, because characterReference fetches its value from this table without checking that it
// exists.
const QHash<QString, char32_t> &namedReferences()
{
    static const QHash<QString, char32_t> table = {
        {u"amp"_s, 0x26},     {u"lt"_s, 0x3C},       {u"gt"_s, 0x3E},      {u"quot"_s, 0x22},
        {u"apos"_s, 0x27},    {u"nbsp"_s, 0xA0},     {u"copy"_s, 0xA9},    {u"reg"_s, 0xAE},
        {u"trade"_s, 0x2122}, {u"hellip"_s, 0x2026}, {u"mdash"_s, 0x2014}, {u"ndash"_s, 0x2013},
        {u"lsquo"_s, 0x2018}, {u"rsquo"_s, 0x2019},  {u"ldquo"_s, 0x201C}, {u"rdquo"_s, 0x201D},
        {u"laquo"_s, 0xAB},   {u"raquo"_s, 0xBB},    {u"middot"_s, 0xB7},  {u"bull"_s, 0x2022},
        {u"times"_s, 0xD7},   {u"divide"_s, 0xF7},   {u"deg"_s, 0xB0},     {u"plusmn"_s, 0xB1},
        {u"para"_s, 0xB6},    {u"sect"_s, 0xA7},     {u"cent"_s, 0xA2},    {u"pound"_s, 0xA3},
        {u"yen"_s, 0xA5},     {u"euro"_s, 0x20AC},   {u"iexcl"_s, 0xA1},   {u"iquest"_s, 0xBF},
        {u"shy"_s, 0xAD},     {u"ensp"_s, 0x2002},   {u"emsp"_s, 0x2003},  {u"thinsp"_s, 0x2009},
        {u"zwnj"_s, 0x200C},  {u"zwj"_s, 0x200D},    {u"larr"_s, 0x2190},  {u"rarr"_s, 0x2192},
        {u"uarr"_s, 0x2191},  {u"darr"_s, 0x2193},
    };
    return table;
}

// Names browsers still accept without the closing ';' (the old Latin-1 set, in part).
const QList<QString> &legacyNames()
{
    // Built and sorted once, on the first call. Names of equal length may come in either order:
    // two different ones cannot both be a prefix of the same text.
    static const QList<QString> names = [] {
        QList<QString> list = {u"amp"_s,    u"lt"_s,    u"gt"_s,    u"quot"_s,   u"nbsp"_s,
                               u"copy"_s,   u"reg"_s,   u"deg"_s,   u"times"_s,  u"divide"_s,
                               u"yen"_s,    u"pound"_s, u"cent"_s,  u"sect"_s,   u"para"_s,
                               u"middot"_s, u"laquo"_s, u"raquo"_s, u"plusmn"_s, u"shy"_s,
                               u"iexcl"_s,  u"iquest"_s};
        // Longest first, so "&copyright" reads as "©right" and not via a shorter name.
        std::sort(list.begin(), list.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return list;
    }();
    return names;
}

char32_t sanitizedCodePoint(quint64 value)
{
    // Zero, values past the end of Unicode and surrogate halves are not characters, so "&#0;" and
    // "&#xD800;" both give the replacement character U+FFFD.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    // The table is indexed from 0x80: "&#150;" is 0x96, so entry 22 is taken, which is 0x2013, the
    // en dash. Codes without a substitute map to themselves.
    if (value >= 0x80 && value <= 0x9F)
        return C1Replacements[value - 0x80];
    return static_cast<char32_t>(value);
}

// html[pos] is '&'. Returns the decoded character and the index after the reference,
// or nothing when the '&' is plain text.
std::optional<std::pair<char32_t, qsizetype>> characterReference(const QString &html, qsizetype pos)
{
    const qsizetype n = html.size();
    qsizetype i = pos + 1;
    if (i < n && html.at(i) == u'#') {
        ++i;
        int base = 10;
        if (i < n && (html.at(i) == u'x' || html.at(i) == u'X')) {
            base = 16;
            ++i;
        }
        const qsizetype digitsStart = i;
        // Returns -1 for a character that is no digit in the current base, which ends the number.
        // Hex letters therefore count only after an 'x'.
        const auto digitValue = [base](QChar ch) {
            const char16_t u = ch.unicode();
            if (u >= u'0' && u <= u'9')
                return u - u'0';
            if (base == 16 && u >= u'a' && u <= u'f')
                return u - u'a' + 10;
            if (base == 16 && u >= u'A' && u <= u'F')
                return u - u'A' + 10;
            return -1;
        };
        quint64 value = 0;
        while (i < n && digitValue(html.at(i)) >= 0) {
            // Capping at 0x110000, one past the last code point, keeps any run of digits from
            // overflowing, and sanitizedCodePoint still sees the value as out of range. For
            // "&#x41;" the value goes 4, then 4 * 16 + 1 = 65, which is 'A'.
            value = std::min<quint64>(value * base + digitValue(html.at(i)), 0x110000);
            ++i;
        }
        // Without a digit, as in "&#;" or "&#x;", this is no reference, and the caller shows the
        // '&' as text.
        if (i == digitsStart)
            return std::nullopt;
        // The semicolon is optional after a number, but it is consumed when present so that it
        // does not show up in the text.
        if (i < n && html.at(i) == u';')
            ++i;
        return std::pair{sanitizedCodePoint(value), i};
    }
    const qsizetype nameStart = i;
    // The limit of 32 bounds the work for an '&' in front of a long word; it is well above the
    // longest name in the table.
    while (i < n && i - nameStart < 32 &&
           (isAsciiAlpha(html.at(i)) || (html.at(i) >= u'0' && html.at(i) <= u'9')))
        ++i;
    const QString name = html.mid(nameStart, i - nameStart);
    if (name.isEmpty())
        return std::nullopt;
    // With a semicolon the whole name must match. If it does not, the prefix search below still
    // gets its turn: "&ampere;" yields '&' and leaves "ere;" as text.
    if (i < n && html.at(i) == u';') {
        const auto found = namedReferences().constFind(name);
        if (found != namedReferences().cend())
            return std::pair{found.value(), i + 1};
    }
    for (const QString &legacy : legacyNames()) {
        if (name.startsWith(legacy))
            return std::pair{namedReferences().value(legacy), nameStart + legacy.size()};
    }
    return std::nullopt;
}

// Elements whose content is not markup; the browser shows none of it.
bool isHiddenRawText(const QString &name)
{
    static const QSet<QString> names = {u"script"_s,   u"style"_s,    u"title"_s,
                                        u"textarea"_s, u"noscript"_s, u"iframe"_s,
                                        u"noembed"_s,  u"noframes"_s, u"xmp"_s};
    return names.contains(name);
}

// Elements that force a line break before and after them. Paragraphs, table cells and br are
// absent because renderedText handles them before it asks here.
bool isBlock(const QString &name)
{
    static const QSet<QString> names = {
        u"address"_s,  u"article"_s, u"aside"_s,    u"blockquote"_s, u"body"_s,   u"caption"_s,
        u"center"_s,   u"dd"_s,      u"details"_s,  u"dialog"_s,     u"dir"_s,    u"div"_s,
        u"dl"_s,       u"dt"_s,      u"fieldset"_s, u"figcaption"_s, u"figure"_s, u"footer"_s,
        u"form"_s,     u"h1"_s,      u"h2"_s,       u"h3"_s,         u"h4"_s,     u"h5"_s,
        u"h6"_s,       u"header"_s,  u"hgroup"_s,   u"hr"_s,         u"html"_s,   u"legend"_s,
        u"li"_s,       u"listing"_s, u"main"_s,     u"menu"_s,       u"nav"_s,    u"ol"_s,
        u"pre"_s,      u"section"_s, u"summary"_s,  u"table"_s,      u"tr"_s,     u"ul"_s,
        u"plaintext"_s};
    return names.contains(name);
}

// Each name here must also be in isBlock, since renderedText asks this question only inside its
// block branch.
bool isPreformatted(const QString &name)
{
    return name == u"pre" || name == u"listing" || name == u"plaintext";
}

// Collects text the way a browser lays it out: collapsible blanks, and line breaks
// that blocks require, which merge with each other and vanish at the ends.
class TextSink
{
public:
    void text(char32_t c, bool preformatted)
    {
        const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
        if (blank && !preformatted) {
            // A blank is only noted. It is written when the next visible character arrives, which
            // reduces a run of blanks to one and drops those at the end of the text.
            m_space = true;
            return;
        }
        // Breaks must go out before the blank is considered: the text then ends in a newline, and
        // the check below drops a blank that would indent the new line.
        flushBreaks();
        if (m_space && !m_out.isEmpty() && !m_out.endsWith(u'\n'))
            m_out += u' ';
        m_space = false;
        // Going through UCS-4 lets a character beyond the 16-bit range be appended as its
        // surrogate pair.
        m_out += QString::fromUcs4(&c, 1);
    }
    void lineBreak()
    {
        // Unlike a required break, this newline is written at once, so two br tags in a row give
        // two newlines and one at the end of the page remains.
        flushBreaks();
        m_space = false;
        m_out += u'\n';
    }
    void requireBreaks(int count)
    {
        // The larger request wins instead of the sum. Between paragraphs a and b, the end tag and
        // the next start tag each ask for 2, and the result is "a\n\nb", not four newlines.
        m_breaks = std::max(m_breaks, count);
        m_space = false;
    }
    QString result() const { return m_out; }

private:
    void flushBreaks()
    {
        // Breaks requested before any text was written are discarded here, so the page does not
        // begin with empty lines. Those after the last text are never flushed.
        if (m_breaks > 0 && !m_out.isEmpty())
            m_out += QString(m_breaks, u'\n');
        m_breaks = 0;
    }

    QString m_out;
    int m_breaks = 0;
    bool m_space = false;
};

} // namespace

QByteArray charsetParameter(const QByteArray &contentType)
{
    return charsetFromContentType(QString::fromLatin1(contentType)).trimmed().toLatin1();
}

QString decodePage(const QByteArray &body, const QByteArray &contentType)
{
    QByteArray label;
    if (body.startsWith("\xEF\xBB\xBF"))
        label = "UTF-8";
    else if (body.startsWith("\xFE\xFF"))
        label = "UTF-16BE";
    else if (body.startsWith("\xFF\xFE"))
        label = "UTF-16LE";
    // Each source is tried only if the ones before gave no decoder. A header charset that Qt does
    // not know therefore still lets the meta tag decide.
    std::optional<QStringDecoder> decoder = decoderFor(label);
    if (!decoder)
        decoder = decoderFor(charsetParameter(contentType));
    if (!decoder)
        decoder = decoderFor(metaCharset(body));
    if (!decoder)
        decoder.emplace(QStringDecoder::Utf8);
    QString text = decoder->decode(body);
    // A mark that is still there after decoding would otherwise become an invisible first
    // character of the text.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    // The pair must be replaced first; in the other order "\r\n" would turn into two newlines.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString pageText(const QByteArray &body, const QByteArray &contentType)
{
    // Cuts off parameters, so "Text/Plain; charset=gbk" compares as "text/plain". An empty
    // Content-Type leaves an empty type, and the page is rendered as HTML.
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    const QString text = decodePage(body, contentType);
    return mediaType == "text/plain" ? text : renderedText(text);
}

QString renderedText(const QString &html)
{
    TextSink sink;
    int preDepth = 0;
    bool cellInRow = false;
    bool dropNextNewline = false; // the newline right after <pre> is not content
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        // A '<' that starts no markup, as in "a < b" or at the very end, falls through this block
        // and is shown as text.
        if (c == u'<' && i + 1 < n) {
            const QChar next = html.at(i + 1);
            if (next == u'!') {
                if (html.mid(i, 4) == u"<!--") {
                    const qsizetype end = html.indexOf(u"-->", i + 4);
                    i = end < 0 ? n : end + 3;
                } else {
                    const qsizetype end = html.indexOf(u'>', i);
                    i = end < 0 ? n : end + 1;
                }
                continue;
            }
            // A processing instruction or an end tag without a name shows nothing up to its '>'.
            // After this check a '/' is known to be followed by a letter, as parseTag requires.
            if (next == u'?' || (next == u'/' && (i + 2 >= n || !isAsciiAlpha(html.at(i + 2))))) {
                const qsizetype end = html.indexOf(u'>', i);
                i = end < 0 ? n : end + 1;
                continue;
            }
            if (isAsciiAlpha(next) || next == u'/') {
                const Tag tag = parseTag(html, i);
                i = tag.next;
                dropNextNewline = false;
                // The content is jumped over unparsed, because a '<' in a script would otherwise
                // be read as a tag. If the end tag is missing, the rest of the page is dropped.
                if (!tag.end && isHiddenRawText(tag.name)) {
                    const qsizetype close =
                        html.indexOf(QString(u"</"_s + tag.name), i, Qt::CaseInsensitive);
                    if (close < 0) {
                        i = n;
                    } else {
                        const qsizetype end = html.indexOf(u'>', close);
                        i = end < 0 ? n : end + 1;
                    }
                    continue;
                }
                if (tag.name == u"br") {
                    sink.lineBreak();
                } else if (tag.name == u"p") {
                    sink.requireBreaks(2);
                } else if (tag.name == u"td" || tag.name == u"th") {
                    if (!tag.end) {
                        // The tab goes between cells, not before the first: adjacent cells a and b
                        // give "a\tb". It is passed as preformatted because the sink would
                        // otherwise collapse it like a blank.
                        if (cellInRow)
                            sink.text(U'\t', true);
                        cellInRow = true;
                    }
                } else if (isBlock(tag.name)) {
                    sink.requireBreaks(1);
                    // Start and end tags both reset this, so the first cell of the next row gets
                    // no tab.
                    if (tag.name == u"tr" || tag.name == u"table")
                        cellInRow = false;
                    if (isPreformatted(tag.name)) {
                        // Counted rather than a flag, so that closing an inner element keeps the
                        // outer one preformatted. The lower bound stops a stray end tag from
                        // cancelling a later start tag.
                        preDepth = std::max(0, preDepth + (tag.end ? -1 : 1));
                        dropNextNewline = !tag.end;
                    }
                }
                continue;
            }
        }
        if (c == u'&') {
            if (const auto reference = characterReference(html, i)) {
                // The decoded character goes straight to the sink and is not scanned again, so
                // "&lt;b&gt;" shows as the text "<b>".
                sink.text(reference->first, preDepth > 0);
                i = reference->second;
                dropNextNewline = false;
                continue;
            }
        }
        char32_t code = c.unicode();
        // The sink takes whole code points, so a surrogate pair is joined and both halves are
        // consumed. An unpaired half is passed on unchanged.
        if (c.isHighSurrogate() && i + 1 < n && html.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, html.at(i + 1));
            ++i;
        }
        ++i;
        // Only a newline that directly follows the start tag is dropped; any other character
        // clears the flag. decodePage has already reduced "\r\n" to one character, so one
        // comparison is enough.
        if (dropNextNewline && code == u'\n') {
            dropNextNewline = false;
            continue;
        }
        dropNextNewline = false;
        sink.text(code, preDepth > 0);
    }
    return sink.result();
}

} // namespace HtmlText

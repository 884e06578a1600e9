#include "NoticeLines.h"

using namespace Qt::StringLiterals;

namespace NoticeLines {
namespace {

// Counts UTF-8 bytes without encoding and cuts only between whole characters: with maxBytes 4,
// "a€€" gives "a€" (1 + 3 bytes), as the second "€" would make 7.
QString leadingBytes(const QString &line, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        qsizetype units = 1;
        qsizetype size = c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        // A surrogate pair is two UTF-16 units but four UTF-8 bytes, so it is taken as one step
        // and a cut cannot split it.
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            units = 2;
            size = 4;
        }
        if (bytes + size > maxBytes)
            return line.left(i);
        bytes += size;
        i += units;
    }
    return line;
}

} // namespace

QStringList split(const QString &text)
{
    QString normalized = text;
    // Pairs go first; otherwise the next step would turn each "\r\n" into two breaks and shift the
    // numbers of the lines after it.
    normalized.replace(u"\r\n"_s, u"\n"_s);
    normalized.replace(u'\r', u'\n');
    if (normalized.endsWith(u'\n'))
        normalized.chop(1);
    QStringList lines = normalized.split(u'\n');
    for (QString &l : lines)
        l = leadingBytes(l, MaxLineBytes);
    return lines;
}

QString line(const QStringList &lines, int number)
{
    return number >= 1 && number <= lines.size() ? lines.at(number - 1) : QString();
}

Notice notice(const QString &line1)
{
    const qsizetype at = line1.indexOf(u'@');
    if (at < 0)
        return {QString(), line1};
    return {line1.left(at), line1.mid(at + 1)};
}

Reading read(const QStringList &lines, bool versionNoticePending,
             std::optional<qint64> runningBuild)
{
    Reading reading;
    if (lines.isEmpty())
        return reading;
    reading.hasLines = true;
    if (versionNoticePending) {
        const std::optional<qint64> newest = decimal(line(lines, 3));
        // Strictly greater, with both numbers known: a page saying 134 reminds build 133, a page
        // saying 133 does not.
        if (newest && runningBuild && *newest > *runningBuild) {
            reading.showReminder = true;
            reading.reminderText = line(lines, 4);
        }
    }
    const Notice first = notice(line(lines, 1));
    reading.panelText = first.panelText;
    reading.link = first.link;
    return reading;
}

std::optional<qint64> decimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A sign counts only in front of something else, so "+5" passes while "+" and "5-" are
        // refused.
        const bool sign = i == 0 && (c == u'-' || c == u'+') && trimmed.size() > 1;
        if (!sign && !(c >= u'0' && c <= u'9'))
            return std::nullopt;
    }
    bool ok = false;
    // The loop checked only the characters; a number too large for 64 bits is caught here through
    // ok.
    const qint64 value = trimmed.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> buildNumberOf(const QString &versionText)
{
    // Without a "." lastIndexOf gives -1, so mid starts at 0 and takes the whole text.
    const std::optional<qint64> build = decimal(versionText.mid(versionText.lastIndexOf(u'.') + 1));
    if (!build || *build < 0)
        return std::nullopt;
    return build;
}

QString noticePageAddress(const QString &baseAddress, qint64 buildNumber)
{
    return baseAddress + u"/derove/softurl/ColvaneAds.asp?id=" + QString::number(buildNumber);
}

QString productPageAddress(const QString &baseAddress)
{
    return baseAddress + u"/derove/softurl/Colvane.htm";
}

QUrl feedbackMailUrl(const QString &mailAddress, const QString &subject)
{
    const QByteArray encoded = "Mailto:" + QUrl::toPercentEncoding(mailAddress, "@+") +
                               "?subject=" + QUrl::toPercentEncoding(subject) + "&cc=";
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

std::optional<QUrl> webLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::TolerantMode);
    // "example.com" without a scheme parses as a path, so its host is empty and it is refused.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return std::nullopt;
    return url;
}

} // namespace NoticeLines

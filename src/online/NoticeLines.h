#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The notice page's line protocol and the addresses the program opens.
namespace NoticeLines {

// A line's content beyond this many UTF-8 bytes is not read.
constexpr qsizetype MaxLineBytes = 4096;

// Lines at the text's line breaks; a break at the very end adds no line, and an empty
// text is one empty line.
QStringList split(const QString &text);

// Line number (from 1) of lines, empty when the text has no such line.
QString line(const QStringList &lines, int number);

struct Notice
{
    QString panelText; // before the first "@"
    QString link;      // after the first "@", to the end of the line
};
// Line 1 split at its first "@"; without one, the whole line is the link.
Notice notice(const QString &line1);

// What one set of lines says, read the way the notice handler reads it.
struct Reading
{
    bool hasLines = false; // false before any page was taken in: only the link is cleared
    QString panelText;
    QString link;
    bool showReminder = false;
    QString reminderText; // line 4
};
// A line 3 that is not a decimal integer is passed over: no reminder, and the rest of the
// page still counts.
Reading read(const QStringList &lines, bool versionNoticePending,
             std::optional<qint64> runningBuild);

// A decimal integer, blanks around it allowed; nothing for any other text.
std::optional<qint64> decimal(const QString &text);

// The number after the last "." of a version text ("1.4.6.133" gives 133), or the whole
// text without a "."; nothing when that is not a non-negative decimal integer.
std::optional<qint64> buildNumberOf(const QString &versionText);

// baseAddress is "http://" and the server's host, without a trailing "/".
QString noticePageAddress(const QString &baseAddress, qint64 buildNumber);
QString productPageAddress(const QString &baseAddress);
// "Mailto:" address with the feedback subject and an empty cc, percent-encoded as UTF-8.
QUrl feedbackMailUrl(const QString &mailAddress, const QString &subject);

// The notice link as an address to open, only for http and https with a host: the page
// comes from the network and must not start file, smb or custom-scheme handlers.
std::optional<QUrl> webLink(const QString &link);

} // namespace NoticeLines

#include "IniSettings.h"

#include "RegularFile.h"
#include "ReplaceFile.h"
#include "XdgBaseDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

constexpr int MaxTextLength = 2047;
// Far more than any settings file of ours; a larger one is something else, left alone.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

struct Line
{
    qsizetype begin; // offset of the first byte of the line
    qsizetype end;   // offset just past the line's text, before its line end
    qsizetype next;  // offset of the following line
};

// CR LF, LF and a lone CR each end a line.
QVector<Line> splitLines(const QByteArray &content)
{
    QVector<Line> lines;
    qsizetype begin = 0;
    while (begin < content.size()) {
        qsizetype end = begin;
        while (end < content.size() && content.at(end) != '\n' && content.at(end) != '\r')
            ++end;
        qsizetype next = end < content.size() ? end + 1 : end;
        if (next < content.size() && content.at(end) == '\r' && content.at(next) == '\n')
            ++next;
        lines.append({begin, end, next});
        begin = next;
    }
    return lines;
}

bool hasLoneCr(const QByteArray &content)
{
    for (qsizetype i = content.indexOf('\r'); i >= 0; i = content.indexOf('\r', i + 1)) {
        if (i + 1 == content.size() || content.at(i + 1) != '\n')
            return true;
    }
    return false;
}

// Lone CRs (an old Mac editor's) read as line ends; a rewrite puts CR LF, the designed line
// end, after every line rather than adding it beside them.
QByteArray withOneLineEnd(const QByteArray &content)
{
    if (!hasLoneCr(content))
        return content;
    QByteArray result;
    result.reserve(content.size() + content.size() / 8);
    for (const Line &line : splitLines(content)) {
        result.append(content.constData() + line.begin, line.end - line.begin);
        if (line.next > line.end)
            result.append("\r\n");
    }
    return result;
}

QString textOf(const QByteArray &content, const Line &line)
{
    return QString::fromUtf8(content.mid(line.begin, line.end - line.begin));
}

// The section a line opens, or nothing when it is not a section line.
std::optional<QString> sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

struct KeyLine
{
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u';'))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Where a key lives in the content: its line, or where the section ends.
struct Place
{
    std::optional<qsizetype> sectionLine;
    std::optional<qsizetype> keyLine;
    qsizetype lastSectionLine = -1; // last non-blank line of the section
};

Place find(const QByteArray &content, const QVector<Line> &lines, const QString &section,
           const QString &key)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = textOf(content, lines.at(i));
        if (const auto name = sectionName(text)) {
            if (place.sectionLine)
                break; // only the first matching section counts
            inSection = sameName(*name, section);
            if (inSection) {
                place.sectionLine = i;
                place.lastSectionLine = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!text.trimmed().isEmpty())
            place.lastSectionLine = i;
        if (const auto entry = keyLine(text); entry && sameName(entry->key, key)) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

QByteArray lineEndOf(const QByteArray &content)
{
    const qsizetype newline = content.indexOf('\n');
    return newline > 0 && content.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n")
                                                          : QByteArrayLiteral("\n");
}

// A section that is not in the file yet goes at its end, on a line of its own.
QByteArray withNewSection(QByteArray content, const QString &section, const QByteArray &eol,
                          const QByteArray &keyLines)
{
    if (!content.isEmpty() && !content.endsWith('\n'))
        content.append(eol);
    return content + (u'[' + section + u']').toUtf8() + eol + keyLines;
}

// Line breaks in a value would start new lines of their own.
QString oneLine(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

// A value as the file holds it: quoted only where a read would otherwise take off its own
// quotes or its blanks at either end, so that every other value is written as before.
QString storedValue(const QString &value)
{
    const QString line = oneLine(value);
    if (unquoted(line) == line && line.trimmed() == line)
        return line;
    return u'"' + line + u'"';
}

// The lines of the first section of that name after its section line: [first, end).
struct Body
{
    qsizetype sectionLine = -1;
    qsizetype first = 0;
    qsizetype end = 0;
};

std::optional<Body> bodyOf(const QByteArray &content, const QVector<Line> &lines,
                           const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(textOf(content, lines.at(i)));
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(textOf(content, lines.at(end))))
            ++end;
        return Body{i, i + 1, end};
    }
    return std::nullopt;
}

} // namespace

IniSettings::IniSettings(QString filePath) : m_filePath(std::move(filePath)), m_lock(m_filePath) {}

QString IniSettings::defaultFilePath()
{
    return XdgBaseDirs::configHome() + QStringLiteral("/Colvane.ini");
}

std::optional<QString> IniSettings::lookup(const QByteArray &content, const QString &section,
                                           const QString &key)
{
    const QVector<Line> lines = splitLines(content);
    const Place place = find(content, lines, section, key);
    if (!place.keyLine)
        return std::nullopt;
    const QString value = unquoted(keyLine(textOf(content, lines.at(*place.keyLine)))->value);
    return value.left(MaxTextLength);
}

QByteArray IniSettings::withValue(const QByteArray &original, const QString &section,
                                  const QString &key, const QString &value)
{
    const QByteArray content = withOneLineEnd(original);
    const QVector<Line> lines = splitLines(content);
    const Place place = find(content, lines, section, key);
    const QByteArray eol = lineEndOf(content);
    QByteArray result = content;
    if (place.keyLine) {
        const Line &line = lines.at(*place.keyLine);
        const QString storedKey = keyLine(textOf(content, line))->key;
        return result.replace(line.begin, line.end - line.begin,
                              (storedKey + u'=' + value).toUtf8());
    }
    const QByteArray entry = (key + u'=' + value).toUtf8() + eol;
    if (place.sectionLine) {
        const Line &last = lines.at(place.lastSectionLine);
        QByteArray insertion = entry;
        // The file ends without a line break.
        if (last.next == last.end)
            insertion.prepend(eol);
        return result.insert(last.next, insertion);
    }
    return withNewSection(content, section, eol, entry);
}

IniSettings::Entries IniSettings::sectionEntries(const QByteArray &content, const QString &section)
{
    const QVector<Line> lines = splitLines(content);
    Entries entries;
    const std::optional<Body> body = bodyOf(content, lines, section);
    for (qsizetype i = body ? body->first : 0; body && i < body->end; ++i) {
        if (const auto entry = keyLine(textOf(content, lines.at(i))))
            entries.append({entry->key, unquoted(entry->value).left(MaxTextLength)});
    }
    return entries;
}

QByteArray IniSettings::withSection(const QByteArray &original, const QString &section,
                                    const Entries &entries)
{
    const QByteArray content = withOneLineEnd(original);
    const QVector<Line> lines = splitLines(content);
    const QByteArray eol = lineEndOf(content);
    QByteArray keyLines;
    for (const auto &[key, value] : entries)
        keyLines += (key + u'=' + value).toUtf8() + eol;
    const std::optional<Body> body = bodyOf(content, lines, section);
    if (!body) {
        return entries.isEmpty() ? content : withNewSection(content, section, eol, keyLines);
    }
    const qsizetype from =
        entries.isEmpty() ? lines.at(body->sectionLine).begin : lines.at(body->sectionLine).next;
    const qsizetype to = body->end < lines.size() ? lines.at(body->end).begin : content.size();
    QByteArray head = content.left(from);
    // A section line at the end of a file without a line break.
    if (!entries.isEmpty() && !head.endsWith('\n'))
        head.append(eol);
    return head + keyLines + content.mid(to);
}

std::optional<int> IniSettings::parseInteger(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(u'$')) {
        digits.remove(0, 1);
        base = 16;
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits.remove(0, 2);
        base = 16;
    }
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        // isxdigit() is defined only for byte values.
        const bool ok =
            c.unicode() < 128 && (base == 10 ? c.isDigit() : isxdigit(c.unicode()) != 0);
        if (!ok)
            return std::nullopt;
    }
    bool ok = false;
    if (base == 16) {
        // Hexadecimal covers the whole 32-bit pattern: $FFFFFFFF is -1.
        const qulonglong bits = digits.toULongLong(&ok, 16);
        if (!ok || bits > 0xFFFFFFFFull)
            return std::nullopt;
        // Negated in unsigned arithmetic: "-$80000000" wraps like the 32-bit pattern does.
        const quint32 pattern = quint32(bits);
        return int(negative ? 0u - pattern : pattern);
    }
    const qlonglong value = digits.toLongLong(&ok, 10) * (negative ? -1 : 1);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<QByteArray> IniSettings::existingContent() const
{
    const RegularFileRead file = readRegularFile(m_filePath, MaxFileBytes);
    m_readFault.clear();
    m_refusal.clear();
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        return file.bytes;
    case RegularFileRead::Outcome::Missing:
        return QByteArray();
    case RegularFileRead::Outcome::Refused:
        m_refusal = file.reason;
        break;
    case RegularFileRead::Outcome::TooLarge:
        m_refusal = QCoreApplication::translate("IniSettings",
                                                "It is %1, more than a settings file may hold (%2)")
                        .arg(megabytesText(file.size), megabytesText(MaxFileBytes));
        break;
    case RegularFileRead::Outcome::Failed:
        break;
    }
    m_readFault =
        QCoreApplication::translate(
            "IniSettings", "Cannot read \"%1\". %2. The default settings are used, and the file is "
                           "left as it is.")
            .arg(m_filePath, m_refusal.isEmpty() ? file.reason : m_refusal);
    return std::nullopt;
}

QByteArray IniSettings::readFile() const
{
    return existingContent().value_or(QByteArray());
}

int IniSettings::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = lookup(readFile(), section, key);
    if (!text)
        return defaultValue;
    return parseInteger(*text).value_or(defaultValue);
}

bool IniSettings::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString IniSettings::ReadString(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    return lookup(readFile(), section, key).value_or(defaultValue);
}

bool IniSettings::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniSettings::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniSettings::WriteString(const QString &section, const QString &key, const QString &value)
{
    return rewrite([&](const QByteArray &content) {
        return withValue(content, section, key, storedValue(value));
    });
}

IniSettings::Entries IniSettings::ReadSection(const QString &section) const
{
    return sectionEntries(readFile(), section);
}

bool IniSettings::WriteSection(const QString &section, const Entries &entries)
{
    Entries lines;
    lines.reserve(entries.size());
    for (const auto &[key, value] : entries)
        lines.append({key, oneLine(value)});
    return rewrite([&](const QByteArray &content) { return withSection(content, section, lines); });
}

bool IniSettings::rewrite(const std::function<QByteArray(const QByteArray &)> &change)
{
    m_error.clear();
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Every copy of the program writes this file by reading, changing and replacing it
    // whole; without the lock, two copies writing at once would drop one's change.
    const std::unique_ptr<QLockFile> turn = m_lock.take();
    const std::optional<QByteArray> content = existingContent();
    if (!content || !replaceFile(m_filePath, change(*content)).isEmpty()) {
        // What the file is, when that is why; the system's reasons were never shown here.
        m_error = m_refusal.isEmpty()
                      ? QCoreApplication::translate("IniSettings", "Unable to write to %1")
                            .arg(m_filePath)
                      : QCoreApplication::translate("IniSettings", "Unable to write to %1. %2")
                            .arg(m_filePath, m_refusal);
        return false;
    }
    return true;
}

#include "HttpResponseReader.h"

#include <QList>

#include <algorithm>

namespace {

// "HTTP/1.1 200 OK": the status, or 0 for a line that is no status line.
int statusOf(const QByteArray &line)
{
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ')
        return 0;
    bool ok = false;
    const int status = line.mid(9, 3).toInt(&ok);
    return ok && status >= 100 && status <= 999 && (line.size() == 12 || line.at(12) == ' ')
               ? status
               : 0;
}

} // namespace

HttpResponseReader::HttpResponseReader(qint64 headBytes, qint64 bodyBytes)
    : m_headBytes(headBytes), m_bodyBytes(bodyBytes)
{
}

HttpResponseReader::State HttpResponseReader::take(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (m_state == State::Reading && at < bytes.size()) {
        const qsizetype before = at;
        switch (m_part) {
        case Part::Head:
            takeHead(bytes, at);
            break;
        case Part::FixedBody:
            takeFixedBody(bytes, at);
            break;
        case Part::ChunkSize:
            takeChunkSize(bytes, at);
            break;
        case Part::ChunkData:
            takeChunkData(bytes, at);
            break;
        case Part::Trailers:
            takeTrailers(bytes, at);
            break;
        case Part::BodyToClose:
            appendBody(bytes.sliced(at));
            at = bytes.size();
            break;
        }
        m_received += at - before;
        if (m_received > 2 * (m_headBytes + m_bodyBytes))
            end(State::TooLarge);
    }
    return m_state;
}

HttpResponseReader::State HttpResponseReader::closed()
{
    if (m_state == State::Reading)
        end(m_part == Part::BodyToClose ? State::Done : State::Malformed);
    return m_state;
}

bool HttpResponseReader::takeLine(QByteArrayView bytes, qsizetype &at)
{
    const qsizetype newline = bytes.indexOf('\n', at);
    const qsizetype stop = newline < 0 ? bytes.size() : newline + 1;
    const qsizetype length = stop - at;
    m_headTaken += length;
    if (m_headTaken > m_headBytes)
        return end(State::TooLarge);
    m_line += bytes.sliced(at, length);
    at = stop;
    if (newline < 0)
        return false;
    m_line.chop(m_line.endsWith("\r\n") ? 2 : 1);
    return true;
}

bool HttpResponseReader::takeHead(QByteArrayView bytes, qsizetype &at)
{
    if (!takeLine(bytes, at))
        return false;
    const QByteArray line = std::exchange(m_line, {});
    if (!line.isEmpty() || m_statusLine)
        return headLine(line);
    // The head's end. An interim answer ("100 Continue") is followed by the real one.
    if (m_status < 200) {
        m_statusLine = true;
        m_length = -1;
        m_chunked = false;
        m_contentType.clear();
        return true;
    }
    return startBody();
}

bool HttpResponseReader::headLine(const QByteArray &line)
{
    if (std::exchange(m_statusLine, false)) {
        m_status = statusOf(line);
        // Upgrading the connection (101) was never asked for.
        return m_status != 0 && m_status != 101 ? true : end(State::Malformed);
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return end(State::Malformed);
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        bool ok = false;
        const qint64 length = value.toLongLong(&ok);
        // Two lengths that differ leave the body's end unknown.
        if (!ok || length < 0 || (m_length >= 0 && m_length != length))
            return end(State::Malformed);
        m_length = length;
    } else if (name == "transfer-encoding") {
        m_chunked = value.toLower().split(',').last().trimmed() == "chunked";
        if (!m_chunked)
            return end(State::Malformed); // a coding of the body we cannot undo
    } else if (name == "content-type") {
        m_contentType = value;
    }
    return true;
}

bool HttpResponseReader::startBody()
{
    if (m_status == 204 || m_status == 304)
        return end(State::Done);
    if (m_chunked) {
        m_part = Part::ChunkSize;
    } else if (m_length >= 0) {
        if (m_length > m_bodyBytes)
            return end(State::TooLarge);
        m_part = Part::FixedBody;
        if (m_length == 0)
            return end(State::Done);
    } else {
        m_part = Part::BodyToClose;
    }
    return true;
}

bool HttpResponseReader::appendBody(QByteArrayView bytes)
{
    if (m_body.size() + bytes.size() > m_bodyBytes)
        return end(State::TooLarge);
    m_body += bytes;
    return true;
}

bool HttpResponseReader::takeFixedBody(QByteArrayView bytes, qsizetype &at)
{
    const qsizetype piece =
        qsizetype(std::min<qint64>(m_length - m_body.size(), bytes.size() - at));
    m_body += bytes.sliced(at, piece);
    at += piece;
    return m_body.size() < m_length || end(State::Done);
}

bool HttpResponseReader::takeChunkSize(QByteArrayView bytes, qsizetype &at)
{
    if (!takeLine(bytes, at))
        return false;
    QByteArray line = std::exchange(m_line, {});
    if (const qsizetype extension = line.indexOf(';'); extension >= 0)
        line.truncate(extension);
    bool ok = false;
    const qint64 size = line.trimmed().toLongLong(&ok, 16);
    if (!ok || size < 0)
        return end(State::Malformed);
    if (size == 0) {
        m_part = Part::Trailers;
        return true;
    }
    if (m_body.size() + size > m_bodyBytes)
        return end(State::TooLarge);
    m_chunkLeft = size + 2; // and its CR LF
    m_part = Part::ChunkData;
    return true;
}

bool HttpResponseReader::takeChunkData(QByteArrayView bytes, qsizetype &at)
{
    const qsizetype piece = qsizetype(std::min<qint64>(m_chunkLeft, bytes.size() - at));
    // The chunk's own bytes first, then the line end that closes it.
    const qsizetype data = qsizetype(std::clamp<qint64>(m_chunkLeft - 2, 0, piece));
    m_body += bytes.sliced(at, data);
    for (qsizetype i = data; i < piece; ++i) {
        const char expected = m_chunkLeft - i == 2 ? '\r' : '\n';
        if (bytes.at(at + i) != expected)
            return end(State::Malformed);
    }
    at += piece;
    m_chunkLeft -= piece;
    if (m_chunkLeft == 0)
        m_part = Part::ChunkSize;
    return true;
}

bool HttpResponseReader::takeTrailers(QByteArrayView bytes, qsizetype &at)
{
    if (!takeLine(bytes, at))
        return false;
    return !std::exchange(m_line, {}).isEmpty() || end(State::Done);
}

bool HttpResponseReader::end(State state)
{
    m_state = state;
    return false;
}

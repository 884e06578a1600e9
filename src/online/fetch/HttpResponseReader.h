#pragma once

#include <QByteArray>
#include <QByteArrayView>

// An HTTP/1.1 response read as its bytes arrive, under hard caps: the heads (the status line
// and headers of the answer and of any interim "100 Continue" before it, the trailers of a
// chunked body) may take headBytes together, the body bodyBytes, and everything that comes,
// chunk framing included, their sum twice over. Past a cap, or at bytes that are no HTTP,
// reading ends at once: a server that sends without end holds no more than that.
class HttpResponseReader
{
public:
    enum class State
    {
        Reading,
        Done,     // the whole response is in
        TooLarge, // past a cap
        Malformed
    };

    HttpResponseReader(qint64 headBytes, qint64 bodyBytes);

    // Takes the next bytes of the connection; what comes after the response is left unread.
    State take(QByteArrayView bytes);
    // The connection closed: a body that runs to the close is complete then.
    State closed();

    State state() const { return m_state; }
    int status() const { return m_status; }
    const QByteArray &contentType() const { return m_contentType; }
    const QByteArray &body() const { return m_body; }
    qint64 received() const { return m_received; }

private:
    enum class Part
    {
        Head,
        FixedBody,   // Content-Length bytes
        ChunkSize,   // a chunk's size line
        ChunkData,   // the chunk's bytes and the line end after them
        Trailers,    // after the last chunk, up to an empty line
        BodyToClose, // neither a length nor chunks: the body ends with the connection
    };

    // Each takes what it can of bytes from at; false when the state is no longer Reading.
    bool takeHead(QByteArrayView bytes, qsizetype &at);
    bool takeFixedBody(QByteArrayView bytes, qsizetype &at);
    bool takeChunkSize(QByteArrayView bytes, qsizetype &at);
    bool takeChunkData(QByteArrayView bytes, qsizetype &at);
    bool takeTrailers(QByteArrayView bytes, qsizetype &at);
    // One line of a head or of the chunk framing into m_line; true once it is whole.
    bool takeLine(QByteArrayView bytes, qsizetype &at);
    bool headLine(const QByteArray &line);
    bool startBody();
    bool appendBody(QByteArrayView bytes);
    bool end(State state);

    const qint64 m_headBytes;
    const qint64 m_bodyBytes;
    State m_state = State::Reading;
    Part m_part = Part::Head;
    QByteArray m_line;
    qint64 m_headTaken = 0;
    qint64 m_received = 0;
    bool m_statusLine = true; // the next head line is a status line
    int m_status = 0;
    qint64 m_length = -1; // of the body, or -1 when not given
    bool m_chunked = false;
    qint64 m_chunkLeft = 0; // bytes of the chunk, then its CR LF
    QByteArray m_contentType;
    QByteArray m_body;
};

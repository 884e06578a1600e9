#pragma once

#include <QtGlobal>

#include <memory>

struct xcb_connection_t;

// Memory shared with an X server on this machine, for the server to copy pictures into:
// a picture then costs its reply's 32 bytes on the socket instead of its pixels, written
// by the server and read by us.
class XcbShmSegment
{
public:
    // Null when the server has no MIT-SHM 1.2 or refuses the segment (one reached over the
    // network does): the pictures then come in the replies.
    static std::unique_ptr<XcbShmSegment> attach(xcb_connection_t *connection, qsizetype size);
    ~XcbShmSegment();
    XcbShmSegment(const XcbShmSegment &) = delete;
    XcbShmSegment &operator=(const XcbShmSegment &) = delete;

    quint32 id() const { return m_id; }
    qsizetype size() const { return m_size; }
    const uchar *data() const { return m_data; }

private:
    XcbShmSegment(xcb_connection_t *connection, quint32 id, uchar *data, qsizetype size);

    xcb_connection_t *m_conn;
    quint32 m_id;
    uchar *m_data;
    qsizetype m_size;
};

#pragma once

#include "MonitorEvents.h"
#include "XcbShmSegment.h"
#include "platform/ScreenReader.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <memory>

struct xcb_connection_t;

// Reads the root window of an X display over a connection of its own, so it sees every
// monitor of the virtual desktop in device pixels whatever Qt's scale factor is. Its
// monitors are the parts of the root window the CRTCs show (all of it without RandR);
// the rest reads as black.
//
// A sampler asks for the pointer and then for the square around it; pointerPosition()
// therefore already sends the image request for the area last read, or, when the pointer
// may have moved, for a margin round where its last step leads. When square() falls
// inside that reply the sample costs one round trip.
class XcbScreenReader : public ScreenReader
{
public:
    // displayName empty: the DISPLAY of the environment.
    explicit XcbScreenReader(const QByteArray &displayName = {});
    ~XcbScreenReader() override;
    XcbScreenReader(const XcbScreenReader &) = delete;
    XcbScreenReader &operator=(const XcbScreenReader &) = delete;

    bool canReadScreen() const override;
    std::optional<QPoint> pointerPosition() override;
    std::optional<QRgb> pixel(QPoint at) override;
    QImage square(QPoint centre, int radius) override;
    QVector<QRect> monitors() override;
    void setReadAhead(bool on) override { m_readAhead = on; }
    // Whether the pictures come through memory shared with the server, as they do from a
    // server on this machine, rather than in the replies.
    bool sharesMemory() const { return m_shm != nullptr; }

    // A Damage object (of another connection) to empty just before each image request, so
    // that drawing before the request is in the picture and drawing after it is reported.
    void repairBeforeReads(quint32 damage);
    // While the pointer moves every read follows a motion, so drawing need not be reported:
    // unrepaired, the damaged region takes this program's own repaints without a report.
    // A few times a second it is repaired all the same, so that the server's region (the
    // pointer's trail among it) stays small.
    void setRepairing(bool on) { m_repairing = on; }

    // Image requests sent to the server, and those whose picture went to a caller; the
    // difference is read-ahead that was not wanted.
    struct ReadCounts
    {
        quint64 sent = 0;
        quint64 used = 0;
    };
    ReadCounts takeReadCounts();

    // The part of area the server can be asked for: a request that leaves the root
    // window fails with BadMatch.
    static QRect fetchRect(const QRect &area, const QRect &root);

    // A black RGB32 image of area's size holding part (the pixels of fetched, a part of
    // area) at its place, with every pixel outside all monitors black.
    static QImage composeArea(const QRect &area, const QRect &fetched, const QImage &part,
                              const QVector<QRect> &monitors);

    // Pixel layout of the root window's images.
    struct PixelFormat
    {
        int bitsPerPixel = 32;
        int scanlinePad = 32;
        bool msbFirst = false;
        quint32 redMask = 0xFF0000, greenMask = 0xFF00, blueMask = 0xFF;
    };

    // Converts ZPixmap data of width x height pixels into an RGB32 image.
    static QImage convertZPixmap(const uchar *data, qsizetype length, int width, int height,
                                 const PixelFormat &format);

    // The area the read-ahead asks for after a read of last that moved by step from the one
    // before: last moved on by step, with a margin for a pointer that speeds up or turns.
    static QRect predictedArea(const QRect &last, QPoint step);

private:
    // Converts part (in the w x h picture data holds) into out, of part's size.
    static bool convertRows(const uchar *data, qsizetype length, int width, int height,
                            const QRect &part, const PixelFormat &format, QImage &out);
    QImage readArea(const QRect &area);
    // The picture of area from a reply for replied, which holds fetched.
    QImage convertArea(const uchar *data, qsizetype length, const QRect &replied, const QRect &area,
                       const QRect &fetched) const;
    void sendPrefetch();
    struct Request
    {
        unsigned sequence = 0;
        bool shared = false; // into m_shm
    };
    Request requestImage(const QRect &fetched);
    // The picture data of a request's reply, in the reply or in m_shm; null data when the
    // request failed. The reply is freed by the returned holder.
    struct Picture
    {
        std::unique_ptr<void, void (*)(void *)> reply{nullptr, std::free};
        const uchar *data = nullptr;
        qsizetype length = 0;
    };
    Picture waitForPicture(const Request &request);
    void dropPrefetch();
    void processEvents();
    void loadMonitors();
    // The rectangles of the root window that the CRTCs show: what is on screen, whatever
    // RandR monitors (which anyone may set to any size) say.
    QVector<QRect> crtcAreas() const;
    bool monitorsStale() const;

    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
    QRect m_rootRect;
    PixelFormat m_format;
    QVector<QRect> m_monitors;
    bool m_monitorsStale = true;
    QElapsedTimer m_monitorsAge;
    MonitorEvents m_monitorEvents;

    QRect m_lastArea;  // the area last read
    QPoint m_lastStep; // how far it moved from the read before
    std::unique_ptr<XcbShmSegment> m_shm;
    QRect m_prefetchFetched; // the rectangle of the waiting reply
    Request m_prefetch;
    bool m_prefetchPending = false;
    bool m_readAhead = true;
    bool m_repairing = true;
    QElapsedTimer m_sinceRepair;
    quint32 m_damage = 0;
    ReadCounts m_reads;
};

#include "XcbScreenReader.h"
#include "XcbScreenConnection.h"

#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr qint64 RepairWhileMovingMs = 250;
constexpr int ReadAheadMaxMargin = 64;
// The largest read-ahead: the magnifier's square (42 pixels) with the widest margin, in
// 32-bit pixels.
constexpr qsizetype SharedPictureBytes =
    qsizetype(42 + 2 * ReadAheadMaxMargin) * (42 + 2 * ReadAheadMaxMargin) * 4;

template <typename T> struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

int lowestBit(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales a channel of any width to 0 ... 255.
int channel(quint32 value, quint32 mask, int shift)
{
    const quint32 max = mask >> shift;
    if (max == 0)
        return 0;
    const quint32 v = (value & mask) >> shift;
    return max == 255 ? int(v) : int((v * 255 + max / 2) / max);
}

// 0x??RRGGBB pixels as opaque ones, four at a time: the compiler makes each four one vector
// operation.
void copyOpaque(QRgb *dst, const uchar *src, int count)
{
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        quint32 four[4];
        std::memcpy(four, src + 4 * x, sizeof four);
        for (int i = 0; i < 4; ++i)
            dst[x + i] = four[i] | 0xFF000000u;
    }
    for (; x < count; ++x) {
        quint32 one;
        std::memcpy(&one, src + 4 * x, sizeof one);
        dst[x] = one | 0xFF000000u;
    }
}

} // namespace

XcbScreenReader::XcbScreenReader(const QByteArray &displayName)
{
    const XcbScreenConnection display = connectToScreen(displayName);
    if (!display.connection)
        return;
    const xcb_setup_t *setup = xcb_get_setup(display.connection);
    const xcb_screen_t *screen = display.screen;
    m_conn = display.connection;
    m_root = screen->root;
    m_rootRect = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);

    m_format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            m_format.bitsPerPixel = f.data->bits_per_pixel;
            m_format.scanlinePad = f.data->scanline_pad;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                m_format.redMask = v.data->red_mask;
                m_format.greenMask = v.data->green_mask;
                m_format.blueMask = v.data->blue_mask;
            }
        }
    }

    // Monitors come and go at run time; their events mark the cached rects stale.
    m_monitorEvents.select(m_conn, m_root);
    m_shm = XcbShmSegment::attach(m_conn, SharedPictureBytes);
    xcb_flush(m_conn);
}

XcbScreenReader::~XcbScreenReader()
{
    m_shm.reset();
    if (m_conn)
        xcb_disconnect(m_conn);
}

bool XcbScreenReader::canReadScreen() const
{
    return m_conn && !xcb_connection_has_error(m_conn);
}

void XcbScreenReader::processEvents()
{
    // Only what already came in with the replies: asking the socket each tick would cost
    // a system call per frame, and the rectangles are re-read every few seconds anyway.
    while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_conn)) {
        const int type = event->response_type & 0x7F;
        if (m_monitorEvents.isMonitorChange(type))
            m_monitorsStale = true;
        std::free(event);
    }
}

bool XcbScreenReader::monitorsStale() const
{
    // Events are only taken as they come with replies, and not every server sends one for
    // every change, so the rectangles are also taken again every few seconds: one round
    // trip, rarely.
    return m_monitorsStale || !m_monitorsAge.isValid() || m_monitorsAge.hasExpired(2000);
}

void XcbScreenReader::loadMonitors()
{
    m_monitorsStale = false;
    m_monitorsAge.start();
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, m_root), nullptr));
    if (geometry)
        m_rootRect = QRect(0, 0, geometry->width, geometry->height);
    m_monitors = m_monitorEvents.hasRandr() ? crtcAreas() : QVector<QRect>();
    // Without a CRTC to ask the whole root window is one screen.
    if (m_monitors.isEmpty())
        m_monitors.append(m_rootRect);
}

QVector<QRect> XcbScreenReader::crtcAreas() const
{
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(
        xcb_randr_get_screen_resources_current_reply(
            m_conn, xcb_randr_get_screen_resources_current(m_conn, m_root), nullptr));
    if (!resources)
        return {};
    const xcb_randr_crtc_t *crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_crtcs_length(resources.get());
    // All asked at once: one round trip for them all.
    std::vector<xcb_randr_get_crtc_info_cookie_t> cookies;
    cookies.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_randr_get_crtc_info(m_conn, crtcs[i], resources->config_timestamp));
    QVector<QRect> areas;
    for (const xcb_randr_get_crtc_info_cookie_t cookie : cookies) {
        Reply<xcb_randr_get_crtc_info_reply_t> crtc(
            xcb_randr_get_crtc_info_reply(m_conn, cookie, nullptr));
        if (!crtc || crtc->mode == XCB_NONE)
            continue; // switched off
        const QRect area =
            QRect(crtc->x, crtc->y, crtc->width, crtc->height).intersected(m_rootRect);
        // A clone shows the same pixels as another CRTC.
        if (!area.isEmpty() && !areas.contains(area))
            areas.append(area);
    }
    return areas;
}

QVector<QRect> XcbScreenReader::monitors()
{
    if (!canReadScreen())
        return {};
    processEvents();
    if (monitorsStale())
        loadMonitors();
    return m_monitors;
}

void XcbScreenReader::dropPrefetch()
{
    if (m_prefetchPending) {
        xcb_discard_reply(m_conn, m_prefetch.sequence);
        m_prefetchPending = false;
    }
}

void XcbScreenReader::sendPrefetch()
{
    dropPrefetch();
    if (m_lastArea.isEmpty())
        return;
    // Still: the same square again. Moving: where the last step leads, which a pointer
    // following a hand mostly reaches.
    const QRect wanted = m_readAhead ? m_lastArea : predictedArea(m_lastArea, m_lastStep);
    const QRect fetched = fetchRect(wanted, m_rootRect);
    if (fetched.isEmpty())
        return;
    m_prefetch = requestImage(fetched);
    m_prefetchFetched = fetched;
    m_prefetchPending = true;
}

QRect XcbScreenReader::predictedArea(const QRect &last, QPoint step)
{
    // Eight pixels and half the step: a hand's pointer changes speed gradually.
    const int margin = std::min(ReadAheadMaxMargin, 8 + step.manhattanLength() / 2);
    return last.translated(step).adjusted(-margin, -margin, margin, margin);
}

std::optional<QPoint> XcbScreenReader::pointerPosition()
{
    if (!canReadScreen())
        return std::nullopt;
    processEvents();
    if (monitorsStale())
        loadMonitors();
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(m_conn, m_root);
    sendPrefetch();
    Reply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(m_conn, cookie, nullptr));
    // A pointer on another X screen has no position on this root.
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QImage XcbScreenReader::readArea(const QRect &area)
{
    if (!canReadScreen())
        return {};
    // A RandR event that came in with the pointer's reply counts for this read already.
    processEvents();
    if (monitorsStale())
        loadMonitors();
    m_lastStep =
        area.size() == m_lastArea.size() ? area.topLeft() - m_lastArea.topLeft() : QPoint();
    m_lastArea = area;
    const QRect fetched = fetchRect(area, m_rootRect);
    if (fetched.isEmpty()) {
        dropPrefetch();
        return composeArea(area, fetched, {}, m_monitors);
    }
    Request request;
    QRect replied = fetched;
    if (m_prefetchPending && m_prefetchFetched.contains(fetched)) {
        request = m_prefetch;
        replied = m_prefetchFetched;
        m_prefetchPending = false;
    } else {
        dropPrefetch();
        request = requestImage(fetched);
    }
    const Picture picture = waitForPicture(request);
    if (!picture.data)
        return {};
    const QImage out = convertArea(picture.data, picture.length, replied, area, fetched);
    if (!out.isNull())
        ++m_reads.used;
    return out;
}

QImage XcbScreenReader::convertArea(const uchar *data, qsizetype length, const QRect &replied,
                                    const QRect &area, const QRect &fetched) const
{
    const bool whole = std::any_of(m_monitors.cbegin(), m_monitors.cend(),
                                   [&](const QRect &m) { return m.contains(fetched); });
    if (!whole || fetched != area) {
        // At an edge of the screen or of a monitor: the padded way, rarely.
        const QImage all =
            convertZPixmap(data, length, replied.width(), replied.height(), m_format);
        if (all.isNull())
            return {};
        const QImage part =
            replied == fetched ? all : all.copy(fetched.translated(-replied.topLeft()));
        return composeArea(area, fetched, part, m_monitors);
    }
    // The common case: straight from the reply into the picture.
    QImage out(area.size(), QImage::Format_RGB32);
    if (!convertRows(data, length, replied.width(), replied.height(),
                     fetched.translated(-replied.topLeft()), m_format, out))
        return {};
    return out;
}

XcbScreenReader::ReadCounts XcbScreenReader::takeReadCounts()
{
    return std::exchange(m_reads, ReadCounts{});
}

void XcbScreenReader::repairBeforeReads(quint32 damage)
{
    if (!canReadScreen())
        return;
    // The server takes Damage requests only from a client that has told its version.
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
    m_damage = version ? damage : 0;
}

XcbScreenReader::Request XcbScreenReader::requestImage(const QRect &fetched)
{
    if (m_damage && (m_repairing || !m_sinceRepair.isValid() ||
                     m_sinceRepair.hasExpired(RepairWhileMovingMs))) {
        xcb_damage_subtract(m_conn, m_damage, XCB_NONE, XCB_NONE);
        m_sinceRepair.start();
    }
    ++m_reads.sent;
    // The one segment serves every request: the server answers in order, so by the reply
    // awaited the segment holds that reply's picture, whatever was dropped before it.
    const qsizetype bytes = qsizetype(fetched.width()) * fetched.height() * 4;
    if (m_shm && bytes <= m_shm->size())
        return {xcb_shm_get_image(m_conn, m_root, qint16(fetched.x()), qint16(fetched.y()),
                                  quint16(fetched.width()), quint16(fetched.height()), ~0u,
                                  XCB_IMAGE_FORMAT_Z_PIXMAP, m_shm->id(), 0)
                    .sequence,
                true};
    return {xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(fetched.x()),
                          qint16(fetched.y()), quint16(fetched.width()), quint16(fetched.height()),
                          ~0u)
                .sequence,
            false};
}

XcbScreenReader::Picture XcbScreenReader::waitForPicture(const Request &request)
{
    Picture picture;
    xcb_generic_error_t *error = nullptr;
    if (request.shared) {
        auto *reply = xcb_shm_get_image_reply(m_conn, {request.sequence}, &error);
        picture.reply.reset(reply);
        if (reply && reply->size <= quint32(m_shm->size())) {
            picture.data = m_shm->data();
            picture.length = reply->size;
        }
    } else {
        auto *reply = xcb_get_image_reply(m_conn, {request.sequence}, &error);
        picture.reply.reset(reply);
        if (reply) {
            picture.data = xcb_get_image_data(reply);
            picture.length = xcb_get_image_data_length(reply);
        }
    }
    std::free(error);
    return picture;
}

std::optional<QRgb> XcbScreenReader::pixel(QPoint at)
{
    const QImage one = readArea(QRect(at, QSize(1, 1)));
    if (one.isNull())
        return std::nullopt;
    return one.pixel(0, 0);
}

QImage XcbScreenReader::square(QPoint centre, int radius)
{
    if (radius <= 0)
        return {};
    return readArea(QRect(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius)));
}

QRect XcbScreenReader::fetchRect(const QRect &area, const QRect &root)
{
    return area.intersected(root);
}

QImage XcbScreenReader::composeArea(const QRect &area, const QRect &fetched, const QImage &part,
                                    const QVector<QRect> &monitors)
{
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    if (fetched.isEmpty() || part.isNull())
        return out;
    const QPoint offset = fetched.topLeft() - area.topLeft();
    const bool whole = std::any_of(monitors.cbegin(), monitors.cend(),
                                   [&](const QRect &m) { return m.contains(fetched); });
    for (int y = 0; y < fetched.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y + offset.y())) + offset.x();
        if (whole) {
            std::memcpy(dst, src, size_t(fetched.width()) * sizeof(QRgb));
            continue;
        }
        // Between and beside monitors the root window holds whatever the server keeps
        // there; nothing is shown to the user, so it reads as black.
        const int sy = fetched.y() + y;
        for (const QRect &m : monitors) {
            if (sy < m.top() || sy > m.bottom())
                continue;
            const int x0 = std::max(m.left(), fetched.left());
            const int x1 = std::min(m.right(), fetched.right());
            for (int sx = x0; sx <= x1; ++sx)
                dst[sx - fetched.left()] = src[sx - fetched.left()];
        }
    }
    return out;
}

QImage XcbScreenReader::convertZPixmap(const uchar *data, qsizetype length, int width, int height,
                                       const PixelFormat &format)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage out(width, height, QImage::Format_RGB32);
    if (!convertRows(data, length, width, height, QRect(0, 0, width, height), format, out))
        return {};
    return out;
}

bool XcbScreenReader::convertRows(const uchar *data, qsizetype length, int width, int height,
                                  const QRect &part, const PixelFormat &format, QImage &out)
{
    const int bpp = format.bitsPerPixel;
    if (width <= 0 || height <= 0 || (bpp != 16 && bpp != 24 && bpp != 32) ||
        format.scanlinePad <= 0 || !QRect(0, 0, width, height).contains(part) ||
        out.size() != part.size())
        return false;
    const qsizetype stride = (qsizetype(width) * bpp + format.scanlinePad - 1) /
                             format.scanlinePad * format.scanlinePad / 8;
    if (length < stride * height)
        return false;

    const bool plain = bpp == 32 && !format.msbFirst && format.redMask == 0xFF0000 &&
                       format.greenMask == 0xFF00 && format.blueMask == 0xFF;
    const int rs = lowestBit(format.redMask), gs = lowestBit(format.greenMask),
              bs = lowestBit(format.blueMask);
    const int bytes = bpp / 8;
    // Taken once: a store through dst could alias part as far as the compiler knows, and
    // scanLine() checks for sharing on every call.
    const int w = part.width();
    uchar *const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    for (int y = 0; y < part.height(); ++y) {
        const uchar *row = data + (part.top() + y) * stride + part.left() * bytes;
        auto *dst = reinterpret_cast<QRgb *>(outBits + y * outStride);
        if (plain) {
            // The common case (x86 server, 24-bit TrueColor): already 0x??RRGGBB.
            copyOpaque(dst, row, w);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const uchar *p = row + x * bytes;
            quint32 v = 0;
            for (int i = 0; i < bytes; ++i) {
                const int shift = format.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
                v |= quint32(p[i]) << shift;
            }
            dst[x] = qRgb(channel(v, format.redMask, rs), channel(v, format.greenMask, gs),
                          channel(v, format.blueMask, bs));
        }
    }
    return true;
}

// The screen-cast library: PipeWire behind the PipeWireCast interface.
#include "platform/wayland/PipeWireCast.h"
#include "platform/wayland/StreamFrames.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Room for the largest cursor bitmap a desktop sends: offered less, GNOME sends no cursor
// metadata at all.
constexpr int cursorMetaSize(int side)
{
    // The pixels dominate: four bytes each, so a side of 384 needs 384 * 384 * 4 = 589824 bytes
    // after the two headers.
    return int(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + side * side * 4;
}

std::optional<StreamPixelFormat> pixelFormatOf(uint32_t spaFormat)
{
    switch (spaFormat) {
    case SPA_VIDEO_FORMAT_BGRx:
        return StreamPixelFormat::BGRx;
    case SPA_VIDEO_FORMAT_BGRA:
        return StreamPixelFormat::BGRA;
    case SPA_VIDEO_FORMAT_RGBx:
        return StreamPixelFormat::RGBx;
    case SPA_VIDEO_FORMAT_RGBA:
        return StreamPixelFormat::RGBA;
    case SPA_VIDEO_FORMAT_xRGB:
        return StreamPixelFormat::xRGB;
    case SPA_VIDEO_FORMAT_xBGR:
        return StreamPixelFormat::xBGR;
    case SPA_VIDEO_FORMAT_ARGB:
        return StreamPixelFormat::ARGB;
    case SPA_VIDEO_FORMAT_ABGR:
        return StreamPixelFormat::ABGR;
    case SPA_VIDEO_FORMAT_xRGB_210LE:
        return StreamPixelFormat::xRGB_210LE;
    case SPA_VIDEO_FORMAT_xBGR_210LE:
        return StreamPixelFormat::xBGR_210LE;
    case SPA_VIDEO_FORMAT_ARGB_210LE:
        return StreamPixelFormat::ARGB_210LE;
    case SPA_VIDEO_FORMAT_ABGR_210LE:
        return StreamPixelFormat::ABGR_210LE;
    default:
        return std::nullopt;
    }
}

// Whether the frames hold display values as an sRGB screen shows them. A desktop that tells
// nothing means its screen's own; one that names other primaries or another curve (linear
// light, an HDR one, which a newer PipeWire names by numbers this one does not know) sends
// values that read as wrong colours.
bool readsAsSrgb(const spa_video_info_raw &raw)
{
    const uint32_t transfer = raw.transfer_function, primaries = raw.color_primaries;
    const bool srgbCurve =
        transfer == SPA_VIDEO_TRANSFER_UNKNOWN || transfer == SPA_VIDEO_TRANSFER_SRGB ||
        transfer == SPA_VIDEO_TRANSFER_BT709 || transfer == SPA_VIDEO_TRANSFER_GAMMA22;
    const bool srgbPrimaries = primaries == SPA_VIDEO_COLOR_PRIMARIES_UNKNOWN ||
                               primaries == SPA_VIDEO_COLOR_PRIMARIES_BT709;
    return srgbCurve && srgbPrimaries;
}

// Takes either sign, because PipeWire calls return a negative errno while errno itself is
// positive: -32 and 32 give the same text.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error < 0 ? -error : error));
}

class PipeWireScreenCast final : public PipeWireCast
{
public:
    explicit PipeWireScreenCast(CastEvents *events) : events(events) {}
    // Closing here stops PipeWire's thread before the members its callbacks use are destroyed.
    ~PipeWireScreenCast() override { close(); }

    QString open(int fd, const QVector<StreamSource> &sources) override;
    void close() override { teardown(); }
    bool answered() const override { return synced; }
    std::optional<QPoint> pointerPosition() const override;
    std::optional<quint32> pixel(QPoint at) const override;
    bool copySquare(QPoint centre, int radius, quint32 *into,
                    qsizetype bytesPerLine) const override;
    QVector<QRect> monitors() const override;
    void setAreaOfInterest(const QRect &area) override;

private:
    // PipeWire gets the address of a Stream as its callback data, so a Stream must not move while
    // its listener is attached. The vector holds pointers for that reason: growing it moves the
    // pointers and leaves the objects in place.
    struct Stream
    {
        PipeWireScreenCast *owner = nullptr;
        int index = 0;
        quint32 node = 0;
        pw_stream *stream = nullptr;
        spa_hook listener{};
        bool listening = false;
        // Loop thread only, except under the mutex where noted.
        std::optional<StreamPixelFormat> format;
        QSize size;
        pw_buffer *held = nullptr; // the frame the desktop shows; guarded by the mutex
    };

    CastEvents *events = nullptr;
    pw_thread_loop *loop = nullptr;
    pw_context *context = nullptr;
    pw_core *core = nullptr;
    spa_hook coreListener{};
    bool coreListening = false;
    pw_registry *registry = nullptr;
    spa_hook registryListener{};
    bool registryListening = false;
    std::vector<std::unique_ptr<Stream>> streams;

    // The remote's answer to open()'s round trip: until it comes, a core error means the
    // remote cannot be reached.
    int syncSeq = -1;
    // Written in PipeWire's thread by onCoreDone() and read by answered() from the caller's, hence
    // atomic.
    std::atomic<bool> synced{false};

    mutable QMutex mutex; // the desktop, the held buffers and the area
    StreamDesktop desktop;
    // While this is null, every new frame counts as a change, wherever its pixels differ.
    QRect area;

    QString fail(const QString &message);
    void process(Stream &stream);
    void dropFrame(Stream &stream);
    void teardown();

    // PipeWire's callbacks, in its thread.
    static void onStreamState(void *data, pw_stream_state old, pw_stream_state state,
                              const char *error);
    static void onParamChanged(void *data, uint32_t id, const spa_pod *param);
    static void onRemoveBuffer(void *data, pw_buffer *buffer);
    static void onProcess(void *data);
    static void onCoreDone(void *data, uint32_t id, int seq);
    static void onCoreError(void *data, uint32_t id, int seq, int res, const char *message);
    static void onGlobalRemove(void *data, uint32_t id);
    static const pw_stream_events streamEvents;
    static const pw_core_events coreEvents;
    static const pw_registry_events registryEvents;
};

// Runs in PipeWire's thread: takes every buffer waiting, keeps the newest frame and gives
// back the rest, and notes each cursor position on the way.
void PipeWireScreenCast::process(Stream &s)
{
    // Both flags gather over the whole batch, so however many buffers were waiting, the owner
    // hears at most once.
    bool moved = false;
    bool pixelsChanged = false;
    while (pw_buffer *buffer = pw_stream_dequeue_buffer(s.stream)) {
        spa_buffer *b = buffer->buffer;
        if (auto *cursor = static_cast<spa_meta_cursor *>(
                spa_buffer_find_meta_data(b, SPA_META_Cursor, sizeof(spa_meta_cursor)))) {
            const auto inFrame =
                cursorInFrame(spa_meta_cursor_is_valid(cursor),
                              QPoint(cursor->position.x, cursor->position.y), s.size);
            QMutexLocker lock(&mutex);
            moved |= desktop.setCursor(s.index, inFrame);
        }

        // A buffer without pixels (GNOME sends them when only the cursor moved) goes back
        // at once.
        if (b->n_datas == 0) {
            pw_stream_queue_buffer(s.stream, buffer);
            continue;
        }
        const spa_data &data = b->datas[0];
        // Without a stride from the sender the rows are taken as packed: a width of 1920 gives
        // 7680 bytes.
        const qsizetype stride = data.chunk->stride > 0 ? data.chunk->stride : s.size.width() * 4;
        // The offset wraps at the buffer's size, and qMax keeps a maxsize of 0 from becoming a
        // division by zero.
        const qsizetype offset = data.chunk->offset % qMax<uint32_t>(data.maxsize, 1);
        // The last row needs its pixels but not its padding. With 100 x 10 pixels and a stride of
        // 512, 512 * 9 + 400 = 5008 bytes must fit, not 5120. Until a format is agreed, s.format
        // is empty and every buffer goes back from here.
        const bool usable =
            data.data && s.format && !s.size.isEmpty() && data.chunk->size > 0 &&
            !(data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) &&
            offset + stride * (s.size.height() - 1) + s.size.width() * 4 <= qsizetype(data.maxsize);
        if (!usable) {
            pw_stream_queue_buffer(s.stream, buffer);
            continue;
        }

        const FrameView frame{static_cast<const uchar *>(data.data) + offset, s.size.width(),
                              s.size.height(), stride, *s.format};
        pw_buffer *previous = nullptr;
        {
            // Comparing and swapping happen under one lock, so a reader sees either the old frame
            // or the new one. The old view still points into s.held, which has not been given back
            // yet, so its pixels can be compared.
            QMutexLocker lock(&mutex);
            const FrameView before = desktop.frame(s.index);
            const QRect beforeRect = desktop.placement(s.index);
            const QRect rect = desktop.setFrame(s.index, frame);
            if (before.isNull() || rect != beforeRect) {
                moved = true; // the desktop's geometry changed: everything is to be read again
            } else if (area.isNull() || areaDiffers(before, beforeRect, frame, rect, area)) {
                pixelsChanged = true;
            }
            previous = s.held;
            s.held = buffer;
        }
        // Given back only once the desktop shows the new frame, since PipeWire may overwrite a
        // queued buffer at once. With A held and B and C waiting, B releases A, C releases B, and
        // C stays held until a later frame replaces it.
        if (previous)
            pw_stream_queue_buffer(s.stream, previous);
    }
    // Sent after the lock is released: the mutex is not recursive, so a handler that called
    // pixel() or monitors() directly would otherwise deadlock. False means that pixels changed but
    // neither the pointer nor the geometry did.
    if (moved || pixelsChanged)
        events->castChanged(moved);
}

// Forgets the stream's frame before its buffer goes away or stops matching the format.
void PipeWireScreenCast::dropFrame(Stream &s)
{
    // The desktop gets a view without data, so it no longer points into the buffer. Clearing held
    // as well keeps process() from queueing a buffer that is gone. The lock is taken here, so
    // callers must not hold it.
    QMutexLocker lock(&mutex);
    desktop.setFrame(s.index, FrameView{nullptr, s.size.width(), s.size.height(), 0,
                                        s.format.value_or(StreamPixelFormat::BGRx)});
    s.held = nullptr;
}

// Reports a stream that failed or lost its connection. Moving from unconnected to connecting is
// the normal start and stays silent.
void PipeWireScreenCast::onStreamState(void *data, pw_stream_state old, pw_stream_state state,
                                       const char *error)
{
    auto *s = static_cast<Stream *>(data);
    if (state == PW_STREAM_STATE_ERROR) {
        s->owner->events->castFailed(
            QCoreApplication::translate("PipeWireStream", "the screen share's stream failed: %1")
                .arg(error ? QString::fromUtf8(error)
                           : QCoreApplication::translate("PipeWireStream", "unknown error")));
    } else if (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED) {
        s->owner->events->castFailed(QCoreApplication::translate(
            "PipeWireStream", "PipeWire disconnected the screen share"));
    }
}

void PipeWireScreenCast::onParamChanged(void *data, uint32_t id, const spa_pod *param)
{
    auto *s = static_cast<Stream *>(data);
    if (id != SPA_PARAM_Format)
        return;
    s->format.reset();
    s->size = QSize();
    spa_video_info_raw raw{};
    uint32_t mediaType = 0, mediaSubtype = 0;
    if (param && spa_format_parse(param, &mediaType, &mediaSubtype) >= 0 &&
        mediaType == SPA_MEDIA_TYPE_video && mediaSubtype == SPA_MEDIA_SUBTYPE_raw &&
        spa_format_video_raw_parse(param, &raw) >= 0) {
        s->format = pixelFormatOf(raw.format);
        s->size = QSize(int(raw.size.width), int(raw.size.height));
        if (s->format && !readsAsSrgb(raw)) {
            s->format.reset();
            s->owner->events->castFailed(QCoreApplication::translate(
                "PipeWireStream", "the desktop shares the screen in a colour space other than "
                                  "sRGB (HDR or a wide gamut), whose values would be wrong here"));
        }
    }
    s->owner->dropFrame(*s);
    if (!s->format)
        return;

    uint8_t space[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(space, sizeof space);
    const spa_pod *params[2];
    params[0] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
        SPA_POD_Id(SPA_META_Cursor), SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(cursorMetaSize(384), cursorMetaSize(1), cursorMetaSize(1024))));
    params[1] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    pw_stream_update_params(s->stream, params, 2);
}

void PipeWireScreenCast::onRemoveBuffer(void *data, pw_buffer *buffer)
{
    // Reading held without the mutex is enough here, as it is written in PipeWire's thread alone,
    // where this runs too.
    auto *s = static_cast<Stream *>(data);
    if (s->held == buffer)
        s->owner->dropFrame(*s);
}

void PipeWireScreenCast::onProcess(void *data)
{
    auto *s = static_cast<Stream *>(data);
    s->owner->process(*s);
}

// Zeroing the struct first leaves the callbacks not named here null, and PipeWire skips those. The
// version tells it how many fields the table has.
const pw_stream_events PipeWireScreenCast::streamEvents = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = onStreamState;
    events.param_changed = onParamChanged;
    events.remove_buffer = onRemoveBuffer;
    events.process = onProcess;
    return events;
}();

// Marks the remote as reached when the reply carries the number pw_core_sync() gave to open().
// Replies with another number are ignored.
void PipeWireScreenCast::onCoreDone(void *data, uint32_t id, int seq)
{
    auto *cast = static_cast<PipeWireScreenCast *>(data);
    if (id == PW_ID_CORE && seq == cast->syncSeq)
        cast->synced = true;
}

// Errors on objects other than the core are left out; a stream's own failure arrives through
// onStreamState(). The text is the remote's message if it has one, otherwise the system's wording
// for res.
void PipeWireScreenCast::onCoreError(void *data, uint32_t id, int, int res, const char *message)
{
    auto *cast = static_cast<PipeWireScreenCast *>(data);
    if (id != PW_ID_CORE)
        return;
    const QString text = message && *message ? QString::fromUtf8(message) : errorText(res);
    if (!cast->synced) {
        cast->events->castFailed(
            QCoreApplication::translate("PipeWireStream", "PipeWire cannot be reached: %1")
                .arg(text));
        return;
    }
    cast->events->castFailed(
        res == -EPIPE
            ? QCoreApplication::translate("PipeWireStream", "PipeWire closed the screen share")
            : QCoreApplication::translate("PipeWireStream", "PipeWire ended the screen share: %1")
                  .arg(text));
}

const pw_core_events PipeWireScreenCast::coreEvents = [] {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.done = onCoreDone;
    events.error = onCoreError;
    return events;
}();

// The registry announces the removal of any object, so the id is compared with the node of each
// stream.
void PipeWireScreenCast::onGlobalRemove(void *data, uint32_t id)
{
    auto *cast = static_cast<PipeWireScreenCast *>(data);
    for (const auto &s : cast->streams) {
        if (s->node == id)
            cast->events->castFailed(
                QCoreApplication::translate("PipeWireStream", "the shared screen is gone"));
    }
}

const pw_registry_events PipeWireScreenCast::registryEvents = [] {
    pw_registry_events events{};
    events.version = PW_VERSION_REGISTRY_EVENTS;
    events.global_remove = onGlobalRemove;
    return events;
}();

// Stops PipeWire's thread first, so that nothing below races a callback.
void PipeWireScreenCast::teardown()
{
    // Stopping waits for the thread to end, so the caller must not hold the loop lock, nor be in
    // PipeWire's thread itself. A castFailed() handler, which is called in that thread, therefore
    // cannot call close() directly.
    if (loop)
        pw_thread_loop_stop(loop);
    // The hook goes before the stream, so that the state change caused by destroying it is not
    // reported as a lost connection. A stream whose creation failed never gets into this list.
    for (const auto &s : streams) {
        if (s->listening)
            spa_hook_remove(&s->listener);
        if (s->stream)
            pw_stream_destroy(s->stream);
    }
    streams.clear();
    // From here the order runs from dependent to owner: registry, core, context, loop. Each
    // pointer and flag is cleared on the way, so a second call, as when the destructor follows
    // close(), finds nothing to undo.
    if (registryListening)
        spa_hook_remove(&registryListener);
    registryListening = false;
    if (registry)
        pw_proxy_destroy(reinterpret_cast<pw_proxy *>(registry));
    registry = nullptr;
    if (coreListening)
        spa_hook_remove(&coreListener);
    coreListening = false;
    if (core)
        pw_core_disconnect(core);
    core = nullptr;
    if (context)
        pw_context_destroy(context);
    context = nullptr;
    if (loop)
        pw_thread_loop_destroy(loop);
    loop = nullptr;
    QMutexLocker lock(&mutex);
    // With the listeners off, onRemoveBuffer() no longer drops frames as their buffers go, so the
    // desktop is emptied here.
    desktop.reset({});
}

QString PipeWireScreenCast::open(int fd, const QVector<StreamSource> &sources)
{
    close();
    static std::once_flag initialised;
    std::call_once(initialised, [] { pw_init(nullptr, nullptr); });

    // PipeWire owns a copy of the descriptor from here on; ours is closed either way.
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    const int dupError = errno;
    if (fd >= 0)
        ::close(fd);
    if (own < 0)
        return fail(QCoreApplication::translate("PipeWireStream", "PipeWire cannot be reached: %1")
                        .arg(errorText(dupError)));
    if (sources.isEmpty()) {
        ::close(own);
        return fail(
            QCoreApplication::translate("PipeWireStream", "the screen share holds no screen"));
    }

    loop = pw_thread_loop_new("colvane-cast", nullptr);
    context = loop ? pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0) : nullptr;
    if (!context || pw_thread_loop_start(loop) < 0) {
        ::close(own);
        return fail(QCoreApplication::translate("PipeWireStream", "PipeWire cannot be started: %1")
                        .arg(errorText(errno)));
    }

    QVector<std::pair<std::optional<QPoint>, std::optional<QSize>>> logical;
    for (const StreamSource &source : sources)
        logical.append({source.position, source.size});
    {
        QMutexLocker lock(&mutex);
        desktop.reset(logical);
    }
    synced = false;

    pw_thread_loop_lock(loop);
    core = pw_context_connect_fd(context, own, nullptr, 0);
    if (!core) {
        const int error = errno;
        pw_thread_loop_unlock(loop);
        return fail(QCoreApplication::translate("PipeWireStream", "PipeWire cannot be reached: %1")
                        .arg(errorText(error)));
    }
    pw_core_add_listener(core, &coreListener, &coreEvents, this);
    coreListening = true;
    registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
    if (registry) {
        pw_registry_add_listener(registry, &registryListener, &registryEvents, this);
        registryListening = true;
    }

    uint8_t space[1024];
    QString streamError;
    for (int i = 0; i < sources.size() && streamError.isEmpty(); ++i) {
        auto s = std::make_unique<Stream>();
        s->owner = this;
        s->index = i;
        s->node = sources[i].node;
        s->stream = pw_stream_new(core, "Colvane",
                                  pw_properties_new(PW_KEY_NODE_NAME, "colvane", PW_KEY_MEDIA_TYPE,
                                                    "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                    PW_KEY_MEDIA_ROLE, "Screen", nullptr));
        if (!s->stream) {
            streamError = errorText(errno);
            break;
        }
        pw_stream_add_listener(s->stream, &s->listener, &streamEvents, s.get());
        s->listening = true;

        spa_pod_builder builder = SPA_POD_BUILDER_INIT(space, sizeof space);
        spa_rectangle size = SPA_RECTANGLE(1920, 1080), minSize = SPA_RECTANGLE(1, 1),
                      maxSize = SPA_RECTANGLE(16384, 16384);
        spa_fraction rate = SPA_FRACTION(60, 1), minRate = SPA_FRACTION(0, 1),
                     maxRate = SPA_FRACTION(1000, 1);
        const spa_pod *format = static_cast<const spa_pod *>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
            SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
            SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_CHOICE_ENUM_Id(
                11, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA, SPA_VIDEO_FORMAT_xRGB,
                SPA_VIDEO_FORMAT_xBGR, SPA_VIDEO_FORMAT_xRGB_210LE, SPA_VIDEO_FORMAT_xBGR_210LE,
                SPA_VIDEO_FORMAT_ARGB_210LE, SPA_VIDEO_FORMAT_ABGR_210LE),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &minSize, &maxSize),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &minRate, &maxRate)));
        const int result = pw_stream_connect(s->stream, PW_DIRECTION_INPUT, s->node,
                                             pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT |
                                                             PW_STREAM_FLAG_MAP_BUFFERS |
                                                             PW_STREAM_FLAG_DONT_RECONNECT),
                                             &format, 1);
        if (result < 0)
            streamError = errorText(result);
        streams.push_back(std::move(s));
    }
    if (!streamError.isEmpty()) {
        pw_thread_loop_unlock(loop);
        return fail(QCoreApplication::translate("PipeWireStream",
                                                "the screen share's stream cannot be opened: %1")
                        .arg(streamError));
    }

    // One round trip, answered in PipeWire's thread: a remote that does not answer is not
    // there, which the owner finds by answered(). Nothing here waits for it.
    syncSeq = pw_core_sync(core, PW_ID_CORE, 0);
    pw_thread_loop_unlock(loop);
    return {};
}

QString PipeWireScreenCast::fail(const QString &message)
{
    teardown();
    return message;
}

std::optional<QPoint> PipeWireScreenCast::pointerPosition() const
{
    QMutexLocker lock(&mutex);
    return desktop.pointer();
}

std::optional<quint32> PipeWireScreenCast::pixel(QPoint at) const
{
    QMutexLocker lock(&mutex);
    return desktop.pixel(at);
}

bool PipeWireScreenCast::copySquare(QPoint centre, int radius, quint32 *into,
                                    qsizetype bytesPerLine) const
{
    // The test and the copy share one lock, so the frame cannot be dropped between them. On false,
    // into is left untouched.
    QMutexLocker lock(&mutex);
    if (!desktop.hasFrame())
        return false;
    desktop.copySquare(centre, radius, into, bytesPerLine);
    return true;
}

QVector<QRect> PipeWireScreenCast::monitors() const
{
    QMutexLocker lock(&mutex);
    return desktop.monitors();
}

void PipeWireScreenCast::setAreaOfInterest(const QRect &area)
{
    // Applies from the next frame on; setting it does not trigger a notice by itself.
    QMutexLocker lock(&mutex);
    this->area = area;
}

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up in the library by that name.
// The caller owns the returned object, and events must outlive it, because callbacks use it until
// close() has stopped the thread.
extern "C" Q_DECL_EXPORT PipeWireCast *colvaneCreatePipeWireCast(CastEvents *events)
{
    return new PipeWireScreenCast(events);
}

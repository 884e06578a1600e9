// The screen-cast client against a PipeWire daemon of the test's own, fed by a video source
// node the test makes: what a desktop's screen cast sends (frames, cursor metadata,
// cursor-only buffers, its end) and what the client makes of it.
#include "platform/wayland/PipeWireStream.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace {

// Room for both headers and a cursor picture of 384 by 384 pixels at 4 bytes, 589824 bytes for the
// picture alone. The source offers this as a fixed size.
constexpr int CursorMetaSize =
    int(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + 384 * 384 * 4;

// The place alone sets green and blue, the seed shifts red, so frames with seeds 0 and 1 differ at
// every pixel. Example: (5, 7) with seed 0 gives 185 + 77 = 262, so red 6, green 5, blue 7.
QRgb pattern(int x, int y, int seed)
{
    return qRgb((x * 37 + y * 11 + seed) & 0xFF, x & 0xFF, y & 0xFF);
}

// The 10-bit channels of a desktop pixel, and the colour they read as.
struct TenBits
{
    quint32 r, g, b;
};

TenBits tenBitPattern(int x, int y, int seed)
{
    return {quint32(x * 16 + 3 + seed) & 0x3ff, quint32(y * 21 + 2) & 0x3ff,
            quint32(x * y + 1) & 0x3ff};
}

QRgb tenBitColour(int x, int y, int seed)
{
    const TenBits c = tenBitPattern(x, y, seed);
    const auto eight = [](quint32 v) { return int(std::lround(v * 255.0 / 1023)); };
    return qRgb(eight(c.r), eight(c.g), eight(c.b));
}

// A video source node as a desktop's screen cast is one: BGRx (or 10-bit xRGB) frames with
// rows wider than the picture, and the pointer in cursor metadata; the colour primaries
// where the desktop names them.
class Source
{
public:
    // A row takes 256 bytes of picture and 16 of padding, 272 in all. A client that assumed width
    // times 4 would read each row further out of place.
    static constexpr int Width = 64, Height = 48, Stride = Width * 4 + 16;

    explicit Source(uint32_t format = SPA_VIDEO_FORMAT_BGRx,
                    uint32_t primaries = SPA_VIDEO_COLOR_PRIMARIES_UNKNOWN)
        : m_format(format), m_primaries(primaries)
    {
    }
    ~Source() { destroy(); }

    bool start()
    {
        m_loop = pw_thread_loop_new("test-source", nullptr);
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), nullptr, 0);
        pw_thread_loop_start(m_loop);
        pw_thread_loop_lock(m_loop);
        m_core = pw_context_connect(m_context, nullptr, 0);
        if (!m_core) {
            pw_thread_loop_unlock(m_loop);
            return false;
        }
        m_registry = pw_core_get_registry(m_core, PW_VERSION_REGISTRY, 0);
        static const pw_registry_events registryEvents = [] {
            pw_registry_events e{};
            e.version = PW_VERSION_REGISTRY_EVENTS;
            e.global = [](void *data, uint32_t id, uint32_t, const char *type, uint32_t,
                          const spa_dict *props) {
                auto *self = static_cast<Source *>(data);
                const char *name = props ? spa_dict_lookup(props, PW_KEY_NODE_NAME) : nullptr;
                if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0 && name &&
                    std::strcmp(name, "colvane") == 0)
                    self->m_consumer = id;
            };
            return e;
        }();
        pw_registry_add_listener(m_registry, &m_registryListener, &registryEvents, this);

        m_stream = pw_stream_new(m_core, "test-source",
                                 pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source",
                                                   PW_KEY_MEDIA_TYPE, "Video", nullptr));
        static const pw_stream_events streamEvents = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.param_changed = [](void *data, uint32_t id, const spa_pod *param) {
                auto *self = static_cast<Source *>(data);
                if (id == SPA_PARAM_Format && param)
                    self->offerBuffers();
            };
            e.process = [](void *data) { static_cast<Source *>(data)->fill(); };
            return e;
        }();
        pw_stream_add_listener(m_stream, &m_streamListener, &streamEvents, this);
        uint8_t space[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof space);
        spa_rectangle size = SPA_RECTANGLE(Width, Height);
        spa_fraction rate = SPA_FRACTION(0, 1);
        spa_pod_frame object;
        spa_pod_builder_push_object(&b, &object, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
        spa_pod_builder_add(&b, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
                            SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
                            SPA_FORMAT_VIDEO_format, SPA_POD_Id(m_format), SPA_FORMAT_VIDEO_size,
                            SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
                            SPA_POD_Fraction(&rate), 0);
        if (m_primaries != SPA_VIDEO_COLOR_PRIMARIES_UNKNOWN)
            spa_pod_builder_add(&b, SPA_FORMAT_VIDEO_colorPrimaries, SPA_POD_Id(m_primaries), 0);
        const auto *format = static_cast<const spa_pod *>(spa_pod_builder_pop(&b, &object));
        pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS |
                                          PW_STREAM_FLAG_RT_PROCESS),
                          &format, 1);
        pw_thread_loop_unlock(m_loop);
        return QTest::qWaitFor([this] { return node() != SPA_ID_INVALID; }, 5000);
    }

    uint32_t node()
    {
        pw_thread_loop_lock(m_loop);
        const uint32_t id = m_stream ? pw_stream_get_node_id(m_stream) : SPA_ID_INVALID;
        pw_thread_loop_unlock(m_loop);
        return id;
    }

    // Links the source to the client's node: no session manager runs to do it.
    bool linkTo()
    {
        // The client's node exists only after its open(), so linkTo() must be called after that.
        if (!QTest::qWaitFor([this] { return consumer() != SPA_ID_INVALID; }, 5000))
            return false;
        pw_thread_loop_lock(m_loop);
        const QByteArray out = QByteArray::number(pw_stream_get_node_id(m_stream));
        const QByteArray in = QByteArray::number(m_consumer);
        pw_properties *props = pw_properties_new(PW_KEY_LINK_OUTPUT_NODE, out.constData(),
                                                 PW_KEY_LINK_INPUT_NODE, in.constData(), nullptr);
        // The daemon makes the link later: a proxy here means only that the request was made.
        // Whether the two nodes agreed shows in streaming().
        m_link = static_cast<pw_proxy *>(pw_core_create_object(
            m_core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &props->dict, 0));
        pw_properties_free(props);
        pw_thread_loop_unlock(m_loop);
        return m_link != nullptr;
    }

    bool streaming()
    {
        pw_thread_loop_lock(m_loop);
        const bool on = pw_stream_get_state(m_stream, nullptr) == PW_STREAM_STATE_STREAMING;
        pw_thread_loop_unlock(m_loop);
        return on;
    }

    // One buffer: a frame of pattern(seed) unless pixels is false; the cursor at the given
    // frame position, or invalid metadata when it has none.
    void send(bool pixels, int seed, std::optional<QPoint> cursor)
    {
        pw_thread_loop_lock(m_loop);
        // These three fields are the arguments of fill(), set under the lock before the trigger
        // that makes it run.
        m_pixels = pixels;
        m_seed = seed;
        m_cursor = cursor;
        // Filled in the trigger itself (RT_PROCESS): otherwise the frame leaves a cycle late.
        pw_stream_trigger_process(m_stream);
        pw_thread_loop_unlock(m_loop);
    }

    // Sends until the client reports: the graph may need a cycle or two to be ready.
    bool deliver(QSignalSpy &changed, bool pixels, int seed, std::optional<QPoint> cursor)
    {
        // Drops earlier reports so that only an answer to this buffer counts. With 20 tries of 250
        // ms it gives up after about 5 s, so it suits only buffers the client has to report.
        changed.clear();
        for (int attempt = 0; attempt < 20; ++attempt) {
            send(pixels, seed, cursor);
            if (changed.wait(250))
                return true;
        }
        return false;
    }

    // Safe to call twice: a test ends the source early and the destructor calls again. Afterwards
    // m_loop is null, so no other method may be used.
    void destroy()
    {
        if (!m_loop)
            return;
        // Stops the thread first, without the lock, as it joins it. After that no loop callback
        // can run while the objects are taken down, the link first and the context and loop last.
        pw_thread_loop_stop(m_loop);
        if (m_link)
            pw_proxy_destroy(m_link);
        if (m_stream) {
            // The hook is part of this object; taking it out first keeps the stream's last events
            // from reaching it.
            spa_hook_remove(&m_streamListener);
            pw_stream_destroy(m_stream);
        }
        if (m_registry) {
            spa_hook_remove(&m_registryListener);
            pw_proxy_destroy(reinterpret_cast<pw_proxy *>(m_registry));
        }
        if (m_core)
            pw_core_disconnect(m_core);
        pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
        m_loop = nullptr;
    }

private:
    uint32_t consumer()
    {
        pw_thread_loop_lock(m_loop);
        const uint32_t id = m_consumer;
        pw_thread_loop_unlock(m_loop);
        return id;
    }

    void offerBuffers()
    {
        // Both params are built one after the other in this space and are used before the function
        // returns.
        uint8_t space[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(space, sizeof space);
        const spa_pod *params[2];
        // Asks for 4 buffers and accepts 2 to 8, each one block of 272 * 48 = 13056 bytes, in
        // plain memory or a memfd.
        params[0] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
            SPA_PARAM_BUFFERS_size, SPA_POD_Int(Stride * Height), SPA_PARAM_BUFFERS_stride,
            SPA_POD_Int(Stride), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        params[1] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
            SPA_POD_Id(SPA_META_Cursor), SPA_PARAM_META_size, SPA_POD_Int(CursorMetaSize)));
        pw_stream_update_params(m_stream, params, 2);
    }

    void fill()
    {
        pw_buffer *buffer = pw_stream_dequeue_buffer(m_stream);
        if (!buffer)
            return;
        spa_buffer *b = buffer->buffer;
        spa_data &data = b->datas[0];
        if (m_pixels && data.data) {
            auto *bytes = static_cast<uint8_t *>(data.data);
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x) {
                    uint8_t *p = bytes + y * Stride + x * 4;
                    if (m_format == SPA_VIDEO_FORMAT_xRGB_210LE) {
                        const TenBits c = tenBitPattern(x, y, m_seed);
                        const quint32 word = 0xc0000000u | c.r << 20 | c.g << 10 | c.b;
                        std::memcpy(p, &word, 4); // little-endian, as the format says
                        continue;
                    }
                    const QRgb c = pattern(x, y, m_seed);
                    p[0] = uint8_t(qBlue(c));
                    p[1] = uint8_t(qGreen(c));
                    p[2] = uint8_t(qRed(c));
                    p[3] = 0;
                }
            }
            data.chunk->offset = 0;
            data.chunk->size = Stride * Height;
            data.chunk->stride = Stride;
        } else {
            data.chunk->size = 0;
        }
        if (auto *cursor = static_cast<spa_meta_cursor *>(
                spa_buffer_find_meta_data(b, SPA_META_Cursor, sizeof(spa_meta_cursor)))) {
            cursor->id = m_cursor ? 1 : 0;
            cursor->flags = 0;
            cursor->position.x = m_cursor ? m_cursor->x() : 0;
            cursor->position.y = m_cursor ? m_cursor->y() : 0;
            cursor->hotspot.x = cursor->hotspot.y = 0;
            cursor->bitmap_offset = 0;
        }
        pw_stream_queue_buffer(m_stream, buffer);
    }

    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    pw_core *m_core = nullptr;
    pw_registry *m_registry = nullptr;
    spa_hook m_registryListener{};
    pw_stream *m_stream = nullptr;
    spa_hook m_streamListener{};
    pw_proxy *m_link = nullptr;
    uint32_t m_consumer = SPA_ID_INVALID;
    uint32_t m_format;
    uint32_t m_primaries;
    bool m_pixels = true;
    int m_seed = 0;
    std::optional<QPoint> m_cursor;
};

// Gives a connected socket, as open() expects one; the caller passes it on and does not close it.
// On failure the result is -1, which open() turns down at once.
int connectTo(const QString &socketPath)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and one byte is left out of the copy, so the path always ends in
    // a null; a longer path would be cut.
    std::strncpy(address.sun_path, qPrintable(socketPath), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Whether fd is still the socket with that inode.
static bool isSocket(int fd, ino_t inode)
{
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode) && status.st_ino == inode;
}

class tst_PipeWireStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pipewire")).isEmpty())
            QSKIP("pipewire is not installed");
        QVERIFY(m_runtime.isValid());
        // Set before the daemon starts and before pw_init(), so daemon, source and client all meet
        // in this directory and a desktop's own PipeWire is left alone.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        // This variable would otherwise send the source to another remote than the test's daemon.
        qunsetenv("PIPEWIRE_REMOTE");
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.setStandardOutputFile(QProcess::nullDevice());
        m_daemon.start(QStringLiteral("pipewire"), {});
        QVERIFY(m_daemon.waitForStarted());
        m_socket = m_runtime.filePath(QStringLiteral("pipewire-0"));
        // A started process does not listen yet; the socket file shows that the daemon has got
        // that far.
        QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_socket); }, 10000));
        pw_init(nullptr, nullptr);
    }

    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // A descriptor that is no connection fails at once; a remote that is gone, or that never
    // answers, fails later through failed(): open() itself never waits for PipeWire, which
    // froze the window for up to 5 s while a slow PipeWire answered.
    void unreachableRemote_failsWithoutBlocking()
    {
        // One stream goes through all the failures, so each further open() also shows that a
        // failed one leaves it usable.
        PipeWireStream stream;
        QVERIFY(!stream.open(-1, {StreamSource{}}));
        QVERIFY(!stream.errorString().isEmpty());
        QVERIFY(!stream.isOpen());

        // First a peer that has hung up, then one that is connected but never says a word.
        for (bool peerSilent : {false, true}) {
            int pair[2];
            QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
            if (!peerSilent)
                ::close(pair[1]);
            struct stat status;
            QCOMPARE(fstat(pair[0], &status), 0);
            // Noted before open(), which closes the descriptor; its number alone could not tell
            // our socket from a later one.
            const ino_t ourSocket = status.st_ino;
            QSignalSpy failed(&stream, &PipeWireStream::failed);
            QElapsedTimer clock;
            clock.start();
            const bool opened = stream.open(pair[0], {StreamSource{}});
            // A blocked thread waits out the whole time limit; a busy machine takes far less.
            QVERIFY2(clock.elapsed() < PipeWireStream::SyncTimeoutMs / 2,
                     qPrintable(QString::number(clock.elapsed())));
            // Ours is closed either way; PipeWire's own descriptors may take its number.
            QVERIFY(!isSocket(pair[0], ourSocket));
            // Both outcomes are allowed, an immediate refusal or a later failed(). The silent peer
            // is noticed only when the time limit runs out, so the wait is longer than that limit.
            if (opened)
                QVERIFY(failed.wait(PipeWireStream::SyncTimeoutMs + 5000));
            const QString message = opened ? failed.at(0).at(0).toString() : stream.errorString();
            QVERIFY2(message.contains(QStringLiteral("PipeWire")), qPrintable(message));
            QVERIFY(!stream.isOpen());
            QCOMPARE(stream.pixel(QPoint()), std::nullopt);
            QVERIFY(stream.square(QPoint(), 4).isNull());
            // Kept open until now, since closing it earlier would turn the silent peer into one
            // that has gone.
            if (peerSilent)
                ::close(pair[1]);
        }
    }

    // Without the screen-cast library there is no share, said in one line that names it;
    // the descriptor is closed all the same.
    void castLibraryMissing_openFailsNamingIt()
    {
        QTemporaryDir empty;
        // The directory given here is where the library is looked for, and it is empty.
        PipeWireStream stream(nullptr, empty.path());
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        struct stat status;
        QCOMPARE(fstat(pair[0], &status), 0);
        QVERIFY(!stream.open(pair[0], {StreamSource{}}));
        QVERIFY2(stream.errorString().contains(QStringLiteral("libcolvane-pipewire.so")),
                 qPrintable(stream.errorString()));
        QVERIFY(!isSocket(pair[0], status.st_ino));
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.pixel(QPoint()), std::nullopt);
        ::close(pair[1]);
    }

    void followsTheSource()
    {
        // Declared before the stream, so the client is destroyed first and the source is still
        // there while it closes.
        Source source;
        QVERIFY(source.start());
        PipeWireStream stream;
        QSignalSpy changed(&stream, &PipeWireStream::changed);
        QSignalSpy failed(&stream, &PipeWireStream::failed);
        // The output is scaled by 2: logical (32, 0) is device (64, 0).
        const QPoint origin(64, 0);
        // The stream covers 32 by 24 logical pixels but its frames are 64 by 48, which gives the
        // scale of 2 and the device origin (64, 0).
        QVERIFY2(stream.open(connectTo(m_socket),
                             {StreamSource{source.node(), QPoint(32, 0), QSize(32, 24)}}),
                 qPrintable(stream.errorString()));
        QVERIFY(stream.isOpen());
        // An open stream knows neither pointer nor picture until its first buffer.
        QCOMPARE(stream.pointerPosition(), std::nullopt);
        QCOMPARE(stream.pixel(origin), std::nullopt);
        QVERIFY(stream.square(origin, 4).isNull());
        QVERIFY(source.linkTo());
        QVERIFY(QTest::qWaitFor([&] { return source.streaming(); }, 5000));

        // The first frame: the desktop's geometry is new, so the pointer may have moved.
        QVERIFY(source.deliver(changed, true, 0, QPoint(10, 12)));
        QCOMPARE(changed.constLast().at(0).toBool(), true);
        QCOMPARE(stream.monitors(), QVector<QRect>{QRect(origin, QSize(64, 48))});
        QCOMPARE(stream.pointerPosition(), origin + QPoint(10, 12));
        QCOMPARE(stream.pixel(origin + QPoint(5, 7)), pattern(5, 7, 0));
        QCOMPARE(stream.pixel(origin + QPoint(63, 47)), pattern(63, 47, 0));
        // A point outside the stream reads as opaque black, not as no value; there is no value
        // only while there is no picture.
        QCOMPARE(stream.pixel(origin - QPoint(1, 0)), qRgb(0, 0, 0));
        // Size 3 gives 6 by 6 pixels with the asked point at index (3, 3). So index (2, 2) is
        // stream pixel (0, 0), and index (1, 3) falls at x = -1, outside.
        const QImage square = stream.square(origin + QPoint(1, 1), 3);
        QCOMPARE(square.size(), QSize(6, 6));
        QCOMPARE(square.format(), QImage::Format_RGB32);
        QCOMPARE(square.pixel(3, 3), pattern(1, 1, 0));
        QCOMPARE(square.pixel(1, 3), qRgb(0, 0, 0)); // left of the stream
        QCOMPARE(square.pixel(2, 2), pattern(0, 0, 0));

        // A cursor-only buffer moves the pointer and leaves the picture.
        QVERIFY(source.deliver(changed, false, 0, QPoint(20, 30)));
        QCOMPARE(changed.constLast().at(0).toBool(), true);
        QCOMPARE(stream.pointerPosition(), origin + QPoint(20, 30));
        QCOMPARE(stream.pixel(origin + QPoint(5, 7)), pattern(5, 7, 0));

        // A frame whose area of interest is unchanged is not reported; one that changes
        // it is, without the pointer.
        stream.setAreaOfInterest(QRect(origin + QPoint(40, 40), QSize(8, 8)));
        changed.clear();
        // Same seed and same pointer as before. send() is used because deliver() would repeat
        // until a report came, and here none may come.
        source.send(true, 0, QPoint(20, 30));
        QVERIFY(!changed.wait(300));
        QVERIFY(source.deliver(changed, true, 1, QPoint(20, 30)));
        QCOMPARE(changed.constLast().at(0).toBool(), false);
        // The seed moves red by one: 44 * 37 + 44 * 11 + 1 = 2113, so red is 65 where seed 0 gave
        // 64.
        QCOMPARE(stream.pixel(origin + QPoint(44, 44)), pattern(44, 44, 1));

        // The pointer leaves the stream.
        QVERIFY(source.deliver(changed, false, 0, std::nullopt));
        QCOMPARE(stream.pointerPosition(), std::nullopt);

        // The source goes away: one failure, and the stream closes.
        source.destroy();
        QVERIFY(failed.wait(5000));
        // Leaves time for a second failure, which the count below would show.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.constFirst().at(0).toString().isEmpty());
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.pixel(origin), std::nullopt);
        QCOMPARE(stream.monitors(), QVector<QRect>());
    }

    // A desktop with a 10-bit screen may send 2:10:10:10 frames: each channel is rounded to
    // 8 bits, as X11 reads a depth-30 screen, in the pixel read and the square alike.
    void tenBitFrames_readRoundedToEightBits()
    {
        Source source(SPA_VIDEO_FORMAT_xRGB_210LE);
        QVERIFY(source.start());
        PipeWireStream stream;
        QSignalSpy changed(&stream, &PipeWireStream::changed);
        QVERIFY(stream.open(connectTo(m_socket), {StreamSource{source.node(), {}, {}}}));
        QVERIFY(source.linkTo());
        QVERIFY(QTest::qWaitFor([&] { return source.streaming(); }, 5000));
        QVERIFY(source.deliver(changed, true, 0, QPoint(3, 4)));
        for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(17, 29), QPoint(63, 47)})
            QCOMPARE(stream.pixel(at), tenBitColour(at.x(), at.y(), 0));
        const QImage square = stream.square(QPoint(10, 10), 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(square.pixel(x, y), tenBitColour(8 + x, 8 + y, 0));
    }

    // Frames the desktop names in other primaries than sRGB's (a wide-gamut or HDR screen)
    // would read as wrong colours: the share ends once, saying why, and nothing is read.
    void notSrgbStream_failsSayingSo()
    {
        Source source(SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_COLOR_PRIMARIES_BT2020);
        QVERIFY(source.start());
        PipeWireStream stream;
        QSignalSpy failed(&stream, &PipeWireStream::failed);
        QVERIFY(stream.open(connectTo(m_socket), {StreamSource{source.node(), {}, {}}}));
        QVERIFY(source.linkTo());
        QVERIFY(failed.wait(5000));
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.at(0).at(0).toString().contains(u"sRGB"),
                 qPrintable(failed.at(0).at(0).toString()));
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.pixel(QPoint()), std::nullopt);
    }

    // close() while frames arrive: nothing is delivered afterwards.
    void close_deliversNothingMore()
    {
        Source source;
        QVERIFY(source.start());
        PipeWireStream stream;
        QSignalSpy changed(&stream, &PipeWireStream::changed);
        QSignalSpy failed(&stream, &PipeWireStream::failed);
        // Position and size stay empty, as this case checks no coordinates.
        QVERIFY(stream.open(connectTo(m_socket), {StreamSource{source.node(), {}, {}}}));
        QVERIFY(source.linkTo());
        QVERIFY(QTest::qWaitFor([&] { return source.streaming(); }, 5000));
        // Sent without waiting for reports, so that some may still be on their way when close() is
        // called.
        for (int i = 0; i < 5; ++i)
            source.send(true, i, QPoint(i, i));
        QTest::qWait(50);
        stream.close();
        // Counted after close(): reports from before it are fine, later ones are not.
        const qsizetype before = changed.size();
        // The source ends only after the client has closed, so its end must not be reported as a
        // failure either.
        source.destroy();
        QTest::qWait(300);
        QCOMPARE(changed.size(), before);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(stream.pointerPosition(), std::nullopt);
    }

private:
    // Declared before the daemon, so the directory is removed only after the process object is
    // gone.
    QTemporaryDir m_runtime;
    QProcess m_daemon;
    QString m_socket;
};

QTEST_MAIN(tst_PipeWireStream)
#include "tst_PipeWireStream.moc"

// The screen-copy library: a Wayland connection of its own behind the ScreenCopy interface,
// with wlroots' screen copy where the compositor has it.
#include "platform/wayland/ScreenCopy.h"

#include <QSocketNotifier>
#include <QTimer>

#include <wayland-client.h>

#include "wlr-screencopy-unstable-v1-client.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Two round trips and a copy of each output: a compositor that takes longer is stuck.
constexpr int AnswerTimeoutMs = 5000;

// Version 3 has a destructor request; before it the object lives on in the compositor.
void releaseOutput(wl_output *output)
{
    if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output);
    else
        wl_output_destroy(output);
}

std::optional<StreamPixelFormat> pixelFormatOf(uint32_t shmFormat)
{
    switch (shmFormat) {
    case WL_SHM_FORMAT_XRGB8888:
        return StreamPixelFormat::BGRx;
    case WL_SHM_FORMAT_ARGB8888:
        return StreamPixelFormat::BGRA;
    case WL_SHM_FORMAT_XBGR8888:
        return StreamPixelFormat::RGBx;
    case WL_SHM_FORMAT_ABGR8888:
        return StreamPixelFormat::RGBA;
    case WL_SHM_FORMAT_XRGB2101010:
        return StreamPixelFormat::xRGB_210LE;
    case WL_SHM_FORMAT_ARGB2101010:
        return StreamPixelFormat::ARGB_210LE;
    case WL_SHM_FORMAT_XBGR2101010:
        return StreamPixelFormat::xBGR_210LE;
    case WL_SHM_FORMAT_ABGR2101010:
        return StreamPixelFormat::ABGR_210LE;
    default:
        return std::nullopt;
    }
}

class WlrScreenCopy final : public ScreenCopy
{
public:
    explicit WlrScreenCopy(ScreenCopyEvents *events);
    ~WlrScreenCopy() override { disconnect(); }

    bool start(Asked asked, QString *error) override;
    void stop() override;

private:
    // One output, and its copy under way: the shared memory the compositor writes into.
    struct Output
    {
        WlrScreenCopy *owner = nullptr;
        uint32_t global = 0;
        wl_output *output = nullptr;
        OutputCopy copy;
        zwlr_screencopy_frame_v1 *frame = nullptr;
        uint32_t shmFormat = 0;
        std::optional<StreamPixelFormat> format;
        QSize size;
        uint32_t stride = 0;
        bool yInverted = false;
        bool ended = false;
        wl_buffer *buffer = nullptr;
        void *memory = MAP_FAILED;
        size_t bytes = 0;
    };

    bool connectOnce(QString *error);
    void onReadable();
    void sync(const wl_callback_listener *listener);
    void onGlobalsKnown();
    void onOutputsKnown();
    void copyInto(Output &output);
    void frameEnded(Output &output, bool ready);
    // Ends the copy once the events being dispatched are through.
    void finishSoon(const QString &error = {});
    void finish(const QString &error = {});
    void release(Output &output);
    void removeOutput(uint32_t global);
    void disconnect();

    static const wl_registry_listener registryListener;
    static const wl_output_listener outputListener;
    static const zwlr_screencopy_frame_v1_listener frameListener;
    static const wl_callback_listener globalsKnown;
    static const wl_callback_listener outputsKnown;

    ScreenCopyEvents *m_events;
    // One connection for the program's life: objects without a destructor request (the
    // registry, wl_shm 1) live on in libwayland until the connection ends.
    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_shm *m_shm = nullptr;
    zwlr_screencopy_manager_v1 *m_manager = nullptr;
    wl_callback *m_callback = nullptr;
    std::vector<std::unique_ptr<Output>> m_outputs;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_timeout;
    bool m_running = false;
    Asked m_asked = Asked::Pictures;
    bool m_broken = false; // the connection failed: made anew by the next start()
    std::optional<QString> m_finishDue;
};

WlrScreenCopy::WlrScreenCopy(ScreenCopyEvents *events) : m_events(events)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(AnswerTimeoutMs);
    QObject::connect(&m_timeout, &QTimer::timeout, [this] {
        m_broken = true; // a compositor that is stuck may answer this request any time
        finish(QStringLiteral("the compositor did not answer within %1 s")
                   .arg(AnswerTimeoutMs / 1000));
    });
}

bool WlrScreenCopy::connectOnce(QString *error)
{
    if (m_broken)
        disconnect();
    if (m_display)
        return true;
    m_display = wl_display_connect(nullptr);
    if (!m_display) {
        *error = QStringLiteral("no Wayland compositor to ask");
        return false;
    }
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    m_notifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { onReadable(); });
    return true;
}

bool WlrScreenCopy::start(Asked asked, QString *error)
{
    stop();
    if (!connectOnce(error))
        return false;
    m_asked = asked;
    sync(&globalsKnown);
    m_running = true;
    m_timeout.start();
    wl_display_flush(m_display);
    return true;
}

void WlrScreenCopy::stop()
{
    m_running = false;
    m_finishDue.reset();
    m_timeout.stop();
    if (m_callback)
        wl_callback_destroy(m_callback);
    m_callback = nullptr;
    for (const auto &output : m_outputs)
        release(*output);
    if (m_display)
        wl_display_flush(m_display);
}

// Reads what the compositor sent without waiting: the notifier says there is something.
void WlrScreenCopy::onReadable()
{
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0) {
        m_broken = true;
        m_notifier->setEnabled(false);
        const QString reason =
            QString::fromLocal8Bit(std::strerror(wl_display_get_error(m_display)));
        finish(QStringLiteral("the compositor closed the connection: %1").arg(reason));
        return;
    }
    if (m_finishDue) {
        finish(*std::exchange(m_finishDue, std::nullopt));
        return;
    }
    wl_display_flush(m_display);
}

void WlrScreenCopy::finishSoon(const QString &error)
{
    if (!m_finishDue)
        m_finishDue = error;
}

void WlrScreenCopy::sync(const wl_callback_listener *listener)
{
    if (m_callback)
        wl_callback_destroy(m_callback);
    m_callback = wl_display_sync(m_display);
    wl_callback_add_listener(m_callback, listener, this);
}

void WlrScreenCopy::onGlobalsKnown()
{
    // The outputs announced by now are bound; what they tell of themselves comes before the
    // answer to a second round trip.
    sync(&outputsKnown);
}

void WlrScreenCopy::onOutputsKnown()
{
    wl_callback_destroy(m_callback);
    m_callback = nullptr;
    if (m_asked == Asked::Outputs || !m_manager || !m_shm || m_outputs.empty()) {
        finishSoon();
        return;
    }
    for (const auto &output : m_outputs) {
        output->ended = false;
        output->format.reset();
        output->yInverted = false;
        output->copy.pixels.clear();
        // Without the cursor: the pixels are the output's own.
        output->frame = zwlr_screencopy_manager_v1_capture_output(m_manager, 0, output->output);
        zwlr_screencopy_frame_v1_add_listener(output->frame, &frameListener, output.get());
    }
}

void WlrScreenCopy::copyInto(Output &output)
{
    if (!output.format || output.size.isEmpty()) {
        frameEnded(output, false);
        return;
    }
    output.bytes = size_t(output.stride) * size_t(output.size.height());
    const int fd = memfd_create("colvane-screencopy", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(output.bytes)) != 0) {
        if (fd >= 0)
            ::close(fd);
        frameEnded(output, false);
        return;
    }
    output.memory = mmap(nullptr, output.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (output.memory == MAP_FAILED) {
        ::close(fd);
        frameEnded(output, false);
        return;
    }
    wl_shm_pool *pool = wl_shm_create_pool(m_shm, fd, int32_t(output.bytes));
    output.buffer = wl_shm_pool_create_buffer(pool, 0, output.size.width(), output.size.height(),
                                              int32_t(output.stride), output.shmFormat);
    wl_shm_pool_destroy(pool);
    ::close(fd);
    zwlr_screencopy_frame_v1_copy(output.frame, output.buffer);
}

void WlrScreenCopy::frameEnded(Output &output, bool ready)
{
    if (output.ended)
        return;
    output.ended = true;
    if (ready && output.memory != MAP_FAILED) {
        OutputCopy &copy = output.copy;
        copy.size = output.size;
        copy.stride = output.stride;
        copy.format = *output.format;
        copy.pixels.resize(qsizetype(output.bytes));
        const auto *from = static_cast<const char *>(output.memory);
        const int rows = output.size.height();
        for (int y = 0; y < rows; ++y) {
            const int source = output.yInverted ? rows - 1 - y : y;
            std::memcpy(copy.pixels.data() + qsizetype(y) * output.stride,
                        from + size_t(source) * output.stride, output.stride);
        }
    }
    release(output);
    if (std::all_of(m_outputs.cbegin(), m_outputs.cend(), [](const auto &o) { return o->ended; }))
        finishSoon();
}

void WlrScreenCopy::release(Output &output)
{
    if (output.frame)
        zwlr_screencopy_frame_v1_destroy(output.frame);
    output.frame = nullptr;
    if (output.buffer)
        wl_buffer_destroy(output.buffer);
    output.buffer = nullptr;
    if (output.memory != MAP_FAILED)
        munmap(output.memory, output.bytes);
    output.memory = MAP_FAILED;
}

void WlrScreenCopy::removeOutput(uint32_t global)
{
    const auto gone = std::find_if(m_outputs.begin(), m_outputs.end(),
                                   [global](const auto &o) { return o->global == global; });
    if (gone == m_outputs.end())
        return;
    release(**gone);
    releaseOutput((*gone)->output);
    m_outputs.erase(gone);
    // A copy under way waited for it too.
    if (m_running && !m_callback &&
        std::all_of(m_outputs.cbegin(), m_outputs.cend(), [](const auto &o) { return o->ended; }))
        finishSoon();
}

void WlrScreenCopy::finish(const QString &error)
{
    if (!m_running)
        return;
    ScreenCopyResult result;
    result.copiesScreens = m_manager && m_shm;
    result.error = error;
    for (const auto &output : m_outputs) {
        result.outputs.append(output->copy);
        output->copy.pixels.clear();
    }
    stop();
    m_events->screenCopied(result);
}

void WlrScreenCopy::disconnect()
{
    stop();
    m_notifier.reset();
    for (const auto &output : m_outputs)
        releaseOutput(output->output);
    m_outputs.clear();
    if (m_manager)
        zwlr_screencopy_manager_v1_destroy(m_manager);
    m_manager = nullptr;
    if (m_shm)
        wl_shm_destroy(m_shm);
    m_shm = nullptr;
    if (m_registry)
        wl_registry_destroy(m_registry);
    m_registry = nullptr;
    if (m_display)
        wl_display_disconnect(m_display);
    m_display = nullptr;
    m_broken = false;
}

const wl_registry_listener WlrScreenCopy::registryListener = {
    [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
        auto *self = static_cast<WlrScreenCopy *>(data);
        if (std::strcmp(interface, wl_shm_interface.name) == 0 && !self->m_shm) {
            self->m_shm =
                static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        } else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 &&
                   !self->m_manager) {
            self->m_manager = static_cast<zwlr_screencopy_manager_v1 *>(wl_registry_bind(
                registry, name, &zwlr_screencopy_manager_v1_interface, std::min(version, 3u)));
        } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
            // Version 4 tells the output's name, which is how Qt names its screen.
            auto output = std::make_unique<Output>();
            output->owner = self;
            output->global = name;
            output->output = static_cast<wl_output *>(
                wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 4u)));
            wl_output_add_listener(output->output, &outputListener, output.get());
            self->m_outputs.push_back(std::move(output));
        }
    },
    [](void *data, wl_registry *, uint32_t name) {
        static_cast<WlrScreenCopy *>(data)->removeOutput(name);
    },
};

const wl_output_listener WlrScreenCopy::outputListener = {
    [](void *data, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
       const char *,
       int32_t transform) { static_cast<Output *>(data)->copy.transform = transform; },
    [](void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t) {
        if (flags & WL_OUTPUT_MODE_CURRENT)
            static_cast<Output *>(data)->copy.modeSize = QSize(width, height);
    },
    [](void *, wl_output *) {},
    [](void *, wl_output *, int32_t) {},
    [](void *data, wl_output *, const char *name) {
        static_cast<Output *>(data)->copy.name = QString::fromUtf8(name);
    },
    [](void *, wl_output *, const char *) {},
};

const zwlr_screencopy_frame_v1_listener WlrScreenCopy::frameListener = {
    // buffer: a shared-memory layout the compositor can copy into. Before version 3 it is the
    // only one and the copy may start at once; from 3 on, buffer_done says the list is whole.
    [](void *data, zwlr_screencopy_frame_v1 *frame, uint32_t format, uint32_t width,
       uint32_t height, uint32_t stride) {
        auto *output = static_cast<Output *>(data);
        if (!output->format) {
            output->format = pixelFormatOf(format);
            output->shmFormat = format;
            output->size = QSize(int(width), int(height));
            output->stride = stride;
        }
        if (zwlr_screencopy_frame_v1_get_version(frame) < 3)
            output->owner->copyInto(*output);
    },
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t flags) {
        static_cast<Output *>(data)->yInverted = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
    },
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t) {
        auto *output = static_cast<Output *>(data);
        output->owner->frameEnded(*output, true);
    },
    [](void *data, zwlr_screencopy_frame_v1 *) {
        auto *output = static_cast<Output *>(data);
        output->owner->frameEnded(*output, false);
    },
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t, uint32_t) {},
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t) {},
    [](void *data, zwlr_screencopy_frame_v1 *) {
        auto *output = static_cast<Output *>(data);
        output->owner->copyInto(*output);
    },
};

const wl_callback_listener WlrScreenCopy::globalsKnown = {
    [](void *data, wl_callback *, uint32_t) {
        static_cast<WlrScreenCopy *>(data)->onGlobalsKnown();
    },
};

const wl_callback_listener WlrScreenCopy::outputsKnown = {
    [](void *data, wl_callback *, uint32_t) {
        static_cast<WlrScreenCopy *>(data)->onOutputsKnown();
    },
};

} // namespace

extern "C" Q_DECL_EXPORT ScreenCopy *colvaneCreateScreenCopy(ScreenCopyEvents *events)
{
    return new WlrScreenCopy(events);
}

#pragma once

#include "PipeWireStream.h"
#include "PortalScreenCast.h"
#include "platform/LiveScreen.h"
#include "platform/OwnWindowMotion.h"
#include "platform/ScreenReader.h"
#include "platform/ScreenWatcher.h"

#include <QTimer>

// The desktop live on GNOME and KDE: a screen share through the portal whose frames and
// pointer positions arrive over PipeWire. The reader answers from the newest frame, and
// nothing while no share runs, so a stopped share leaves nothing stale to capture.
class PortalLiveScreen : public LiveScreen
{
    Q_OBJECT
public:
    static constexpr int FirstFrameTimeoutMs = 10000;

    explicit PortalLiveScreen(QObject *parent = nullptr);
    ~PortalLiveScreen() override;

    ScreenReader &reader() override { return m_reader; }
    ScreenWatcher &watcher() override { return m_watcher; }
    void probe() override;
    void start(const QString &restoreToken) override;
    void stop() override;
    bool isRunning() const override { return m_stream.isOpen(); }

private:
    class StreamReader : public ScreenReader
    {
    public:
        explicit StreamReader(PipeWireStream &stream) : m_stream(stream) {}
        bool canReadScreen() const override { return m_stream.isOpen(); }
        std::optional<QPoint> pointerPosition() override { return m_stream.pointerPosition(); }
        std::optional<QRgb> pixel(QPoint at) override { return m_stream.pixel(at); }
        QImage square(QPoint centre, int radius) override
        {
            return m_stream.square(centre, radius);
        }
        QVector<QRect> monitors() override { return m_stream.monitors(); }

    private:
        PipeWireStream &m_stream;
    };

    class StreamWatcher : public ScreenWatcher
    {
    public:
        explicit StreamWatcher(PipeWireStream &stream);
        bool isEventDriven() const override { return true; }
        void setAreaOfInterest(const QRect &area) override { m_stream.setAreaOfInterest(area); }
        void setActive(bool active) override;

    private:
        PipeWireStream &m_stream;
        // Motion over our own windows, as over a frozen picture, whether or not a share runs.
        OwnWindowMotion m_ownWindows;
        bool m_active = false;
    };

    void onCastStarted(const QDBusUnixFileDescriptor &remote, const QVector<StreamSource> &streams,
                       const QString &restoreToken);
    void onStreamFailed(const QString &message);

    PortalScreenCast m_cast;
    PipeWireStream m_stream;
    // A share whose stream never sends a picture would leave the item on and nothing live.
    QTimer m_firstFrame;
    StreamReader m_reader{m_stream};
    StreamWatcher m_watcher{m_stream};
};

/*
 * Joins the portal's screen share to a PipeWire stream and reports the pair as one live screen.
 * start() runs the cast; once that has started, its descriptor is duplicated for the stream,
 * started() goes out and a timer waits for the first picture. A failure of the cast, the stream or
 * that timer goes through stop() and then stopped().
 */
#include "PortalLiveScreen.h"

#include <QCoreApplication>
#include <fcntl.h>

PortalLiveScreen::StreamWatcher::StreamWatcher(PipeWireStream &stream) : m_stream(stream)
{
    connect(&m_stream, &PipeWireStream::changed, this, [this](bool pointerMayHaveMoved) {
        // Stream changes are dropped while inactive. Own-window motion needs no such test, because
        // setActive() switches its listening on and off.
        if (m_active)
            emit changed(pointerMayHaveMoved);
    });
    connect(&m_ownWindows, &OwnWindowMotion::moved, this, [this] { emit changed(true); });
}

void PortalLiveScreen::StreamWatcher::setActive(bool active)
{
    m_active = active;
    m_ownWindows.setListening(active);
}

PortalLiveScreen::PortalLiveScreen(QObject *parent) : LiveScreen(parent)
{
    connect(&m_cast, &PortalScreenCast::availabilityKnown, this, &LiveScreen::availabilityKnown);
    connect(&m_cast, &PortalScreenCast::started, this, &PortalLiveScreen::onCastStarted);
    connect(&m_cast, &PortalScreenCast::failed, this, [this](const QString &message, bool refused) {
        stop(); // with the first-frame watch, which would report a second time
        emit stopped(message, refused);
    });
    connect(&m_stream, &PipeWireStream::failed, this, &PortalLiveScreen::onStreamFailed);
    m_firstFrame.setSingleShot(true);
    m_firstFrame.setInterval(FirstFrameTimeoutMs);
    connect(&m_firstFrame, &QTimer::timeout, this, [this] {
        onStreamFailed(QCoreApplication::translate("PortalLiveScreen",
                                                   "the screen share sent no picture within %1 s")
                           .arg(FirstFrameTimeoutMs / 1000));
    });
    connect(&m_stream, &PipeWireStream::changed, this, [this] {
        // A change that brings no monitor yet leaves the timer running; at 10000 ms it reports a
        // share without a picture after 10 s.
        if (!m_stream.monitors().isEmpty())
            m_firstFrame.stop();
    });
}

PortalLiveScreen::~PortalLiveScreen()
{
    stop();
}

void PortalLiveScreen::probe()
{
    m_cast.probe();
}

void PortalLiveScreen::start(const QString &restoreToken)
{
    stop();
    m_cast.start(restoreToken);
}

void PortalLiveScreen::stop()
{
    m_firstFrame.stop();
    m_stream.close();
    m_cast.stop();
}

void PortalLiveScreen::onCastStarted(const QDBusUnixFileDescriptor &remote,
                                     const QVector<StreamSource> &streams,
                                     const QString &restoreToken)
{
    // The descriptor object closes its own copy; the stream owns the one it is given.
    const int fd = ::fcntl(remote.fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    if (fd < 0 || !m_stream.open(fd, streams)) {
        onStreamFailed(fd < 0 ? QCoreApplication::translate("PortalLiveScreen",
                                                            "cannot keep PipeWire's descriptor")
                              : m_stream.errorString());
        return;
    }
    m_firstFrame.start();
    emit started(restoreToken);
}

void PortalLiveScreen::onStreamFailed(const QString &message)
{
    // Stopped before the signal goes out, so a receiver may call start() from its slot without the
    // new share being torn down.
    stop();
    emit stopped(message, false);
}

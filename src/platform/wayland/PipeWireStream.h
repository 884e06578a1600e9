#pragma once

#include "PipeWireCast.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <optional>

// The frames and the pointer of a screen cast, as PipeWire delivers them. PipeWire's own
// thread receives them; the program's thread only wakes when something it asked about
// changed. The newest frame of each stream stays in PipeWire's buffer, and reads take their
// pixels from there. PipeWire itself is in the screen-cast library (PipeWireCast.h), loaded
// at the first open().
class PipeWireStream : public QObject, private CastEvents
{
    Q_OBJECT
public:
    // The screen-cast library is looked for in libraryDir first (the program's folder when
    // empty), then in the program's own library folder.
    explicit PipeWireStream(QObject *parent = nullptr, const QString &libraryDir = {});
    ~PipeWireStream() override;

    // A remote that has not answered open()'s round trip by then is not there.
    static constexpr int SyncTimeoutMs = 5000;

    // Connects to the PipeWire remote the portal opened (takes ownership of fd, closes it on
    // failure) and to each source's node, without waiting for the remote: a remote that
    // cannot be reached is reported by failed(). False at once, with errorString() one line
    // for the user, when the connection cannot even be set up or the screen-cast library
    // cannot be loaded.
    bool open(int fd, const QVector<StreamSource> &sources);
    // No signal is delivered after it returns; reads answer nothing.
    void close();
    bool isOpen() const;
    QString errorString() const;

    // Safe from the program's thread while PipeWire's delivers frames; device pixels of the
    // desktop.
    // Nothing before the first cursor metadata, or when the pointer is on no stream.
    std::optional<QPoint> pointerPosition() const;
    // Nothing before a frame; black outside every stream.
    std::optional<QRgb> pixel(QPoint at) const;
    // RGB32; null before any frame.
    QImage square(QPoint centre, int radius) const;
    // Device rectangles of the streams that have a frame.
    QVector<QRect> monitors() const;
    // A new frame that leaves this area's pixels as they were is not reported. Until an area
    // is set, every frame is.
    void setAreaOfInterest(const QRect &area);

signals:
    // In the object's thread; coalesced: at most one queued at a time.
    void changed(bool pointerMayHaveMoved);
    // The stream ended: error, unconnected, node gone. One line for the user. The stream
    // is closed by then.
    void failed(const QString &message);

private:
    void castChanged(bool pointerMayHaveMoved) override;
    void castFailed(const QString &message) override;
    void deliverChange(quint64 generation);
    void deliverFailure(quint64 generation, const QString &message);

    QString m_libraryDir;
    std::unique_ptr<PipeWireCast> m_cast;
    QString m_errorString;
    bool m_open = false;
    // Which delivery is current: a queued one from before close() finds another number.
    std::atomic<quint64> m_generation{0};
    std::atomic<bool> m_changeQueued{false};
    std::atomic<bool> m_pointerMoved{false};
    std::atomic<bool> m_failureQueued{false};
};

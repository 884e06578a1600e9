#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

// One stream of a screen cast, with its place on the desktop in logical pixels as the portal
// says (either may be missing).
struct StreamSource
{
    quint32 node = 0;
    std::optional<QPoint> position;
    std::optional<QSize> size;
};

// The frames and the pointer of a screen cast, as PipeWire delivers them. PipeWire's own
// thread receives them; the program's thread only wakes when something it asked about
// changed. The newest frame of each stream stays in PipeWire's buffer, and reads take their
// pixels from there.
class PipeWireStream : public QObject
{
    Q_OBJECT
public:
    explicit PipeWireStream(QObject *parent = nullptr);
    ~PipeWireStream() override;

    // A remote that has not answered open()'s round trip by then is not there.
    static constexpr int SyncTimeoutMs = 5000;

    // Connects to the PipeWire remote the portal opened (takes ownership of fd, closes it on
    // failure) and to each source's node, without waiting for the remote: a remote that
    // cannot be reached is reported by failed(). False at once, with errorString() one line
    // for the user, when the connection cannot even be set up.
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
    struct Private;
    void deliverChange(quint64 generation);
    void deliverFailure(quint64 generation, const QString &message);

    std::unique_ptr<Private> d;
};

#pragma once

#include <QPoint>
#include <QRect>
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

// What the cast tells its owner, from PipeWire's thread.
class CastEvents
{
public:
    // A frame or the pointer changed; pointerMayHaveMoved also when the desktop's geometry did.
    virtual void castChanged(bool pointerMayHaveMoved) = 0;
    // The stream ended; one line for the user.
    virtual void castFailed(const QString &message) = 0;

protected:
    ~CastEvents() = default;
};

// The PipeWire side of a screen cast. It lives in a library of its own, loaded with the
// first cast: an X11 session never maps libpipewire.
class PipeWireCast
{
public:
    virtual ~PipeWireCast() = default;

    // Connects to the remote the portal opened (takes ownership of fd, closes it on failure)
    // and to each source's node, without waiting for the remote. An empty text, or one line
    // for the user when the connection cannot even be set up.
    virtual QString open(int fd, const QVector<StreamSource> &sources) = 0;
    // No event is delivered after it returns.
    virtual void close() = 0;
    // The remote answered open()'s round trip.
    virtual bool answered() const = 0;

    // Safe from any thread while PipeWire's delivers frames; device pixels of the desktop,
    // 0xffRRGGBB.
    virtual std::optional<QPoint> pointerPosition() const = 0;
    virtual std::optional<quint32> pixel(QPoint at) const = 0;
    // RGB32 into a 2·radius square; false before any frame.
    virtual bool copySquare(QPoint centre, int radius, quint32 *into,
                            qsizetype bytesPerLine) const = 0;
    virtual QVector<QRect> monitors() const = 0;
    virtual void setAreaOfInterest(const QRect &area) = 0;
};

// The library's one entry point, by this C name; events outlives the cast.
using CreatePipeWireCast = PipeWireCast *(*)(CastEvents *events);
inline constexpr char CreatePipeWireCastName[] = "colvaneCreatePipeWireCast";

// Loads the library from programDir, else from the program's own library folder. Null, with
// error the loader's reason, when it cannot be loaded.
std::unique_ptr<PipeWireCast> loadPipeWireCast(CastEvents &events, const QString &programDir,
                                               QString *error);

/*
 * Carries what a cast reports on PipeWire's thread over to Qt signals in this object's thread.
 * castChanged() and castFailed() set atomic flags and queue a call, and deliverChange() and
 * deliverFailure() emit from the event loop. Each queued call carries the generation it was made
 * in; close() raises that number, so older calls do nothing. Reads go straight to the cast.
 */
#include "PipeWireStream.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QTimer>

#include <unistd.h>

PipeWireStream::PipeWireStream(QObject *parent, const QString &libraryDir)
    : QObject(parent), m_libraryDir(libraryDir)
{
}

PipeWireStream::~PipeWireStream()
{
    close();
}

bool PipeWireStream::open(int fd, const QVector<StreamSource> &sources)
{
    close();
    if (!m_cast) {
        QString reason;
        m_cast = loadPipeWireCast(
            *this, m_libraryDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_libraryDir,
            &reason);
        if (!m_cast) {
            if (fd >= 0)
                ::close(fd);
            // The loader's reason is the system's English: the log has it, the user the fact.
            qCWarning(lcPortal, "%s", qUtf8Printable(reason));
            m_errorString = QCoreApplication::translate(
                "PipeWireStream", "cannot load the screen share library libcolvane-pipewire.so");
            return false;
        }
    }
    // Cleared after close() and before the cast can report again: a delivery dropped for its old
    // generation leaves its flag set, and with the flag set nothing more would be queued.
    m_changeQueued = false;
    m_pointerMoved = false;
    m_failureQueued = false;
    m_errorString = m_cast->open(fd, sources);
    if (!m_errorString.isEmpty())
        return false;

    // If the stream is closed or reopened before the timeout, this number no longer matches and
    // deliverFailure() ignores the late timer.
    const quint64 generation = m_generation;
    QTimer::singleShot(SyncTimeoutMs, this, [this, generation] {
        if (!m_cast->answered())
            deliverFailure(generation,
                           QCoreApplication::translate("PipeWireStream",
                                                       "PipeWire cannot be reached: no answer"));
    });
    m_open = true;
    return true;
}

void PipeWireStream::close()
{
    ++m_generation;
    if (m_cast)
        m_cast->close();
    m_open = false;
}

bool PipeWireStream::isOpen() const
{
    return m_open;
}

QString PipeWireStream::errorString() const
{
    return m_errorString;
}

std::optional<QPoint> PipeWireStream::pointerPosition() const
{
    return m_cast ? m_cast->pointerPosition() : std::nullopt;
}

std::optional<QRgb> PipeWireStream::pixel(QPoint at) const
{
    return m_cast ? m_cast->pixel(at) : std::nullopt;
}

QImage PipeWireStream::square(QPoint centre, int radius) const
{
    if (!m_cast || radius <= 0)
        return {};
    QImage image(2 * radius, 2 * radius, QImage::Format_RGB32);
    if (!m_cast->copySquare(centre, radius, reinterpret_cast<quint32 *>(image.bits()),
                            image.bytesPerLine()))
        return {};
    return image;
}

QVector<QRect> PipeWireStream::monitors() const
{
    return m_cast ? m_cast->monitors() : QVector<QRect>{};
}

void PipeWireStream::setAreaOfInterest(const QRect &area)
{
    if (m_cast)
        m_cast->setAreaOfInterest(area);
}

// PipeWire's thread: at most one delivery of each kind queued at a time.
void PipeWireStream::castChanged(bool pointerMayHaveMoved)
{
    if (pointerMayHaveMoved)
        m_pointerMoved = true;
    // The pointer flag is set before this test, so a move that finds a delivery already queued is
    // still reported by it: a pixel change followed by a move gives one changed(true).
    if (m_changeQueued.exchange(true))
        return;
    const quint64 current = m_generation;
    QMetaObject::invokeMethod(
        this, [this, current] { deliverChange(current); }, Qt::QueuedConnection);
}

void PipeWireStream::castFailed(const QString &message)
{
    if (m_failureQueued.exchange(true))
        return;
    const quint64 current = m_generation;
    QMetaObject::invokeMethod(
        this, [this, current, message] { deliverFailure(current, message); }, Qt::QueuedConnection);
}

void PipeWireStream::deliverChange(quint64 generation)
{
    if (generation != m_generation)
        return;
    // Cleared before the pointer flag is read: a move arriving in between queues another delivery,
    // which may at worst report false once too often, but the move is not lost.
    m_changeQueued = false;
    emit changed(m_pointerMoved.exchange(false));
}

void PipeWireStream::deliverFailure(quint64 generation, const QString &message)
{
    if (generation != m_generation)
        return;
    // Closing also raises the generation, so a second failure still queued, or the timeout, is not
    // reported after this one.
    close();
    m_errorString = message;
    emit failed(message);
}

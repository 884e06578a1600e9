#include "ShownValueLog.h"

#include "platform/ScreenWatcher.h"
#include "skin/StatusText.h"

#include <QEvent>

#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

void ShownValueLog::attachIfRequested(StatusText &coordinates, ScreenWatcher *watcher)
{
    const QString path = qEnvironmentVariable("COLVANE_TEST_SHOWN");
    if (!path.isEmpty())
        new ShownValueLog(coordinates, watcher, path);
}

ShownValueLog::ShownValueLog(StatusText &coordinates, ScreenWatcher *watcher, const QString &path)
    : QObject(&coordinates), m_coordinates(coordinates), m_file(path)
{
    // Unbuffered: each line is in the file when the paint it tells of happens.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    coordinates.installEventFilter(this);
    if (watcher)
        connect(watcher, &ScreenWatcher::changed, this, [this] { append("frame"); });
}

bool ShownValueLog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_coordinates && event->type() == QEvent::Paint &&
        m_coordinates.text() != m_lastShown) {
        m_lastShown = m_coordinates.text();
        append("shown " + m_lastShown.toUtf8());
    }
    return false;
}

void ShownValueLog::append(const QByteArray &what)
{
    m_file.write(QByteArray::number(monotonicNs()) + ' ' + what + '\n');
}

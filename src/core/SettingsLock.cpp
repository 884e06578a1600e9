#include "SettingsLock.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

namespace {

// A copy that holds the lock longer than this for one write is hung; writing without it beats
// losing the value.
constexpr int HungHolderMs = 1000;
// A copy that makes the lock names itself in it at once; a lock that stays nameless is left
// over from a copy that ended before it could.
constexpr int NamelessMs = 100;

struct Obstacle
{
    QString key;    // the same key, the same thing in the way
    QString reason; // for the user; empty when the write itself will say what is wrong
    int waitMs = 0; // how long it may take to go away by itself
};

Obstacle obstacleOf(const QLockFile &lock, const QString &path)
{
    // Made beside the file as the save's own temporary file is, so that the save fails the
    // same way (no permission, a full disk) and says so itself.
    if (lock.error() != QLockFile::LockFailedError)
        return {QStringLiteral("error"), QString(), 0};
    if (QFileInfo(path).isDir())
        return {QStringLiteral("folder"),
                QCoreApplication::translate("SettingsLock", "A folder has its name"), 0};
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return {QStringLiteral("nameless"),
                QCoreApplication::translate("SettingsLock", "It does not name its holder"),
                NamelessMs};
    // Whether that machine's holder is still there cannot be told from here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return {
            u"host:" + host,
            QCoreApplication::translate("SettingsLock", "Another machine (%1) holds it").arg(host),
            0};
    // QLockFile has taken over the lock of a copy here that ended; this one runs.
    return {
        u"pid:" + QString::number(pid),
        QCoreApplication::translate(
            "SettingsLock", "The copy with process ID %1 holds it for longer than a write takes")
            .arg(QString::number(pid)),
        HungHolderMs};
}

// Asked often rather than with QLockFile's own doubling waits: a copy that writes again and
// again would otherwise take the lock each time between two of our looks.
bool waitFor(QLockFile &lock, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QThread::msleep(2);
        if (lock.tryLock(0))
            return true;
    }
    return false;
}

} // namespace

SettingsLock::SettingsLock(const QString &filePath) : m_path(filePath + QStringLiteral(".lock")) {}

std::unique_ptr<QLockFile> SettingsLock::take()
{
    auto lock = std::make_unique<QLockFile>(m_path);
    if (lock->tryLock(0)) {
        m_givenUpOn.clear();
        return lock;
    }
    Obstacle obstacle = obstacleOf(*lock, m_path);
    // One may give way to another (a nameless lock to the copy that was making it): each is
    // waited for once.
    for (QStringList waited;
         obstacle.waitMs > 0 && obstacle.key != m_givenUpOn && !waited.contains(obstacle.key);) {
        waited.append(obstacle.key);
        if (waitFor(*lock, obstacle.waitMs)) {
            m_givenUpOn.clear();
            return lock;
        }
        obstacle = obstacleOf(*lock, m_path);
    }
    if (obstacle.key != m_givenUpOn && !obstacle.reason.isEmpty()) {
        printUserMessage(QCoreApplication::translate(
                             "SettingsLock", "The settings are written without their lock %1. %2.")
                             .arg(m_path, obstacle.reason));
        m_givenUpOn = obstacle.key;
    }
    return nullptr;
}

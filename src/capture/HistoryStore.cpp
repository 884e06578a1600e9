#include "HistoryStore.h"

#include "core/ColorList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

HistoryStore::HistoryStore(QString path, QObject *parent) : QObject(parent), m_path(std::move(path))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(WriteDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &HistoryStore::writeNow);
    // The file is replaced by a rename, which a watch on the file itself does not outlive.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &HistoryStore::lookAtFile);
    m_writer.setMaxThreadCount(1);
}

HistoryStore::~HistoryStore()
{
    m_writer.waitForDone();
}

QVector<COLORREF> HistoryStore::start()
{
    m_keeping = true;
    watch();
    const HistoryFile::Contents file = HistoryFile::read(m_path);
    if (!file.usable()) {
        setAsideUnusable(file.fault);
        return {};
    }
    m_known = file.bytes;
    m_capturesInFile = m_captures;
    return file.colours;
}

void HistoryStore::keepFromNow()
{
    m_keeping = true;
    watch();
    const HistoryFile::Contents file = HistoryFile::read(m_path);
    if (!file.usable() && !setAsideUnusable(file.fault))
        return;
    m_known = file.bytes;
    writeNow();
}

QString HistoryStore::stopAndRemove()
{
    m_keeping = false;
    m_delay.stop();
    finishWrite();
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_known.reset();
    QFile file(m_path);
    if (file.exists() && !file.remove())
        return file.errorString();
    return {};
}

void HistoryStore::watch()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // Made now so that it can be watched; a folder that cannot be made is said by the first
    // write.
    QDir().mkpath(folder);
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

void HistoryStore::listChanged(const QVector<COLORREF> &colours, quint64 captures)
{
    m_colours = colours;
    m_captures = captures;
    writeSoon();
}

void HistoryStore::writeSoon()
{
    // Not restarted by each change: a stream of captures is still written every moment.
    if (m_keeping && !m_delay.isActive())
        m_delay.start();
}

void HistoryStore::writeNow()
{
    if (!m_keeping || m_writing)
        return; // the write under way looks again when it is done
    const QByteArray bytes = ColorFile::encode(m_colours);
    if (m_known == bytes) {
        m_capturesInFile = m_captures;
        return;
    }
    m_writing = true;
    m_writer.start([this, path = m_path, expected = m_known, bytes, captures = m_captures] {
        const Written done{HistoryFile::writeIfUnchanged(path, expected, bytes), bytes, captures};
        const auto tell = [this, done] { written(done); };
        QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
    });
}

void HistoryStore::written(const Written &write)
{
    m_writing = false;
    if (!m_keeping)
        return;
    switch (write.result.outcome) {
    case HistoryFile::Outcome::Written:
        m_known = write.bytes;
        m_capturesInFile = write.captures;
        m_failureSaid = false;
        break;
    case HistoryFile::Outcome::ChangedMeanwhile:
        // The file's new list is shown first; its change to the list writes again.
        m_lookAgain = true;
        break;
    case HistoryFile::Outcome::Failed:
        sayWriteFailed(write.result.reason);
        break;
    }
    if (std::exchange(m_lookAgain, false))
        lookAtFile();
    // After a failure, tried again at the next change: not in a loop against a full disk.
    if (write.result.outcome != HistoryFile::Outcome::Failed &&
        ColorFile::encode(m_colours) != m_known)
        writeSoon();
}

void HistoryStore::sayWriteFailed(const QString &reason)
{
    if (std::exchange(m_failureSaid, true))
        return;
    emit message(tr("The colour history cannot be written (%1); its file keeps the list it had.")
                     .arg(reason));
}

void HistoryStore::lookAtFile()
{
    if (!m_keeping)
        return;
    if (m_writing) {
        m_lookAgain = true; // our own write may be what changed it
        return;
    }
    const HistoryFile::Contents file = HistoryFile::read(m_path);
    if (!file.usable()) {
        if (setAsideUnusable(file.fault))
            writeSoon();
        return;
    }
    if (file.bytes == m_known)
        return;
    m_known = file.bytes;
    // Taken away by hand or by another copy whose history was turned off: not a list to
    // show, and the next change writes it anew.
    if (!file.bytes)
        return;
    const QVector<COLORREF> shown = withOwnCaptures(file.colours);
    if (shown != m_colours)
        emit changedElsewhere(shown);
}

// What the other writer did not see yet: the captures made here since the file last held
// this copy's list.
QVector<COLORREF> HistoryStore::withOwnCaptures(const QVector<COLORREF> &fileColours) const
{
    return rowsUnderCaptures(m_colours, m_captures - m_capturesInFile, fileColours);
}

bool HistoryStore::setAsideUnusable(const QString &fault)
{
    const HistoryFile::SetAside aside = HistoryFile::setAside(m_path);
    emit message(HistoryFile::setAsideText(fault, aside));
    m_known.reset();
    if (aside.name.isEmpty()) {
        // Never written over: what it holds may be all the user has.
        m_keeping = false;
        m_delay.stop();
        return false;
    }
    return true;
}

void HistoryStore::flush()
{
    m_delay.stop();
    finishWrite();
    if (m_keeping)
        writeLastAtClose();
}

void HistoryStore::finishWrite()
{
    m_writer.waitForDone();
    // Its end now, which the event loop would have delivered later.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void HistoryStore::writeLastAtClose()
{
    // A writer that changed the file since we read it gets its list kept, under ours.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QByteArray bytes = ColorFile::encode(m_colours);
        if (m_known == bytes)
            return;
        const HistoryFile::WriteResult result =
            HistoryFile::writeIfUnchanged(m_path, m_known, bytes);
        if (result.outcome == HistoryFile::Outcome::Written) {
            m_known = bytes;
            return;
        }
        if (result.outcome == HistoryFile::Outcome::Failed) {
            sayWriteFailed(result.reason);
            return;
        }
        const HistoryFile::Contents file = HistoryFile::read(m_path);
        if (!file.usable() && !setAsideUnusable(file.fault))
            return;
        m_known = file.bytes;
        m_colours = withOwnCaptures(file.colours);
    }
}

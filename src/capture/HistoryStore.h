#pragma once

#include "HistoryFile.h"
#include "core/Colorref.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <optional>

// The list kept in the history file while the window runs: read at start, written a moment
// after each change in a thread of its own (a slow disk never stops the window), and
// watched, so that what another copy or `colvane --import` writes shows at once. Copies
// share the file: each change is written whole, over the list the file held, with the
// captures of this copy that the file lacks kept on top.
class HistoryStore : public QObject
{
    Q_OBJECT
public:
    // Captures that come faster than this are written together.
    static constexpr int WriteDelayMs = 200;

    explicit HistoryStore(QString path, QObject *parent = nullptr);
    ~HistoryStore() override;

    // Starts keeping the history: the colours the file holds (none when it cannot be used:
    // it is then set aside and said).
    QVector<COLORREF> start();
    // Starts keeping from the list as it is now, written over whatever the file held.
    void keepFromNow();
    // Stops keeping and removes the file: empty, or why it could not be removed.
    QString stopAndRemove();
    bool isKeeping() const { return m_keeping; }
    QString path() const { return m_path; }

    // Every change of the list, and how many captures it has taken so far.
    void listChanged(const QVector<COLORREF> &colours, quint64 captures);
    // Writes what is not written yet, and waits for it: at close.
    void flush();

signals:
    // Another writer changed the file: the list to show, with this copy's own captures that
    // it lacks on top.
    void changedElsewhere(const QVector<COLORREF> &colours);
    // A fault of the file, in one line: said once, not at every change.
    void message(const QString &line);

private:
    // A write as it came back from the writer's thread.
    struct Written
    {
        HistoryFile::WriteResult result;
        QByteArray bytes;
        quint64 captures;
    };

    void watch();
    void writeSoon();
    void writeNow();
    void written(const Written &write);
    void sayWriteFailed(const QString &reason);
    void lookAtFile();
    bool setAsideUnusable(const QString &fault);
    QVector<COLORREF> withOwnCaptures(const QVector<COLORREF> &fileColours) const;
    void writeLastAtClose();
    // Waits for a write under way and takes its outcome.
    void finishWrite();

    QString m_path;
    bool m_keeping = false;
    // The file as this copy last read or wrote it; nothing when there is none.
    std::optional<QByteArray> m_known;
    QVector<COLORREF> m_colours;
    quint64 m_captures = 0;
    // The captures the file holds: all up to the list's count at the last write or read.
    quint64 m_capturesInFile = 0;
    bool m_writing = false;
    bool m_lookAgain = false;
    bool m_failureSaid = false;
    QTimer m_delay;
    QFileSystemWatcher m_watcher;
    // One thread, so writes land in the order they were made; last, so it is waited for
    // before the rest goes.
    QThreadPool m_writer;
};

#pragma once

#include "ColorFile.h"
#include "exchange/PaletteFile.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QVector>
#include <optional>

// The colour history: the list as it was last changed, kept as a colour file in the user's
// data folder, so that it opens through 文件 → 打开 as well. Every writer (the window, each
// copy of it, `colvane --import`) replaces it whole under one lock.
namespace HistoryFile {

inline constexpr int LockWaitMs = 2000;

// $XDG_DATA_HOME/Colvane/history.kvc; a relative XDG_DATA_HOME counts as unset
// (~/.local/share).
QString defaultPath();

struct Contents
{
    std::optional<QByteArray> bytes; // nothing when there is no file
    QVector<COLORREF> colours;       // top row first
    QString fault;                   // why a file that is there cannot be used; else empty
    bool usable() const { return fault.isEmpty(); }
};
Contents read(const QString &path);

// Moves an unusable file (or whatever is in its place) aside as path.bad, or path.bad.1,
// path.bad.2, ... where an earlier one is kept. Returns the new name, or the reason.
struct SetAside
{
    QString name;
    QString error;
};
SetAside setAside(const QString &path);

// Held while a writer reads, changes and replaces the file. A holder that keeps it longer
// than LockWaitMs is hung: writing without it beats losing the change.
class Lock
{
public:
    explicit Lock(const QString &path);

private:
    QLockFile m_lock;
};

// Replaces the file with bytes, making its folder first; the caller holds the Lock. Returns
// the reason on failure, else empty.
QString write(const QString &path, const QByteArray &bytes);

// The same under the lock, but only while the file still holds expected (nothing: no file),
// so a change another writer made since it was read is never written over unseen.
enum class Outcome
{
    Written,
    ChangedMeanwhile,
    Failed
};
struct WriteResult
{
    Outcome outcome;
    QString reason; // for Failed
};
WriteResult writeIfUnchanged(const QString &path, const std::optional<QByteArray> &expected,
                             const QByteArray &bytes);

// The colours of a file to import, top row first: a colour file (a .kvc, or numbers alone by
// any name) or any palette file the window's 导入… reads. The one place that reads one.
PaletteFile::ImportResult readImport(const QString &fileName);

// Imported colours on top of the history, in their file's order; the oldest rows of the
// history make room, as they do for captures.
QVector<COLORREF> withImported(const QVector<COLORREF> &imported, const QVector<COLORREF> &history);

// The line that says an unusable history was set aside (or could not be).
QString setAsideText(const QString &fault, const SetAside &aside);

} // namespace HistoryFile

#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock beside the settings file through which copies of the program take turns at it.
// Waiting helps only while another copy on this machine holds it for a write: a folder of its
// name, a lock that names no holder or another machine's is given up on at once and said
// once, and a lock that cannot be made at all is left for the write, which fails alike.
class SettingsLock
{
public:
    explicit SettingsLock(const QString &filePath);

    // The lock, held until the pointer goes, for one change of the file; null when the
    // change must go ahead without it.
    std::unique_ptr<QLockFile> take();

    QString path() const { return m_path; }

private:
    QString m_path;
    // What stood in the way when the lock was last given up on: the same again is not
    // waited for, nor said, until the lock is taken once more.
    QString m_givenUpOn;
};

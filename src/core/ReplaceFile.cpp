#include "ReplaceFile.h"

#include "RegularFile.h"

#include <QSaveFile>

QString replaceFile(const QString &path, const QByteArray &bytes)
{
    // The save renames a new file over the old one, or over a symbolic link's target: a pipe
    // or a device node there would become a plain file.
    if (const QString refused = notReplaceableReason(path); !refused.isEmpty())
        return refused;
    QSaveFile file(path);
    // Unbuffered, because a short write at the final flush (a full disk) is not seen by
    // QSaveFile::commit() in Qt 6.4, which would then rename a truncated file over the
    // old one. Written directly, the short count shows here, and the retry of the rest
    // brings out the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

#include "HistoryFile.h"

#include "core/RegularFile.h"
#include "core/ReplaceFile.h"
#include "core/XdgBaseDirs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace HistoryFile {

namespace {

// What is at path: nothing, or its bytes; a file that is there but cannot be read (or is no
// plain file: a folder, a pipe, a device in its place) reads as nothing and says why in fault.
std::optional<QByteArray> readBytes(const QString &path, QString *fault)
{
    RegularFileRead file = readRegularFile(path, ColorFile::MaxFileBytes);
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        return std::move(file.bytes);
    case RegularFileRead::Outcome::Missing:
        return std::nullopt;
    case RegularFileRead::Outcome::TooLarge:
        *fault = QCoreApplication::translate("ColorFile", "It is %1; a colour file is at most %2")
                     .arg(megabytesText(file.size), megabytesText(ColorFile::MaxFileBytes));
        return std::nullopt;
    case RegularFileRead::Outcome::Refused:
    case RegularFileRead::Outcome::Failed:
        break;
    }
    *fault = file.reason;
    return std::nullopt;
}

PaletteFile::ImportResult fromColourFile(const ColorFile::ReadResult &file)
{
    PaletteFile::ImportResult result;
    result.colours = file.colours;
    result.leftOut = file.leftOut;
    result.error = file.error;
    return result;
}

} // namespace

QString defaultPath()
{
    return XdgBaseDirs::dataHome() + QStringLiteral("/Colvane/history.kvc");
}

Contents read(const QString &path)
{
    Contents contents;
    contents.bytes = readBytes(path, &contents.fault);
    if (!contents.bytes)
        return contents;
    ColorFile::ReadResult file = ColorFile::decode(*contents.bytes, path);
    if (!file.ok()) {
        contents.fault = file.error;
        contents.bytes.reset();
        return contents;
    }
    contents.colours = std::move(file.colours);
    return contents;
}

SetAside setAside(const QString &path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 1; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
        name = path + QStringLiteral(".bad.") + QString::number(n);
    // A rename moves a folder or a link as it moves a file, and never copies.
    if (QDir().rename(path, name))
        return {name, {}};
    return {{}, QCoreApplication::translate("HistoryFile", "it cannot be renamed to %1").arg(name)};
}

Lock::Lock(const QString &path) : m_lock(path + QStringLiteral(".lock"))
{
    // Asked often rather than with QLockFile's own doubling waits, as the settings file is;
    // a lock that cannot be made at all (a full disk) is not waited for.
    const QDeadlineTimer deadline(LockWaitMs);
    while (!m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError &&
           !deadline.hasExpired())
        QThread::msleep(2);
}

QString write(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("HistoryFile", "the folder %1 cannot be made")
            .arg(folder);
    return replaceFile(path, bytes);
}

WriteResult writeIfUnchanged(const QString &path, const std::optional<QByteArray> &expected,
                             const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Lock lock(path);
    QString fault;
    const std::optional<QByteArray> now = readBytes(path, &fault);
    if (!fault.isEmpty() || now != expected)
        return {Outcome::ChangedMeanwhile, {}};
    const QString reason = write(path, bytes);
    if (!reason.isEmpty())
        return {Outcome::Failed, reason};
    return {Outcome::Written, {}};
}

PaletteFile::ImportResult readImport(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".kvc"), Qt::CaseInsensitive))
        return fromColourFile(ColorFile::read(fileName));
    const PaletteFile::ImportResult palette = PaletteFile::read(fileName);
    if (palette.ok())
        return palette;
    // Numbers alone are no palette's colours, but they are a colour file's, whatever its name.
    const ColorFile::ReadResult numbers = ColorFile::read(fileName);
    return numbers.ok() && !numbers.colours.isEmpty() ? fromColourFile(numbers) : palette;
}

QVector<COLORREF> withImported(const QVector<COLORREF> &imported, const QVector<COLORREF> &history)
{
    QVector<COLORREF> rows = imported.mid(0, ColorFile::MaxColours);
    rows += history.mid(0, ColorFile::MaxColours - rows.size());
    return rows;
}

QString setAsideText(const QString &fault, const SetAside &aside)
{
    if (aside.name.isEmpty())
        return QCoreApplication::translate(
                   "HistoryFile",
                   "The colour history cannot be read (%1), and %2: it is not kept this time.")
            .arg(fault, aside.error);
    return QCoreApplication::translate(
               "HistoryFile",
               "The colour history cannot be read (%1): it is kept as %2, and a new one begun.")
        .arg(fault, aside.name);
}

} // namespace HistoryFile

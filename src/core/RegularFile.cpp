#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "It is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "It is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "It is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "It is a socket, not a file");
    return QCoreApplication::translate("RegularFile", "It is not a plain file");
}

RegularFileRead fault(RegularFileRead::Outcome outcome, const QString &reason)
{
    RegularFileRead result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

RegularFileRead systemFault(int error)
{
    return fault(error == ENOENT ? RegularFileRead::Outcome::Missing
                                 : RegularFileRead::Outcome::Failed,
                 qt_error_string(error));
}

// What a file of this kind and size gives, or nothing when it may be read.
std::optional<RegularFileRead> refusal(const struct stat &status, qint64 maxBytes)
{
    if (!S_ISREG(status.st_mode))
        return fault(RegularFileRead::Outcome::Refused, kindOf(status.st_mode));
    if (status.st_size > maxBytes) {
        RegularFileRead result;
        result.outcome = RegularFileRead::Outcome::TooLarge;
        result.size = status.st_size;
        return result;
    }
    return std::nullopt;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Up to maxBytes + 1 bytes: one more than the limit tells a file that grew past it.
RegularFileRead readAll(int fd, qint64 maxBytes)
{
    RegularFileRead result;
    QByteArray bytes;
    constexpr qint64 Chunk = 64 * 1024;
    for (;;) {
        const qint64 want = std::min(Chunk, maxBytes + 1 - bytes.size());
        const qsizetype done = bytes.size();
        bytes.resize(done + want);
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(want));
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0)
            return systemFault(errno);
        bytes.resize(done + got);
        if (bytes.size() > maxBytes) {
            result.outcome = RegularFileRead::Outcome::TooLarge;
            result.size = bytes.size();
            return result;
        }
        if (got == 0)
            break;
    }
    result.outcome = RegularFileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return systemFault(errno);
    if (auto refused = refusal(status, maxBytes))
        return *refused;
    // Without O_NONBLOCK a pipe put in the file's place since the look above would block
    // open() until a writer came; the second look, at what was opened, catches it.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return systemFault(errno);
    if (::fstat(file.get(), &status) != 0)
        return systemFault(errno);
    if (auto refused = refusal(status, maxBytes))
        return *refused;
    return readAll(file.get(), maxBytes);
}

QString notReplaceableReason(const QString &path)
{
    struct stat status = {};
    // Nothing there, or a path the save itself will fail on with the system's reason.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return S_ISREG(status.st_mode) ? QString() : kindOf(status.st_mode);
}

QString megabytesText(qint64 bytes)
{
    return QCoreApplication::translate("RegularFile", "%1 MB")
        .arg(QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

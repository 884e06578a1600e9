#include "StandardStreams.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void reserveStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        // open() takes the lowest free number, which is this one; anything else is closed again.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd)
            ::close(opened);
    }
}

namespace {

int lastFault = 0; // errno of the last write that failed

} // namespace

bool writeStandardOutput(const QByteArray &text, std::FILE *stream)
{
    errno = 0;
    const bool written =
        std::fwrite(text.constData(), 1, size_t(text.size()), stream) == size_t(text.size());
    // Buffered, a failure often shows only at the flush; an earlier one stays in the error flag.
    const bool ok = std::fflush(stream) == 0 && written && !std::ferror(stream);
    if (!ok)
        lastFault = errno;
    return ok;
}

QString standardOutputFault()
{
    const QString reason =
        lastFault != 0 ? QString::fromLocal8Bit(std::strerror(lastFault))
                       : QCoreApplication::translate("StandardStreams", "the text did not arrive");
    return QCoreApplication::translate("StandardStreams", "cannot write to standard output: %1")
        .arg(reason);
}

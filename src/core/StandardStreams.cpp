#include "StandardStreams.h"

#include <QCoreApplication>

#include <cstdio>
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

bool writeStandardOutput(const QByteArray &text)
{
    const bool written =
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    // Buffered, a failure often shows only at the flush; an earlier one stays in the error flag.
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

QString standardOutputFault()
{
    return QCoreApplication::translate("StandardStreams",
                                       "cannot write to standard output: the text did not arrive");
}

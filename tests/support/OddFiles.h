#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Things in a file's place that are no plain file, made in the test's own folder: a named
// pipe, one that never stops giving bytes, and (for root) a null device node of its own, so
// that a test never writes to the system's /dev.
namespace OddFiles {

inline bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device like /dev/null; false for a user that may not make one.
inline bool makeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// Whether path is still a node of that kind (S_IFIFO, S_IFCHR, S_IFDIR, S_IFREG), itself and
// not through a link.
inline bool isKind(const QString &path, mode_t kind)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           (status.st_mode & S_IFMT) == kind;
}

// A named pipe whose writer gives bytes as fast as they are read, up to a safety limit far
// beyond any file the program should take whole.
class EndlessPipe
{
public:
    static constexpr qint64 SafetyLimit = 64 * 1024 * 1024;

    explicit EndlessPipe(const QString &path)
        : m_path(QFile::encodeName(path)), m_oldHandler(std::signal(SIGPIPE, SIG_IGN))
    {
        m_made = makePipe(path);
        if (m_made)
            m_writer = std::thread([this] { write(); });
    }
    ~EndlessPipe()
    {
        m_stop = true;
        if (m_writer.joinable())
            m_writer.join();
        std::signal(SIGPIPE, m_oldHandler);
    }
    EndlessPipe(const EndlessPipe &) = delete;
    EndlessPipe &operator=(const EndlessPipe &) = delete;

    bool isMade() const { return m_made; }

private:
    // Without blocking, so that the writer ends with the test whether a reader came or not.
    void write()
    {
        int fd = -1;
        while (!m_stop && fd < 0) {
            fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const QByteArray chunk(64 * 1024, 'x');
        for (qint64 written = 0; fd >= 0 && !m_stop && written < SafetyLimit;) {
            const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
            if (n > 0)
                written += n;
            else if (errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                break; // the reader is gone
        }
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray m_path;
    void (*m_oldHandler)(int);
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

// Runs call on a thread of its own and says whether it came back within ms. A call still
// stuck in open() of the pipe at pipePath is then let go (the pipe's other end is opened and
// closed, so the reader sees an empty pipe), and waited for: the test fails instead of
// hanging.
template <typename Call> bool returnsWithin(int ms, const QString &pipePath, Call call)
{
    auto done = std::async(std::launch::async, call);
    const auto ready = [&done](int wait) {
        return done.wait_for(std::chrono::milliseconds(wait)) == std::future_status::ready;
    };
    if (ready(ms))
        return true;
    while (!ready(100)) {
        const int fd =
            ::open(QFile::encodeName(pipePath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    return false;
}

} // namespace OddFiles

/*
 * Creates an anonymous memory file, maps it read-only here and hands its descriptor to the X
 * server. attach() returns null at the first step that fails, after undoing the earlier ones; the
 * destructor undoes a completed attachment.
 */
#include "XcbShmSegment.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool serverTakesDescriptors(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present)
        return false;
    xcb_shm_query_version_reply_t *version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    // Passing descriptors came with MIT-SHM 1.2: version 1.1 is refused, 1.2 and 2.0 are accepted.
    // A missing reply counts as a refusal.
    const bool fds = version && (version->major_version > 1 ||
                                 (version->major_version == 1 && version->minor_version >= 2));
    std::free(version);
    return fds;
}

} // namespace

std::unique_ptr<XcbShmSegment> XcbShmSegment::attach(xcb_connection_t *connection, qsizetype size)
{
    if (!serverTakesDescriptors(connection))
        return nullptr;
    const int fd = memfd_create("colvane-screen", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    void *data = MAP_FAILED;
    // A new memfd has length zero and must be given its size before the mapped pages can be read.
    if (ftruncate(fd, size) == 0)
        data = mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    // The server writes the pictures: a read-write attachment. xcb closes the descriptor.
    // A server reached over the network never gets it and refuses the segment.
    const quint32 id = xcb_generate_id(connection);
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_shm_attach_fd_checked(connection, id, fd, /*read_only*/ 0));
    if (error) {
        // Only the mapping is left to undo, as the descriptor already belongs to xcb.
        std::free(error);
        munmap(data, size_t(size));
        return nullptr;
    }
    return std::unique_ptr<XcbShmSegment>(
        new XcbShmSegment(connection, id, static_cast<uchar *>(data), size));
}

XcbShmSegment::XcbShmSegment(xcb_connection_t *connection, quint32 id, uchar *data, qsizetype size)
    : m_conn(connection), m_id(id), m_data(data), m_size(size)
{
}

XcbShmSegment::~XcbShmSegment()
{
    // Uses m_conn, so the segment must be destroyed before its connection is closed. Without the
    // flush the detach could wait in xcb's buffer.
    xcb_shm_detach(m_conn, m_id);
    xcb_flush(m_conn);
    munmap(m_data, size_t(m_size));
}

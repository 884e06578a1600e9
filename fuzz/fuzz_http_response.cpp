#include "FuzzCheck.h"
#include "online/fetch/HttpResponseReader.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr qint64 HeadBytes = 512;
constexpr qint64 BodyBytes = 1024;

// The response as the connection brings it: the first byte sets the size of its pieces.
HttpResponseReader readInPieces(QByteArrayView bytes, qsizetype piece, bool close)
{
    HttpResponseReader reader(HeadBytes, BodyBytes);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.take(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    if (close)
        reader.closed();
    return reader;
}

} // namespace

// The input is the byte stream of a connection after the request: its first byte says how
// it arrives (in pieces of that many bytes, the connection then closed or left open).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView stream(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype piece = 1 + (data[0] & 0x3F);
    const bool close = data[0] & 0x40;
    const HttpResponseReader whole = readInPieces(stream, stream.size() + 1, close);
    const HttpResponseReader split = readInPieces(stream, piece, close);

    // However the bytes arrive, they read the same.
    FUZZ_CHECK(whole.state() == split.state());
    FUZZ_CHECK(whole.status() == split.status());
    FUZZ_CHECK(whole.contentType() == split.contentType());
    if (split.state() == HttpResponseReader::State::Done)
        FUZZ_CHECK(whole.body() == split.body());
    // Nothing is held past the caps.
    FUZZ_CHECK(split.body().size() <= BodyBytes);
    FUZZ_CHECK(split.received() <= 2 * (HeadBytes + BodyBytes) + piece);
    FUZZ_CHECK(split.received() <= stream.size());
    if (close)
        FUZZ_CHECK(split.state() != HttpResponseReader::State::Reading);
    return 0;
}

#include "FuzzCheck.h"
#include "capture/ColorFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString name = QStringLiteral("fuzz.kvc");
    const ColorFile::ReadResult result = ColorFile::decode(bytes, name);
    if (!result.ok()) {
        FUZZ_CHECK(result.colours.isEmpty()); // never half a list
        // A bad line is quoted short whatever its length.
        FUZZ_CHECK(result.error.size() < 400);
        return 0;
    }
    FUZZ_CHECK(result.colours.size() <= ColorFile::MaxColours);
    FUZZ_CHECK(result.leftOut >= 0);
    FUZZ_CHECK(result.leftOut == 0 || result.colours.size() == ColorFile::MaxColours);
    for (COLORREF colour : result.colours)
        FUZZ_CHECK(colour <= 0xFFFFFF);

    // What was read is written back and reads as the same list.
    const ColorFile::ReadResult again = ColorFile::decode(ColorFile::encode(result.colours), name);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.colours == result.colours);
    FUZZ_CHECK(again.leftOut == 0);
    return 0;
}

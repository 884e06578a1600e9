#include "FuzzPalette.h"
#include "exchange/GimpPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PaletteRead read = DecodeGimpPalette(bytes);
    if (checkRead(read)) {
        // What was read is written and reads as the same colours.
        const PaletteRead again = DecodeGimpPalette(EncodeGimpPalette(entriesOf(read), u"x"));
        FUZZ_CHECK(again.ok() && again.colours == read.colours);
    }
    return 0;
}

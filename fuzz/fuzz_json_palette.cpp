#include "FuzzPalette.h"
#include "exchange/JsonPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PaletteRead read = DecodeJsonPalette(bytes);
    if (checkRead(read)) {
        const PaletteRead again = DecodeJsonPalette(EncodeJsonPalette(entriesOf(read)));
        FUZZ_CHECK(again.ok() && again.colours == read.colours);
    }
    return 0;
}

#include "FuzzPalette.h"
#include "exchange/SwatchExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PaletteRead read = DecodeSwatchExchange(bytes);
    if (read.fault)
        FUZZ_CHECK(read.fault->byte >= 0 && read.fault->byte <= bytes.size());
    if (checkRead(read)) {
        FUZZ_CHECK(read.skipped >= 0);
        const PaletteRead again = DecodeSwatchExchange(EncodeSwatchExchange(entriesOf(read)));
        FUZZ_CHECK(again.ok() && again.colours == read.colours && again.skipped == 0);
    }
    return 0;
}

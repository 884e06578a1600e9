#include "FuzzPalette.h"
#include "exchange/ColourText.h"
#include "exchange/StyleSheetPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PaletteRead read = DecodeColourText(bytes);
    if (checkRead(read)) {
        FUZZ_CHECK(!read.colours.isEmpty());
        // A style sheet of the colours gives them back.
        const PaletteRead again = DecodeColourText(EncodeCssProperties(entriesOf(read)));
        FUZZ_CHECK(again.ok() && again.colours == read.colours);
    }
    return 0;
}

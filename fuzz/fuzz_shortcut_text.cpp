#include "FuzzCheck.h"
#include "core/ShortcutText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    // A text that reads as a shortcut is written back as one that reads the same.
    const TShortCut shortCut = TextToShortCut(text);
    if (shortCut != 0) {
        const QString written = ShortCutToText(shortCut);
        FUZZ_CHECK(!written.isEmpty());
        FUZZ_CHECK(TextToShortCut(written) == shortCut);
        FUZZ_CHECK(TextToShortCut(written.toLower()) == shortCut);
        const KeyAndShift split = ShortCutToKey(shortCut);
        FUZZ_CHECK(split.key >= 8 && split.key <= 0xFF);
        FUZZ_CHECK(VirtualKeyToKeysym(quint8(split.key)) != 0);
    }

    // The other way: a stored value whose key has a name survives text and back. Keypad
    // digits share their names with the main digits, so they come back as those.
    if (size >= 2) {
        quint16 raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        const TShortCut value = raw & TShortCut(scShift | scCtrl | scAlt | 0xFF);
        const quint8 key = quint8(value & 0xFF);
        const QString written = ShortCutToText(value);
        FUZZ_CHECK(written.isEmpty() == KeyCodeName(key).isEmpty());
        if (!written.isEmpty() && !(key >= 0x60 && key <= 0x69))
            FUZZ_CHECK(TextToShortCut(written) == value);
    }
    return 0;
}

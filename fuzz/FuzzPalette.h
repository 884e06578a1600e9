#pragma once

#include "FuzzCheck.h"
#include "exchange/PaletteEntry.h"
#include "exchange/PaletteRead.h"

#include <cstddef>
#include <cstdint>

// What every palette reader promises: a fault and no colours, or colours and no fault; a
// fault quotes no more than it may. True when the read has colours to write back.
inline bool checkRead(const PaletteRead &read)
{
    if (read.fault) {
        FUZZ_CHECK(read.colours.isEmpty()); // never half a list
        FUZZ_CHECK(read.fault->quote.size() <= QuoteLength);
        FUZZ_CHECK(!read.fault->message.isEmpty());
        return false;
    }
    for (COLORREF colour : read.colours)
        FUZZ_CHECK(colour <= 0xFFFFFF);
    return true;
}

// The colours under names that need care in every format.
inline QVector<PaletteEntry> entriesOf(const PaletteRead &read)
{
    QVector<PaletteEntry> entries;
    for (COLORREF colour : read.colours)
        entries.append({colour, QStringLiteral("\"a\\b\n≈ c;}")});
    return entries;
}

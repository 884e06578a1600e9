#pragma once

// Where a captured colour came from; what the swatches do with it depends on it.
enum class CaptureSource
{
    HotKey,     // the hot key over the live screen: the live swatch keeps it, the next one follows
    FrozenPick, // a click on the frozen screen: the same
    FrozenDrop, // a swatch dragged onto the frozen screen: that swatch shows it
    SwatchDrop, // a swatch released after a live drag: the swatch shows it already
};

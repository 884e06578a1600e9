#pragma once

// Assistive tools read a palette grid as a table whose cells are the palette's colours, each
// by its name and value, the current one focused while the grid has the keys. Installed once,
// by the first grid made.
void installPaletteGridAccessibility();

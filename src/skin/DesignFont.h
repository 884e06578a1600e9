#pragma once

#include <QFont>
#include <QStringList>

// The forms' designed face, "宋体", where it is installed, else a CJK face of the same pixel
// height. Only installed families are named: for a family that is missing, Qt asks
// fontconfig to sort every font by closeness, once for each size and script drawn.
QStringList designFamilies();
QFont designFont(int pixelSize);

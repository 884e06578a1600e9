#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The value formats by name: as the format box lists them, and as `colvane --pick --format`
// names them. Index order is the box's order and the stored ComboxIndex.
struct ValueFormatName
{
    int index;
    const char *option;  // --format NAME
    const char *boxText; // combox_rgb's item
};

std::span<const ValueFormatName> ValueFormatNames();
// The format an option names, ignoring case; nothing for an unknown name.
std::optional<int> ValueFormatOfOption(QStringView name);

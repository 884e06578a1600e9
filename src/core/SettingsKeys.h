#pragma once

#include <QString>

// Every key of Colvane.ini with its default: the one place a part learns a key's name.
namespace SettingsKeys {

template <typename T> struct Key
{
    const char *section;
    const char *name;
    T defaultValue;
    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(name); }
    // For text keys only.
    QString defaultText() const { return QString::fromLatin1(defaultValue); }
};
using IntKey = Key<int>;
using BoolKey = Key<bool>;
using StringKey = Key<const char *>;

inline constexpr IntKey Left{"Form", "Left", 255};
inline constexpr IntKey Top{"Form", "Top", 280};
inline constexpr BoolKey Method{"Options", "Method", true}; // true: the hot-key method
// An index outside the items selects nothing, and -1 is written back at close.
inline constexpr IntKey ComboxIndex{"Options", "ComboxIndex", 0};
// The square a sample averages: 1 (one pixel), 3, 5, 7, 9 or 15; anything else reads as 1.
inline constexpr IntKey SampleSize{"Options", "SampleSize", 1};
// Values shown as sRGB through the monitor's colour profile instead of as the panel was sent.
inline constexpr BoolKey ColourManaged{"Options", "ColourManaged", false};
// The template selected at the last close, by name: ComboxIndex alone would name another
// format once a template before it is removed; empty while a built-in format is selected.
inline constexpr StringKey FormatTemplate{"Options", "FormatTemplate", ""};
inline constexpr StringKey Hotkey{"Options", "Hotkey", "Alt+C"};
// Every capture's value text also on the clipboard, and in a desktop notification.
inline constexpr BoolKey CopyOnCapture{"Options", "CopyOnCapture", false};
inline constexpr BoolKey NotifyOnCapture{"Options", "NotifyOnCapture", false};
// The list kept from one run to the next in the history file (HistoryFile::defaultPath()).
inline constexpr BoolKey KeepHistory{"Options", "KeepHistory", true};
// Wayland: whether the window follows the pointer through a screen share, and the token
// with which the desktop restores the share without asking again.
inline constexpr BoolKey LiveFollow{"Options", "LiveFollow", false};
inline constexpr StringKey ScreenCastToken{"Options", "ScreenCastToken", ""};
// The text before and after the rows of the last export with a template, each line break
// stored as "\n" and a backslash as "\\".
inline constexpr StringKey ExportHeader{"Export", "TemplateHeader", ""};
inline constexpr StringKey ExportFooter{"Export", "TemplateFooter", ""};

} // namespace SettingsKeys

#pragma once

#include "CommandLine.h"
#include "colour/TemplateFormats.h"
#include "core/ShortcutText.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DisplayProfiles;
class FrozenScreenReader;
class ScreenSnapshot;

// `colvane --pick` with no running copy to ask: one pick from a frozen screen by itself.
// The picked colour's value text, in format or else the format stored in the settings file
// (either may be one of the user's templates), goes to standard output. The sample size and the
// colour-managed choice are the stored ones, as in the window; makeProfiles gives the
// monitors' profiles, asked only when values are managed. Returns the exit status: 0 picked,
// 1 cancelled or failed (a failure says why on standard error). keyboard names the pressed
// hot key as the hot-key field does. delivery may also show the value in a notification and
// put it on the clipboard; then this returns only once another program takes the clipboard,
// and a process split off by ServingProcess lets its caller go as soon as the value is out.
struct PickCommandSetup
{
    QString settingsPath;
    KeyboardLookup keyboard;
    TemplateFormats templates;
    std::optional<int> format;
    std::function<std::unique_ptr<DisplayProfiles>()> makeProfiles;
    PickDelivery delivery;
};
int runPickCommand(ScreenSnapshot &snapshot, FrozenScreenReader &reader,
                   const PickCommandSetup &setup);

// The stored format, RGB where the stored index names none of the formats.
int storedPickFormat(const QString &settingsPath, const TemplateFormats &templates);

#include "PickCommand.h"
#include "core/Logging.h"

#include "core/IniSettings.h"
#include "platform/DisplayProfiles.h"
#include "platform/FrozenScreenReader.h"
#include "sampling/ExColor.h"
#include "sampling/FrozenPicker.h"
#include "sampling/ManagedColour.h"
#include "sampling/ScreenSample.h"

#include <QCoreApplication>

#include <cstdio>

int storedPickFormat(const QString &settingsPath, const TemplateFormats &templates)
{
    const IniSettings settings(settingsPath);
    const int format = templates.restoredIndex(settings.ReadInteger(SettingsKeys::ComboxIndex),
                                               settings.ReadString(SettingsKeys::FormatTemplate));
    // A script reads the output: an empty line would read as a cancelled pick.
    return templates.isFormat(format) ? format : int(FormatRGB);
}

namespace {

// The picked value as the window would store it. What a script must know but cannot read
// from the value (no profile, a clipped colour) goes to standard error.
COLORREF pickedValue(FrozenScreenReader &reader, QPoint at, QRgb pixel, int sampleSize,
                     ManagedColour *managed)
{
    COLORREF value = SampleScreen(reader, at, sampleSize)
                         .value_or(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    if (!managed)
        return value;
    const ManagedColour::Result result = managed->convert(at, value);
    switch (result.outcome) {
    case ManagedColour::Outcome::NoProfile:
        printUserMessage(QCoreApplication::translate(
            "PickCommand", "sRGB (colour-managed) is on, but this monitor announces no colour "
                           "profile: the value is the screen's own"));
        break;
    case ManagedColour::Outcome::BadProfile:
        printUserMessage(QCoreApplication::translate(
                             "PickCommand",
                             "sRGB (colour-managed) is on, but this monitor's colour profile "
                             "cannot be used (%1): the value is the screen's own")
                             .arg(managed->profileError()));
        break;
    case ManagedColour::Outcome::Clipped:
        printUserMessage(
            QCoreApplication::translate("PickCommand", "≈ outside sRGB: the nearest sRGB value"));
        break;
    case ManagedColour::Outcome::Converted:
        break;
    }
    return result.colour;
}

} // namespace

int runPickCommand(ScreenSnapshot &snapshot, FrozenScreenReader &reader,
                   const PickCommandSetup &setup)
{
    const IniSettings settings(setup.settingsPath);
    FrozenLook look;
    look.format = setup.format.value_or(storedPickFormat(setup.settingsPath, setup.templates));
    look.formats = setup.templates;
    look.hotkey = TextToShortCut(settings.ReadString(SettingsKeys::Hotkey));
    look.keyboard = setup.keyboard;
    const int sampleSize = usableSampleSize(settings.ReadInteger(SettingsKeys::SampleSize));
    std::unique_ptr<DisplayProfiles> profiles;
    std::unique_ptr<ManagedColour> managed;
    if (settings.ReadBool(SettingsKeys::ColourManaged) && setup.makeProfiles) {
        // Asked before the picture, so that a desktop that answers late has answered.
        profiles = setup.makeProfiles();
        managed = std::make_unique<ManagedColour>(*profiles);
    }

    look.sampleSize = sampleSize;
    if (managed)
        look.shownColour = [&managed](QPoint at, COLORREF device) {
            return managed->convert(at, device).colour;
        };
    FrozenPicker picker(snapshot, reader);
    picker.setLook(look);
    int status = 1;
    QObject::connect(&picker, &FrozenPicker::picked, [&](QPoint at, QRgb pixel) {
        // Still frozen: the square around the point is the picture's.
        const COLORREF value = pickedValue(reader, at, pixel, sampleSize, managed.get());
        const QString text = look.formats.valueText(value, look.format);
        std::fputs((text + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
        status = 0;
        QCoreApplication::exit(0);
    });
    QObject::connect(&picker, &FrozenPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &FrozenPicker::notice, &printUserMessage);
    QObject::connect(&picker, &FrozenPicker::failed, [](const QString &message) {
        printUserMessage(message);
        QCoreApplication::exit(1);
    });
    // For the figures: how long from the request to the frozen screen.
    QObject::connect(&picker, &FrozenPicker::shown, [&picker] {
        qCDebug(lcPick, "pick overlay shown after %lld ms",
                static_cast<long long>(picker.shownAfterMs()));
    });
    picker.start();
    QCoreApplication::exec();
    return status;
}

#include "PickCommand.h"

#include "colour/ExColor.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/StandardStreams.h"
#include "delivery/ClipboardHold.h"
#include "delivery/DesktopNotifier.h"
#include "delivery/ServingProcess.h"
#include "platform/DisplayProfiles.h"
#include "platform/FrozenScreenReader.h"
#include "sampling/FrozenPicker.h"
#include "sampling/ManagedColour.h"
#include "sampling/ScreenSample.h"

#include <QCoreApplication>
#include <QGuiApplication>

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

// What follows the printed value: a notification, then the clipboard, kept until another
// program takes it by a process that has let its caller go.
class AfterPick
{
public:
    explicit AfterPick(const PickDelivery &delivery) : m_delivery(delivery)
    {
        QObject::connect(&m_notifier, &DesktopNotifier::unavailable, &printUserMessage);
        QObject::connect(&m_notifier, &DesktopNotifier::finished, [this] {
            m_notifying = false;
            next();
        });
        QObject::connect(&m_clipboard, &ClipboardHold::released, [this] { next(); });
        // The overlay's end is no end of the command.
        if (delivery.copy || delivery.notify)
            QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    // At once, while the overlay that was clicked is still there: Wayland takes a selection
    // only from the client that had the user's last input.
    void hold(const QString &text)
    {
        if (m_delivery.copy)
            m_clipboard.hold(text);
    }
    // Once the value is printed.
    void start(const QString &text, COLORREF colour)
    {
        m_started = true;
        m_notifying = m_delivery.notify;
        if (m_notifying)
            m_notifier.notify(text, colour);
        next();
    }

private:
    void next()
    {
        if (!m_started || m_notifying)
            return;
        if (m_clipboard.isHeld())
            ServingProcess::detach(); // the caller has the value and its status
        else
            QCoreApplication::exit(0);
    }

    PickDelivery m_delivery;
    DesktopNotifier m_notifier;
    ClipboardHold m_clipboard;
    bool m_started = false;
    bool m_notifying = false;
};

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
    AfterPick after(setup.delivery);
    int status = 1;
    QObject::connect(&picker, &FrozenPicker::picked, [&](QPoint at, QRgb pixel) {
        // Still frozen: the square around the point is the picture's.
        const COLORREF value = pickedValue(reader, at, pixel, sampleSize, managed.get());
        const QString text = look.formats.valueText(value, look.format);
        after.hold(text);
        // A value that did not arrive is no pick: the script would read nothing.
        if (!writeStandardOutput((text + u'\n').toUtf8())) {
            printUserMessage(standardOutputFault());
            status = 1;
            QCoreApplication::exit(status);
            return;
        }
        status = 0;
        after.start(text, value);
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

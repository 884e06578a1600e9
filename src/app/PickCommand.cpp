#include "PickCommand.h"
#include "core/Logging.h"

#include "core/IniSettings.h"
#include "platform/FrozenScreenReader.h"
#include "sampling/ExColor.h"
#include "sampling/FrozenPicker.h"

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

int runPickCommand(ScreenSnapshot &snapshot, FrozenScreenReader &reader,
                   const QString &settingsPath, KeyboardLookup keyboard,
                   const TemplateFormats &templates, std::optional<int> format)
{
    const IniSettings settings(settingsPath);
    FrozenLook look;
    look.format = format.value_or(storedPickFormat(settingsPath, templates));
    look.formats = templates;
    look.hotkey = TextToShortCut(settings.ReadString(SettingsKeys::Hotkey));
    look.keyboard = std::move(keyboard);

    FrozenPicker picker(snapshot, reader);
    picker.setLook(look);
    int status = 1;
    QObject::connect(&picker, &FrozenPicker::picked, [&](QPoint, QRgb colour) {
        const QString text =
            look.formats.valueText(RGB(qRed(colour), qGreen(colour), qBlue(colour)), look.format);
        std::fputs((text + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
        status = 0;
        QCoreApplication::exit(0);
    });
    QObject::connect(&picker, &FrozenPicker::cancelled, [] { QCoreApplication::exit(1); });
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

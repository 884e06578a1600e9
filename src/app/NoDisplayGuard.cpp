#include "NoDisplayGuard.h"

#include "Translation.h"
#include "core/Logging.h"

#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>

#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

constexpr char NoDisplayLine[] = QT_TRANSLATE_NOOP(
    "Startup", "no display found: neither DISPLAY nor WAYLAND_DISPLAY names one that answers");

QtMessageHandler previousHandler = nullptr;
UiLanguage guardedLanguage = UiLanguage::English;
QList<HeldMessage> heldMessages;
bool guarding = false;

void holdOrSayNoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append(
            {type, context.file, context.function, context.category, context.line, text});
        return;
    }
    printUserMessage(translatedText(guardedLanguage, "Startup", NoDisplayLine));
    std::_Exit(1);
}

} // namespace

NoDisplayGuard::NoDisplayGuard(UiLanguage language)
{
    guardedLanguage = language;
    guarding = true;
    previousHandler = qInstallMessageHandler(holdOrSayNoDisplay);
}

NoDisplayGuard::~NoDisplayGuard()
{
    release();
}

void NoDisplayGuard::release()
{
    if (!guarding)
        return;
    guarding = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

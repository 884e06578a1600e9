#include "Translation.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void install(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return;
    delete translator;
    qCWarning(lcApp, "no translation %s in %s", qPrintable(name), qPrintable(folder));
}

} // namespace

void installTranslators(QCoreApplication &app, UiLanguage language)
{
    const bool chinese = language == UiLanguage::Chinese;
    // Our texts are written partly in Chinese (the designed window) and partly in English;
    // each catalogue turns all of them into its one language.
    install(app, chinese ? QStringLiteral("colvane_zh_CN") : QStringLiteral("colvane_en"),
            QStringLiteral(":/i18n"));
    // Qt speaks English by itself.
    if (chinese)
        install(app, QStringLiteral("qtbase_zh_CN"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

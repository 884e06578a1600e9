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
    const QString name = catalogueName(language);
    // Our texts are written partly in Chinese (the designed window) and partly in English;
    // each catalogue turns all of them into its one language.
    install(app, QStringLiteral("colvane_") + name, QStringLiteral(":/i18n"));
    // Qt speaks English by itself.
    if (language != UiLanguage::English)
        install(app, QStringLiteral("qtbase_") + name,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString translatedText(UiLanguage language, const char *context, const char *source)
{
    QTranslator catalogue;
    QString text;
    if (catalogue.load(QStringLiteral("colvane_") + catalogueName(language),
                       QStringLiteral(":/i18n")))
        text = catalogue.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

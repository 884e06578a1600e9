/*
 * Picks the interface language from the locale variables; the choice itself takes them as
 * arguments, so it can be run without touching the environment.
 */
#include "LanguageChoice.h"

#include <QStringList>

namespace {

UiLanguage ofLocaleName(const QString &name)
{
    // "zh_CN.UTF-8", "zh_TW", "zh"; "C", "C.UTF-8", "POSIX" are the designed program.
    const QString language = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (language.isEmpty() || language == u"C" || language == u"POSIX" ||
        language.startsWith(u"zh", Qt::CaseInsensitive))
        return UiLanguage::Chinese;
    return UiLanguage::English;
}

} // namespace

UiLanguage chooseUiLanguage(const LocaleVariables &variables)
{
    // Empty parts are dropped, so ":de" reads as "de", and ":" alone leaves the decision to the
    // other variables.
    const QStringList preferred = variables.language.split(u':', Qt::SkipEmptyParts);
    if (!preferred.isEmpty())
        return ofLocaleName(preferred.constFirst());
    // The first set variable decides alone: LC_ALL=de_DE gives English even with LANG=zh_CN.
    for (const QString *name : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!name->isEmpty())
            return ofLocaleName(*name);
    }
    return UiLanguage::Chinese;
}

UiLanguage systemUiLanguage()
{
    return chooseUiLanguage({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                             qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
}

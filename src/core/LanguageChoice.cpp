#include "LanguageChoice.h"

#include <QStringList>

#include <optional>

namespace {

struct Catalogue
{
    const char16_t *prefix; // the language part of a locale name
    UiLanguage language;
    const char16_t *name;
};

constexpr Catalogue Catalogues[] = {
    {u"en", UiLanguage::English, u"en"},
    {u"de", UiLanguage::German, u"de"},
    {u"fr", UiLanguage::French, u"fr"},
    {u"es", UiLanguage::Spanish, u"es"},
    {u"it", UiLanguage::Italian, u"it"},
    {u"nl", UiLanguage::Dutch, u"nl"},
    {u"pl", UiLanguage::Polish, u"pl"},
    {u"ru", UiLanguage::Russian, u"ru"},
    {u"uk", UiLanguage::Ukrainian, u"uk"},
    {u"tr", UiLanguage::Turkish, u"tr"},
    {u"ja", UiLanguage::Japanese, u"ja"},
    {u"ko", UiLanguage::Korean, u"ko"},
    {u"pt", UiLanguage::BrazilianPortuguese, u"pt_BR"},
};

bool isTraditionalChinese(const QString &locale)
{
    const QString rest = locale.mid(2).replace(u'-', u'_');
    return rest.startsWith(u"_TW", Qt::CaseInsensitive) ||
           rest.startsWith(u"_HK", Qt::CaseInsensitive) ||
           rest.startsWith(u"_Hant", Qt::CaseInsensitive);
}

// The language a locale name names, if one of ours: "de_DE.UTF-8", "zh_Hant_TW", "pt".
std::optional<UiLanguage> ofLocaleName(const QString &name)
{
    const QString locale = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX")
        return UiLanguage::Chinese;
    const QString language = locale.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (language == u"zh")
        return isTraditionalChinese(locale) ? UiLanguage::TraditionalChinese : UiLanguage::Chinese;
    for (const Catalogue &catalogue : Catalogues) {
        if (language == QStringView(catalogue.prefix))
            return catalogue.language;
    }
    return std::nullopt;
}

} // namespace

UiLanguage chooseUiLanguage(const LocaleVariables &variables)
{
    for (const QString &preferred : variables.language.split(u':', Qt::SkipEmptyParts)) {
        if (const std::optional<UiLanguage> language = ofLocaleName(preferred))
            return *language;
    }
    for (const QString *name : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!name->isEmpty())
            return ofLocaleName(*name).value_or(UiLanguage::English);
    }
    return UiLanguage::Chinese;
}

UiLanguage systemUiLanguage()
{
    return chooseUiLanguage({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                             qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
}

QString catalogueName(UiLanguage language)
{
    switch (language) {
    case UiLanguage::Chinese:
        return QStringLiteral("zh_CN");
    case UiLanguage::TraditionalChinese:
        return QStringLiteral("zh_TW");
    default:
        break;
    }
    for (const Catalogue &catalogue : Catalogues) {
        if (catalogue.language == language)
            return QString::fromUtf16(catalogue.name);
    }
    return QStringLiteral("en");
}

#pragma once

#include <QString>

// The languages the program speaks: its own Chinese, English, and the catalogues beside them.
enum class UiLanguage
{
    Chinese,
    English,
    German,
    French,
    Spanish,
    BrazilianPortuguese,
    Italian,
    Dutch,
    Polish,
    Russian,
    Ukrainian,
    Turkish,
    Japanese,
    Korean,
    TraditionalChinese
};

// The locale variables as the C library reads them.
struct LocaleVariables
{
    QString language;   // LANGUAGE: a colon-separated list of preferences
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// LANGUAGE's first entry that names a language of ours decides (it overrides even a C
// locale, so LANGUAGE=en gives English anywhere); otherwise the first of LC_ALL, LC_MESSAGES
// and LANG that is set. zh_TW, zh_HK and zh_Hant* are Traditional Chinese and any other zh*
// the designed Chinese, as are no locale, C and POSIX; pt* is Brazilian Portuguese; a
// language without a catalogue is English.
UiLanguage chooseUiLanguage(const LocaleVariables &variables);

// The same from this process's environment.
UiLanguage systemUiLanguage();

// The suffix of the language's catalogues, ours and Qt's: "zh_CN", "en", "de", "pt_BR"…
QString catalogueName(UiLanguage language);

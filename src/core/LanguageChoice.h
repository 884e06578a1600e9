#pragma once

#include <QString>

// The languages the program speaks: its own Chinese, and English for everyone else.
enum class UiLanguage
{
    Chinese,
    English
};

// The locale variables as the C library reads them.
struct LocaleVariables
{
    QString language;   // LANGUAGE: a colon-separated list of preferences
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// zh* is Chinese; no locale, C or POSIX is Chinese too (the program as designed); any other
// language is English. LANGUAGE's first entry decides when it names one (it overrides even a
// C locale, so LANGUAGE=en gives English anywhere); otherwise the first of LC_ALL,
// LC_MESSAGES and LANG that is set.
UiLanguage chooseUiLanguage(const LocaleVariables &variables);

// The same from this process's environment.
UiLanguage systemUiLanguage();

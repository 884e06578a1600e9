#pragma once

#include "core/LanguageChoice.h"

class QCoreApplication;
class QString;

// Installs the chosen language's translators on the application: ours (built into the
// program) and Qt's own, so that file dialogs, standard buttons and the line edits'
// context menus speak the same language as the windows.
void installTranslators(QCoreApplication &app, UiLanguage language);

// A text of ours in the language, before any application exists to install translators on.
QString translatedText(UiLanguage language, const char *context, const char *source);

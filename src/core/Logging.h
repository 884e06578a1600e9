#pragma once

#include <QLoggingCategory>
#include <QString>

// Diagnostics by area; debug output is off unless QT_LOGGING_RULES turns it on
// (e.g. "colvane.pick.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcSampler)
Q_DECLARE_LOGGING_CATEGORY(lcPortal)
Q_DECLARE_LOGGING_CATEGORY(lcHotkey)
Q_DECLARE_LOGGING_CATEGORY(lcPick)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcNotice)

// The one way a failure the user should know of reaches standard error: "colvane: <line>".
// The window says it too, where there is one.
void printUserMessage(const QString &line);

#include "Logging.h"

#include <cstdio>

Q_LOGGING_CATEGORY(lcSampler, "colvane.sampler", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPortal, "colvane.portal", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHotkey, "colvane.hotkey", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPick, "colvane.pick", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "colvane.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotice, "colvane.notice", QtInfoMsg)

void printUserMessage(const QString &line)
{
    std::fputs(("colvane: " + line + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

/*
 * Supplies the program's identity texts: build-time macros returned unchanged, and a title looked
 * up through Qt's translation at each call.
 */
#include "FileVersion.h"

#include <QCoreApplication>

#include "Version.h"

QString FileVersionText()
{
    return QStringLiteral(COLVANE_FILE_VERSION);
}

QString ApplicationTitle()
{
    return QCoreApplication::translate("FileVersion", "Kevra屏幕取色精灵");
}

QString NoticeHost()
{
    return QStringLiteral(COLVANE_NOTICE_HOST);
}

QString SupportMail()
{
    return QStringLiteral(COLVANE_SUPPORT_MAIL);
}

QString ApplicationId()
{
    return QStringLiteral(COLVANE_APP_ID);
}

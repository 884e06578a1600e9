#include "FileVersion.h"

#include "Version.h"

QString FileVersionText()
{
    return QStringLiteral(COLVANE_FILE_VERSION);
}

QString ApplicationTitle()
{
    return QStringLiteral("Kevra屏幕取色精灵");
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

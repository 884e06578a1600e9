/*
 * Passes the address to QDesktopServices and drops the returned success flag.
 */
#include "DesktopLinkOpener.h"

#include <QDesktopServices>

void DesktopLinkOpener::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

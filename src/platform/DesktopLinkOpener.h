#pragma once

#include "LinkOpener.h"

// The desktop's default handler for the address, through xdg-open, whose exit status tells
// whether a handler took it (Qt's own opener starts xdg-open and looks no further); where
// xdg-open is missing, whatever Qt finds.
class DesktopLinkOpener final : public LinkOpener
{
    Q_OBJECT
public:
    using LinkOpener::LinkOpener;

    void open(const QUrl &url) override;

    // What a nonzero exit status of xdg-open means, in the program's language.
    static QString reasonForExitStatus(int status);
};

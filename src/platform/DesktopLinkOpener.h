#pragma once

#include "LinkOpener.h"

// The desktop's default handler for the address: the browser, the mail program.
class DesktopLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &url) override;
};

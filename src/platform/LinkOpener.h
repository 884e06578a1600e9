#pragma once

#include <QUrl>

// Opens an address with the desktop's default handler. Results are not examined: a link
// that nothing handles just does nothing.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &url) = 0;
};

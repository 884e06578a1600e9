#pragma once

#include <QObject>
#include <QUrl>

// Opens an address with the desktop's default handler: the browser, the mail program. A
// handler that cannot be found or started, or that says it failed, is told through failed;
// the window says so, as a link that did nothing would leave the user guessing.
class LinkOpener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void open(const QUrl &url) = 0;

signals:
    // reason: in the program's language, to follow "cannot open ...: ".
    void failed(const QUrl &url, const QString &reason);
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// A web page as it arrived, or as far as it did.
struct FetchedPage
{
    bool finished = false; // the whole reply arrived without a network error
    int status = 0;        // the HTTP status, 0 without a reply
    QUrl url;              // where the reply came from
    QByteArray body;       // empty when the page was too large
    QByteArray contentType;
    bool tooLarge = false; // over the limit, by its announced length or by what arrived
    qint64 received = 0;   // bytes of the response taken in, its head and framing too
};

// One page at a time over plain HTTP, redirects not followed and nothing cached; what a
// response may bring, its head included, is capped, so that no server can make the program
// hold more than that. It lives in a library of its own, loaded when the first page is due:
// QtNetwork and the dozen libraries under it would otherwise be loaded at every start, most
// often for nothing.
class PageFetch
{
public:
    using Done = std::function<void(const FetchedPage &)>;

    virtual ~PageFetch() = default;
    // Drops any page still on its way; done is called once, from the event loop, unless the
    // page is dropped (abandon(), a new get or the destructor).
    virtual void get(const QUrl &url, qint64 maxBytes, Done done) = 0;
    virtual void abandon() = 0;
};

// The library's one entry point, by this C name.
using CreatePageFetch = PageFetch *(*)();
inline constexpr char CreatePageFetchName[] = "colvaneCreatePageFetch";

// Loads the library from programDir, else from the program's own library folder. Null, with
// the reason in error, when it cannot be loaded.
std::unique_ptr<PageFetch> loadPageFetch(const QString &programDir, QString *error);

#pragma once

#include <QList>
#include <QUrl>

// Opens an address with the desktop's default handler. Results are not examined: a link
// that nothing handles just does nothing.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl &url) = 0;
};

// Remembers what would have been opened, for tests.
class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &url) override { m_opened.append(url); }
    const QList<QUrl> &opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QList<QUrl> m_opened;
};

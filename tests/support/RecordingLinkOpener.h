#pragma once

#include "platform/LinkOpener.h"

#include <QList>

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

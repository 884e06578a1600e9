#pragma once

#include "platform/LinkOpener.h"

#include <QList>

// Remembers what would have been opened, for tests; fails as a missing handler does once
// told to.
class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &url) override
    {
        m_opened.append(url);
        if (!m_refusal.isEmpty())
            emit failed(url, m_refusal);
    }
    const QList<QUrl> &opened() const { return m_opened; }
    void clear() { m_opened.clear(); }
    // Every later open fails with this reason; an empty one opens again.
    void refuseWith(const QString &reason) { m_refusal = reason; }

private:
    QList<QUrl> m_opened;
    QString m_refusal;
};

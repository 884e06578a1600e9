#include "ScreenCopy.h"

#include "core/PrivateLibrary.h"

#include <QCoreApplication>

std::unique_ptr<ScreenCopy> loadScreenCopy(ScreenCopyEvents &events, const QString &programDir,
                                           QString *error)
{
    const auto create = reinterpret_cast<CreateScreenCopy>(privateLibraryEntry(
        programDir, QStringLiteral("colvane-screencopy"), CreateScreenCopyName, error));
    return create ? std::unique_ptr<ScreenCopy>(create(&events)) : nullptr;
}

LazyScreenCopy::LazyScreenCopy(ScreenCopyEvents &events, const QString &libraryDir)
    : m_events(events), m_libraryDir(libraryDir)
{
}

LazyScreenCopy::~LazyScreenCopy() = default;

ScreenCopy *LazyScreenCopy::get(QString *error)
{
    if (!m_copy && !m_missing) {
        m_copy = loadScreenCopy(
            m_events,
            m_libraryDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_libraryDir, error);
        m_missing = !m_copy;
    }
    return m_copy.get();
}

#pragma once

#include <QByteArray>
#include <QString>

// Puts bytes in place of the file at path in one step: a reader sees the old file or the
// new one, never a part, and a write that fails (a full disk, a size limit) leaves the old
// file as it was and no temporary beside it. Only a plain file is replaced (through a symbolic
// link, its target): anything else at path is refused. Returns why it failed; empty when it
// did not.
QString replaceFile(const QString &path, const QByteArray &bytes);

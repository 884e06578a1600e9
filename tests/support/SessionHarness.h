#pragma once

// What a test shares with the session script it runs under and with the program it starts:
// the script it re-enters itself through, the script's pointer fifo, the program's probe.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace harness {

// Runs the test again under the script, with the same arguments; returns only on failure.
[[noreturn]] inline void execUnder(const char *script, int argc, char *argv[])
{
    std::vector<char *> arguments{const_cast<char *>(script)};
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(script, arguments.data());
    perror(script);
    _exit(1);
}

// One line to the script's input device ("move X Y …", "down 272", "keydown 56").
inline bool sendPointerCommand(const QByteArray &line)
{
    QFile fifo(qEnvironmentVariable("COLVANE_TEST_POINTER"));
    if (!fifo.open(QIODevice::WriteOnly))
        return false;
    return fifo.write(line + '\n') == line.size() + 1;
}

// What the program's test probe last wrote; empty before its first write.
inline QJsonObject readProbe(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The processes whose environment holds entry ("NAME=value"): one that has left its caller's
// session is still found by what it inherited.
inline QVector<qint64> processesWithEnvironment(const QByteArray &entry)
{
    QVector<qint64> found;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : names) {
        bool isNumber = false;
        const qint64 pid = name.toLongLong(&isNumber);
        QFile environment(QStringLiteral("/proc/%1/environ").arg(name));
        if (isNumber && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(entry))
            found.append(pid);
    }
    return found;
}

} // namespace harness

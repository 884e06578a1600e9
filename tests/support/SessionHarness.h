#pragma once

// What a test shares with the session script it runs under and with the program it starts:
// the script it re-enters itself through, the script's pointer fifo, the program's probe.
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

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

} // namespace harness

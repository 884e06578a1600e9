// The local notice server as a program, for the soak: numbered notices on 127.0.0.1.
// Prints its port, then appends each request's path to the log file it is given.
#include "LocalNoticeServer.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: notice_server LOG_FILE\n", stderr);
        return 2;
    }
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "notice_server: cannot open %s\n", argv[1]);
        return 1;
    }
    LocalNoticeServer server;
    server.mode = LocalNoticeServer::Serve::Numbered;
    QObject::connect(&server, &LocalNoticeServer::requested, [&log](const QByteArray &path) {
        log.write(path + '\n');
        log.flush();
    });
    std::printf("%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

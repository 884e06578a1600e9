#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// An X server of the test's own (Xvfb on a free display, one screen of the given size);
// start() points this process's DISPLAY at it.
class PrivateXServer
{
public:
    ~PrivateXServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished();
        }
    }

    bool start(const QString &screen = QStringLiteral("320x240x24"))
    {
        // -displayfd picks a free display and writes its number to our standard output.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        screen});
        if (!m_server.waitForStarted())
            return false;
        QByteArray display;
        while (!display.endsWith('\n') && m_server.waitForReadyRead(10000))
            display += m_server.readAllStandardOutput();
        if (display.trimmed().isEmpty())
            return false;
        qputenv("DISPLAY", QByteArray(':' + display.trimmed()));
        return true;
    }

private:
    QProcess m_server;
};

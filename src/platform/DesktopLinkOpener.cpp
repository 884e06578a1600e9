#include "DesktopLinkOpener.h"

#include "core/Logging.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

void DesktopLinkOpener::open(const QUrl &url)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            emit failed(url, tr("no web browser or mail program was found"));
        return;
    }
    // The handler may run until the user closes it (a browser started in the foreground):
    // its end is awaited, never waited for.
    auto *process = new QProcess(this);
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // What it prints names every program it tried; its exit status says what came of it.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this,
            [this, process, url](QProcess::ProcessError e) {
                if (e != QProcess::FailedToStart)
                    return;
                qCWarning(lcApp) << "xdg-open:" << process->errorString();
                emit failed(url, tr("xdg-open cannot be started"));
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [this, process, url](int status, QProcess::ExitStatus how) {
                process->deleteLater();
                if (how == QProcess::NormalExit && status == 0)
                    return;
                qCWarning(lcApp) << "xdg-open" << url.scheme() << "link: exit status" << status;
                emit failed(url, how == QProcess::NormalExit ? reasonForExitStatus(status)
                                                             : tr("xdg-open was stopped"));
            });
    process->start();
}

QString DesktopLinkOpener::reasonForExitStatus(int status)
{
    // xdg-open's own numbers (xdg-utils): 3 no handler, 4 the handler failed.
    switch (status) {
    case 3:
        return tr("no program is set up to open it");
    case 4:
        return tr("the program set up to open it failed");
    default:
        return tr("xdg-open ended with status %1").arg(status);
    }
}

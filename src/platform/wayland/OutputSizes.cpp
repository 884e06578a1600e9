#include "OutputSizes.h"

#include "core/Logging.h"

#include <QGuiApplication>
#include <QScreen>

OutputSizes::OutputSizes(QObject *parent, const QString &libraryDir)
    : QObject(parent), m_copy(*this, libraryDir)
{
    if (!qGuiApp)
        return;
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        ask();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &OutputSizes::ask);
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

OutputSizes::~OutputSizes() = default;

void OutputSizes::watchScreen(QScreen *screen)
{
    // A new mode or scale moves the screen's logical geometry too.
    connect(screen, &QScreen::geometryChanged, this, &OutputSizes::ask);
}

void OutputSizes::ask()
{
    QString error;
    ScreenCopy *copy = m_copy.get(&error);
    if (!copy && !error.isEmpty())
        qCWarning(lcSampler, "%s", qUtf8Printable(error));
    else if (copy && !copy->start(ScreenCopy::Asked::Outputs, &error))
        qCInfo(lcSampler, "%s", qUtf8Printable(error));
}

void OutputSizes::screenCopied(const ScreenCopyResult &result)
{
    if (!result.error.isEmpty())
        qCInfo(lcSampler, "%s", qUtf8Printable(result.error));
    QHash<QString, QSize> sizes;
    for (const OutputCopy &output : result.outputs) {
        if (!output.name.isEmpty() && !output.modeSize.isEmpty())
            sizes.insert(output.name, output.shownSize());
    }
    emit known(sizes);
}

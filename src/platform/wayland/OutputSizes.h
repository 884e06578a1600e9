#pragma once

#include "ScreenCopy.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

class QScreen;

// Each output's own size in device pixels, by output name (QScreen::name()), as the compositor
// tells it: Qt gives a Wayland screen only a whole-number ratio (2 for an output at 1.5). Asked
// through the screen-copy library, which copies no picture for it, and asked again whenever
// Qt's screens change; known() tells each answer.
class OutputSizes : public QObject, private ScreenCopyEvents
{
    Q_OBJECT
public:
    // The screen-copy library is looked for in libraryDir first (the program's folder when
    // empty), then in the program's own library folder.
    explicit OutputSizes(QObject *parent = nullptr, const QString &libraryDir = {});
    ~OutputSizes() override;

    // Asks the compositor; an ask under way is asked anew.
    void ask();

signals:
    void known(const QHash<QString, QSize> &sizes);

private:
    void screenCopied(const ScreenCopyResult &result) override;
    void watchScreen(QScreen *screen);

    LazyScreenCopy m_copy;
};

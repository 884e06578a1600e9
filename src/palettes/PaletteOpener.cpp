#include "PaletteOpener.h"

#include "FollowGeometry.h"
#include "TFormColor.h"
#include "skin/WindowFit.h"

#include <QAbstractButton>
#include <QAction>

PaletteOpener::PaletteOpener(const Widgets &widgets, QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow)
{
    connect(widgets.Button3, &QAbstractButton::clicked, this, &PaletteOpener::Button3Click);
    connect(widgets.N14, &QAction::triggered, this, &PaletteOpener::N14Click);
}

void PaletteOpener::createIfNeeded()
{
    if (!m_window)
        m_window = new TFormColor(m_mainWindow);
}

void PaletteOpener::Button3Click()
{
    if (m_window)
        m_window->raise();
    else
        createIfNeeded();
    showWindow();
}

void PaletteOpener::N14Click()
{
    createIfNeeded();
    TFormColor *window = m_window;
    if (const QRect screen = screenAreaOf(m_mainWindow); !screen.isEmpty()) {
        // Only until the follow rule, which runs on this very move, decides.
        window->move(
            MenuOpenLeft(m_mainWindow->frameGeometry(), window->frameGeometry().width(), screen),
            window->y());
    }
    window->setOuterHeight(355);
    window->showPalette(0);
    showWindow();
}

void PaletteOpener::showWindow()
{
    // A window minimised from its caption would stay out of sight after a plain show.
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
}

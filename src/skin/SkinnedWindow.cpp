#include "SkinnedWindow.h"

#include "CaptionBar.h"
#include "DesignPalette.h"
#include "SkinAccessibility.h"

#include <QMenu>

SkinnedWindow::SkinnedWindow(QWidget *parent, Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags),
      m_captionBar(new CaptionBar(this)), m_client(new QWidget(this))
{
    setPalette(designPalette());
    installSkinAccessibility();
    m_client->setObjectName(QStringLiteral("client"));
    m_captionBar->move(0, 0);
    m_client->move(0, captionHeight());
    connect(m_captionBar, &CaptionBar::minimiseRequested, this, &QWidget::showMinimized);
    connect(m_captionBar, &CaptionBar::rollUpRequested, this, [this] { setRolledUp(!m_rolledUp); });
}

void SkinnedWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_captionBar->setCaption(caption);
}

QString SkinnedWindow::caption() const
{
    return m_captionBar->caption();
}

void SkinnedWindow::setClientSize(QSize size)
{
    resize(size.width(), size.height() + captionHeight());
}

void SkinnedWindow::setRolledUp(bool rolledUp)
{
    if (rolledUp == m_rolledUp)
        return;
    if (rolledUp)
        m_unrolledHeight = height();
    m_rolledUp = rolledUp;
    m_client->setVisible(!rolledUp);
    m_captionBar->setRolledUp(rolledUp);
    resize(width(), rolledUp ? captionHeight() : m_unrolledHeight);
}

void SkinnedWindow::resizeEvent(QResizeEvent *event)
{
    m_captionBar->resize(width(), captionHeight());
    // A 10-pixel-high window would give 10 - 24 = -14; the client gets 0.
    m_client->resize(width(), std::max(0, height() - captionHeight()));
    QWidget::resizeEvent(event);
}

void SkinnedWindow::showEvent(QShowEvent *event)
{
    // A menu opens as a window of its own, which takes the desktop's palette, not ours; the
    // controllers have added theirs by the time the window first shows.
    const QPalette design = designPalette();
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setPalette(design);
    QWidget::showEvent(event);
}

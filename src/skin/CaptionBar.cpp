#include "CaptionBar.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

CaptionBar::CaptionBar(QWidget *window)
    : QWidget(window), m_window(window), m_systemMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("CaptionBar"));
    setFixedHeight(Height);
    m_systemMenu->setObjectName(QStringLiteral("SystemMenu"));
    QAction *close = m_systemMenu->addAction(QCoreApplication::translate("CaptionBar", "关闭"));
    close->setObjectName(QStringLiteral("SystemMenuClose"));
    connect(close, &QAction::triggered, m_window, &QWidget::close);

    m_menuButton = makeButton(QStringLiteral("SystemMenuButton"), QStringLiteral("▾"),
                              QCoreApplication::translate("CaptionBar", "系统菜单"));
    m_minimiseButton = makeButton(QStringLiteral("MinimiseButton"), QStringLiteral("–"),
                                  QCoreApplication::translate("CaptionBar", "最小化"));
    m_rollUpButton = makeButton(QStringLiteral("RollUpButton"), QStringLiteral("▴"), QString());
    setRolledUp(false);
    connect(m_menuButton, &QToolButton::clicked, this, [this] {
        m_systemMenu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
    });
    connect(m_minimiseButton, &QToolButton::clicked, this, &CaptionBar::minimiseRequested);
    connect(m_rollUpButton, &QToolButton::clicked, this, &CaptionBar::rollUpRequested);
}

QToolButton *CaptionBar::makeButton(const QString &objectName, const QString &glyph,
                                    const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(glyph);
    // Read by what it does, not by its glyph.
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(Height - 6, Height - 6);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: white; border: 1px solid #7f9fcf; border-radius: 3px;"
                       " background: #4a6fa8; font-weight: bold; }"
                       "QToolButton:hover { background: #6a8fc8; }"));
    return button;
}

void CaptionBar::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void CaptionBar::setRolledUp(bool rolledUp)
{
    const QString name = rolledUp ? QCoreApplication::translate("CaptionBar", "展开")
                                  : QCoreApplication::translate("CaptionBar", "卷起");
    m_rollUpButton->setToolTip(name);
    m_rollUpButton->setAccessibleName(name);
}

void CaptionBar::resizeEvent(QResizeEvent *)
{
    // Placed from the right edge inwards, 3 pixels in and 2 apart. In a bar 200 wide, side is 18
    // and the buttons land at x 179, 159 and 139.
    const int side = Height - 6;
    int x = width() - 3 - side;
    for (QToolButton *button : {m_menuButton, m_minimiseButton, m_rollUpButton}) {
        button->move(x, 3);
        x -= side + 2;
    }
}

void CaptionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x5b, 0x82, 0xbf));
    gradient.setColorAt(1, QColor(0x2c, 0x4f, 0x8a));
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    QFont captionFont = font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    // Each button takes side + 2, which is Height - 4. At width 200 this gives 136, just left of
    // the last button at 139, and the text ends before it. Change it together with resizeEvent.
    const int buttonsLeft = width() - 3 * (Height - 4) - 4;
    painter.drawText(QRect(6, 0, buttonsLeft - 8, height()),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_caption);
}

void CaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The window manager moves the window where there is one; without one, we do.
    QWindow *handle = m_window->windowHandle();
    m_manualMove = !(handle && handle->startSystemMove());
    // Where in the window the pointer took hold. A press at (510, 305) on a window at (500, 300)
    // gives (10, 5), which mouseMoveEvent subtracts to keep the pointer on the same spot.
    m_pressOffset = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_manualMove && (event->buttons() & Qt::LeftButton))
        m_window->move(event->globalPosition().toPoint() - m_pressOffset);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent *)
{
    m_manualMove = false;
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so it does not
// start another move.
void CaptionBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit rollUpRequested();
}

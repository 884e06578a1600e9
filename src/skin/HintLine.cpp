#include "HintLine.h"

#include "DesignFont.h"

HintLine::HintLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("HintLine"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFont(designFont(12));
    setContentsMargins(3, 0, 3, 0);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(ShowTime);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void HintLine::say(const QString &line, const QString &details)
{
    m_line = line;
    setToolTip(details.isEmpty() ? line : line + u'\n' + details);
    place(geometry());
    show();
    raise();
    m_timer.start();
}

void HintLine::withdraw(const QString &line)
{
    if (line == this->line())
        hide();
}

// Said, and neither timed out nor taken back: also before the window first shows.
QString HintLine::line() const
{
    return isVisibleTo(parentWidget()) ? m_line : QString();
}

void HintLine::place(const QRect &over)
{
    setGeometry(over);
    setText(fontMetrics().elidedText(m_line, Qt::ElideRight, contentsRect().width()));
}

void HintLine::mouseReleaseEvent(QMouseEvent *)
{
    hide();
}

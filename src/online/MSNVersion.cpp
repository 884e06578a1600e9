#include "MSNVersion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int FrameInterval = 16; // about one display frame
constexpr int FontPixels = 12;
constexpr int TitleHeight = 22;

} // namespace

MSNVersion::MSNVersion(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      m_title(QCoreApplication::translate("MSNVersion", "版本提醒")),
      m_text(QCoreApplication::translate("MSNVersion", "发现新版本点击下载"))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A toast still on screen must not keep the program alive once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setWindowTitle(m_title);
    m_slide.setInterval(FrameInterval);
    m_stay.setSingleShot(true);
    m_stay.setInterval(DefaultTimeOut);
    connect(&m_slide, &QTimer::timeout, this, &MSNVersion::slideStep);
    // Only switches direction; the slide timer, stopped while the toast rests, does the rest
    // through slideStep.
    connect(&m_stay, &QTimer::timeout, this, [this] {
        m_phase = Phase::SlidingOut;
        m_slide.start();
    });
}

void MSNVersion::setText(const QString &text)
{
    m_text = text;
    update();
}

void MSNVersion::ShowPopUp(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(QPoint(0, 0), PopupSize);
    const QRect desk = screen ? screen->availableGeometry() : whole;
    // The panel sits on the side where the available area falls short of the screen.
    if (desk.bottom() < whole.bottom())
        m_edge = Edge::Bottom;
    else if (desk.top() > whole.top())
        m_edge = Edge::Top;
    else if (desk.left() > whole.left())
        m_edge = Edge::Left;
    else if (desk.right() < whole.right())
        m_edge = Edge::Right;
    else
        m_edge = Edge::Bottom;

    const int w = PopupSize.width();
    const int h = PopupSize.height();
    const int left =
        m_edge == Edge::Left ? desk.left() + PopupMarge : desk.right() - PopupMarge - w + 1;
    const int top =
        m_edge == Edge::Top ? desk.top() + PopupMarge : desk.bottom() - PopupMarge - h + 1;
    m_resting = QRect(left, top, w, h);

    m_phase = Phase::SlidingIn;
    m_revealed = std::min(ScrollSpeed, (m_edge == Edge::Left || m_edge == Edge::Right) ? w : h);
    m_hovered = false;
    m_stay.stop();
    applyReveal();
    show();
    raise();
    m_slide.start();
}

void MSNVersion::slideStep()
{
    const int full =
        (m_edge == Edge::Left || m_edge == Edge::Right) ? PopupSize.width() : PopupSize.height();
    if (m_phase == Phase::SlidingIn) {
        // Clamped so that the comparison with full is met exactly: 165 is no multiple of 9, and
        // the last steps go 153, 162, 165.
        m_revealed = std::min(full, m_revealed + ScrollSpeed);
        applyReveal();
        if (m_revealed == full) {
            m_slide.stop();
            m_phase = Phase::Shown;
            m_stay.start();
        }
    } else if (m_phase == Phase::SlidingOut) {
        m_revealed -= ScrollSpeed;
        // Checked before the geometry is set, since 165 runs down to 3 and then to -6, which is no
        // valid height.
        if (m_revealed <= 0) {
            finish();
            return;
        }
        applyReveal();
    } else {
        m_slide.stop();
    }
}

// The window is the part of the toast already in view; it grows out of the panel's side.
void MSNVersion::applyReveal()
{
    QRect visible = m_resting;
    switch (m_edge) {
    case Edge::Bottom:
        // Moves only the top and keeps the bottom fixed. With the rest at 873 to 1037 and 9 pixels
        // revealed, the top is 1037 - 9 + 1 = 1029.
        visible.setTop(m_resting.bottom() - m_revealed + 1);
        break;
    case Edge::Top:
        visible.setHeight(m_revealed);
        break;
    case Edge::Left:
        visible.setWidth(m_revealed);
        break;
    case Edge::Right:
        visible.setLeft(m_resting.right() - m_revealed + 1);
        break;
    }
    setGeometry(visible);
    update();
}

// The common end of sliding out and of a click. Both timers stop, so no late tick can act on the
// hidden toast.
void MSNVersion::finish()
{
    m_slide.stop();
    m_stay.stop();
    m_phase = Phase::Hidden;
    m_hovered = false;
    hide();
}

void MSNVersion::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Draw the whole toast and let the window show the part that has slid in: the edge
    // that leads out of the panel comes first.
    QPoint offset(0, 0);
    // From the top or left the far edge shows first, so the drawing is shifted back: at a height
    // of 9 the offset is 9 - 165 = -156, and the lowest 9 rows are seen. The other two sides need
    // no shift.
    if (m_edge == Edge::Top)
        offset.setY(height() - PopupSize.height());
    else if (m_edge == Edge::Left)
        offset.setX(width() - PopupSize.width());
    painter.translate(offset);

    const QRect all(QPoint(0, 0), PopupSize);
    QLinearGradient gradient(all.topLeft(), all.bottomLeft());
    gradient.setColorAt(0, QColor(153, 204, 255));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(all, gradient);
    painter.setPen(QColor(102, 153, 204));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so it is
    // shrunk to keep the right and bottom lines inside.
    painter.drawRect(all.adjusted(0, 0, -1, -1));

    QFont titleFont = font();
    titleFont.setPixelSize(FontPixels);
    painter.setFont(titleFont);
    painter.setPen(Qt::red);
    painter.drawText(QRect(6, 0, all.width() - 12, TitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);

    QFont textFont = titleFont;
    if (m_hovered) {
        textFont.setBold(true);
        textFont.setUnderline(true);
    }
    painter.setFont(textFont);
    painter.setPen(m_hovered ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
    painter.drawText(QRect(8, TitleHeight, all.width() - 16, all.height() - TitleHeight - 8),
                     Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void MSNVersion::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_phase == Phase::Hidden)
        return;
    // Hidden before the signal goes out, so a slot that calls ShowPopUp again does not have its
    // new toast closed.
    finish();
    emit clicked();
}

void MSNVersion::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void MSNVersion::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

#include "Mixer.h"

#include "colour/NamedColours.h"
#include "skin/ShapeWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

Mixer::Mixer(const Widgets &widgets, QWidget *window, QObject *parent)
    : QObject(parent), m_w(widgets), m_window(window)
{
    // Until a slider first moves, the swatch shows the window colour while the sliders
    // read 255: the swatch follows changes, not positions.
    const QPalette palette = m_w.Shape->palette();
    m_w.Shape->setBrushColor(palette.color(QPalette::Base));
    m_w.Shape->setPenColor(palette.color(QPalette::Button));

    // valueChanged fires only when the position really changes, so a capture of the
    // colour already mixed leaves the mixer untouched.
    for (QScrollBar *slider : {m_w.SB_R, m_w.SB_G, m_w.SB_B}) {
        connect(slider, &QScrollBar::valueChanged, this, &Mixer::SB_RChange);
        slider->installEventFilter(this);
    }
    connect(m_w.Button2, &QPushButton::clicked, this, &Mixer::Button2Click);
    m_w.Shape->setAccessibleName(tr("调出的颜色"));
    m_window->installEventFilter(this);
    followWindowHeight();
}

bool Mixer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        followWindowHeight();
    if (event->type() == QEvent::KeyPress) {
        // A scroll bar's arrow keys run against its thumb when laid flat (its controls are
        // inverted for the wheel's sake): here Left and Down lower a channel, Right and Up
        // raise it, as the thumb moves.
        auto *slider = qobject_cast<QScrollBar *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (slider && (key == Qt::Key_Left || key == Qt::Key_Down)) {
            slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        if (slider && (key == Qt::Key_Right || key == Qt::Key_Up)) {
            slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Mixer::followWindowHeight()
{
    const bool shown = m_window->frameGeometry().height() > CollapsedBandHigh;
    for (QWidget *part : std::initializer_list<QWidget *>{m_w.SB_R, m_w.SB_G, m_w.SB_B, m_w.Shape,
                                                          m_w.lab_r, m_w.lab_g, m_w.lab_b})
        part->setVisible(shown);
}

void Mixer::showColour(COLORREF colour)
{
    {
        // Named once, for the colour itself, not for each slider on the way.
        const QScopedValueRollback moving(m_showingColour, true);
        m_w.SB_R->setValue(GetRValue(colour));
        m_w.SB_G->setValue(GetGValue(colour));
        m_w.SB_B->setValue(GetBValue(colour));
    }
    nameSwatch();
}

void Mixer::nameSwatch()
{
    const QString name =
        tr("调出的颜色：%1")
            .arg(SpokenColour(RGB(m_w.SB_R->value(), m_w.SB_G->value(), m_w.SB_B->value())));
    if (m_w.Shape->accessibleName() != name)
        m_w.Shape->setAccessibleName(name);
}

void Mixer::SB_RChange()
{
    const int r = m_w.SB_R->value();
    const int g = m_w.SB_G->value();
    const int b = m_w.SB_B->value();
    m_w.Shape->setBrushColor(QColor(r & 0xFF, g & 0xFF, b & 0xFF));
    m_w.lab_r->setText(QStringLiteral("R: ") + QString::number(r));
    m_w.lab_g->setText(QStringLiteral("G: ") + QString::number(g));
    m_w.lab_b->setText(QStringLiteral("B: ") + QString::number(b));
    if (!m_showingColour)
        nameSwatch();
}

void Mixer::Button2Click()
{
    // The caption bar is ours, so the outer height is the frame geometry's; a window
    // manager frame, where there is one, is left out of the client height we set.
    const int outer = m_window->frameGeometry().height();
    const int frame = outer - m_window->height();
    const bool collapsed = outer >= CollapsedBandLow && outer <= CollapsedBandHigh;
    const int target = (collapsed ? ExpandedHeight : CollapsedHeight) - frame;
    if (m_window->minimumHeight() == m_window->maximumHeight())
        m_window->setFixedHeight(target);
    else
        m_window->resize(m_window->width(), target);
    m_w.bevel->setVisible(collapsed);
    // A hidden window hears of its new size only when shown.
    followWindowHeight();
}

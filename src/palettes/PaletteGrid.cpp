#include "PaletteGrid.h"

#include "PaletteGridAccessible.h"
#include "colour/NamedColours.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

PaletteGrid::PaletteGrid(std::vector<PaletteCell> cells, QWidget *panel)
    : QWidget(panel), m_cells(std::move(cells)), m_layout(m_cells)
{
    installPaletteGridAccessibility();
    setObjectName(panel->objectName() + u"Cells");
    setGeometry(panel->rect());
    // Reached by Tab alone: a click on a cell stays what it was, nothing.
    setFocusPolicy(Qt::TabFocus);
}

const PaletteCell *PaletteGrid::cellAt(QPoint pos) const
{
    // Should cells overlap, the first in the list wins here, though painting leaves the last one
    // on top.
    for (const PaletteCell &cell : m_cells) {
        if (cell.bounds.contains(pos))
            return &cell;
    }
    return nullptr;
}

void PaletteGrid::setCurrentCell(int cell)
{
    if (cell < 0 || cell >= int(m_cells.size()) || cell == m_current)
        return;
    update(m_cells[std::size_t(m_current)].bounds);
    m_current = cell;
    update(m_cells[std::size_t(m_current)].bounds);
    if (hasFocus())
        tellFocusedCell();
}

QString PaletteGrid::valueText(const PaletteCell &cell)
{
    return QColor(GetRValue(cell.color), GetGValue(cell.color), GetBValue(cell.color))
        .name()
        .toUpper();
}

QString PaletteGrid::spokenText(const PaletteCell &cell)
{
    if (cell.name.isEmpty())
        return SpokenColour(cell.color, valueText(cell));
    return cell.name + u' ' + valueText(cell);
}

bool PaletteGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const PaletteCell *cell = cellAt(help->pos())) {
            // Limiting the tip to the cell makes it follow the pointer from cell to cell.
            QToolTip::showText(help->globalPos(), cell->hint, this, cell->bounds);
        } else {
            QToolTip::hideText();
            // Ignoring the event lets it pass on to the panel when no cell is hit.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void PaletteGrid::keyPressEvent(QKeyEvent *event)
{
    if (m_cells.empty())
        return QWidget::keyPressEvent(event);
    if (event->matches(QKeySequence::Copy) || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        QGuiApplication::clipboard()->setText(valueText(m_cells[std::size_t(m_current)]));
        return;
    }
    using Step = PaletteLayout::Step;
    switch (event->key()) {
    case Qt::Key_Left:
        return setCurrentCell(m_layout.neighbour(m_current, Step::Left));
    case Qt::Key_Right:
        return setCurrentCell(m_layout.neighbour(m_current, Step::Right));
    case Qt::Key_Up:
        return setCurrentCell(m_layout.neighbour(m_current, Step::Up));
    case Qt::Key_Down:
        return setCurrentCell(m_layout.neighbour(m_current, Step::Down));
    default:
        return QWidget::keyPressEvent(event);
    }
}

void PaletteGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!m_cells.empty())
        update(m_cells[std::size_t(m_current)].bounds);
    tellFocusedCell();
}

void PaletteGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!m_cells.empty())
        update(m_cells[std::size_t(m_current)].bounds);
}

void PaletteGrid::tellFocusedCell()
{
    if (!QAccessible::isActive() || m_cells.empty())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

void PaletteGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const PaletteCell &cell : m_cells) {
        if (!event->rect().intersects(cell.bounds))
            continue;
        painter.fillRect(cell.bounds, QColor(GetRValue(cell.color), GetGValue(cell.color),
                                             GetBValue(cell.color)));
        // Without antialiasing a 1-pixel pen covers exactly the rectangle's border pixels.
        painter.drawRect(cell.bounds.adjusted(0, 0, -1, -1));
    }
    if (hasFocus() && !m_cells.empty()) {
        // The complement shows on every fill, as the list's focus frame does.
        const PaletteCell &cell = m_cells[std::size_t(m_current)];
        painter.setPen(QPen(QColor(255 - GetRValue(cell.color), 255 - GetGValue(cell.color),
                                   255 - GetBValue(cell.color)),
                            1, Qt::DotLine));
        painter.drawRect(cell.bounds.adjusted(2, 2, -3, -3));
    }
}

/*
 * Paints a palette's cells and shows the hint of the cell under the pointer. The grid covers its
 * panel from the top left corner, so one set of cell bounds serves painting, hit testing and
 * tooltips alike.
 */
#include "PaletteGrid.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

PaletteGrid::PaletteGrid(std::vector<PaletteCell> cells, QWidget *panel)
    : QWidget(panel), m_cells(std::move(cells))
{
    setObjectName(panel->objectName() + u"Cells");
    // The size is taken once; the grid does not follow a later resize of the panel.
    setGeometry(panel->rect());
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
}

#include "PaletteLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

QVector<int> distinct(QVector<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

int indexIn(const QVector<int> &sorted, int value)
{
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

} // namespace

PaletteLayout::PaletteLayout(const std::vector<PaletteCell> &cells)
{
    QVector<int> tops, lefts;
    for (const PaletteCell &cell : cells) {
        tops.append(cell.bounds.top());
        lefts.append(cell.bounds.left());
    }
    m_tops = distinct(tops);
    m_lefts = distinct(lefts);
    for (const PaletteCell &cell : cells) {
        m_rows.append(indexIn(m_tops, cell.bounds.top()));
        m_columns.append(indexIn(m_lefts, cell.bounds.left()));
    }
}

int PaletteLayout::cellAt(int row, int column) const
{
    for (int cell = 0; cell < m_rows.size(); ++cell) {
        if (m_rows.at(cell) == row && m_columns.at(cell) == column)
            return cell;
    }
    return -1;
}

int PaletteLayout::neighbour(int from, Step step) const
{
    const int row = rowOf(from);
    const int column = columnOf(from);
    if (row < 0)
        return from;
    switch (step) {
    case Step::Left:
        for (int c = column - 1; c >= 0; --c) {
            if (const int cell = cellAt(row, c); cell >= 0)
                return cell;
        }
        return from;
    case Step::Right:
        for (int c = column + 1; c < columnCount(); ++c) {
            if (const int cell = cellAt(row, c); cell >= 0)
                return cell;
        }
        return from;
    case Step::Up:
    case Step::Down:
        break;
    }
    const int target = step == Step::Up ? row - 1 : row + 1;
    if (target < 0 || target >= rowCount())
        return from;
    int nearest = from;
    int distance = columnCount() + 1;
    for (int cell = 0; cell < m_rows.size(); ++cell) {
        if (m_rows.at(cell) == target && std::abs(m_columns.at(cell) - column) < distance) {
            distance = std::abs(m_columns.at(cell) - column);
            nearest = cell;
        }
    }
    return nearest;
}

#pragma once

#include "PaletteTables.h"

#include <QVector>

#include <vector>

// The cells of a palette as rows and columns, from where they lie: a row is the cells at one
// height, a column the cells at one left edge (the web-safe palette's blocks side by side make
// one grid). A row may be shorter than the others.
class PaletteLayout
{
public:
    enum class Step
    {
        Left,
        Right,
        Up,
        Down
    };

    explicit PaletteLayout(const std::vector<PaletteCell> &cells);

    int rowCount() const { return int(m_tops.size()); }
    int columnCount() const { return int(m_lefts.size()); }
    int rowOf(int cell) const { return m_rows.value(cell, -1); }
    int columnOf(int cell) const { return m_columns.value(cell, -1); }
    // The cell at a row and column; -1 where a short row has none.
    int cellAt(int row, int column) const;
    // The cell one step away, or from itself where there is none: across a gap in a row or
    // a column the next cell there, up or down into a shorter row the nearest in it.
    int neighbour(int from, Step step) const;

private:
    QVector<int> m_tops, m_lefts;   // ascending
    QVector<int> m_rows, m_columns; // by cell
};

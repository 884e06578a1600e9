#include "ColorList.h"

#include <algorithm>

int ColorList::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ColorList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !hasRow(index.row()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows.at(index.row());
    case Qt::AccessibleTextRole:
        return m_spokenRow ? m_spokenRow(colorOfRow(index.row()), m_rows.at(index.row()))
                           : m_rows.at(index.row());
    case ColorRole:
        return colorOfRow(index.row());
    case FontColorRole:
        return fontColorOfRow(index.row());
    default:
        return {};
    }
}

void ColorList::setRowText(int row, const QString &text)
{
    if (!hasRow(row) || m_rows.at(row) == text)
        return;
    m_rows[row] = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ColorList::insertTop(const QString &text, COLORREF colour)
{
    ++m_captures;
    if (count() == MaxEntries) {
        // Entry 1 is the bottom row: shifting entries 2 ... 100 down one keeps every
        // remaining row attached to its colour.
        beginRemoveRows({}, count() - 1, count() - 1);
        m_rows.removeLast();
        std::copy(m_colors.begin() + 2, m_colors.end(), m_colors.begin() + 1);
        std::copy(m_fontColors.begin() + 2, m_fontColors.end(), m_fontColors.begin() + 1);
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    m_rows.prepend(text);
    setEntry(count(), colour);
    endInsertRows();
}

void ColorList::insertTopRows(const QVector<COLORREF> &colours, const QStringList &texts)
{
    Q_ASSERT(texts.size() == colours.size());
    const int n = int(std::min<qsizetype>(colours.size(), MaxEntries));
    if (n == 0)
        return;
    const int dropped = std::max(0, count() + n - MaxEntries);
    if (dropped > 0) {
        // The bottom rows are entries 1 ... dropped: the rest move down to entry 1.
        beginRemoveRows({}, count() - dropped, count() - 1);
        m_rows.resize(count() - dropped);
        std::copy(m_colors.begin() + 1 + dropped, m_colors.end(), m_colors.begin() + 1);
        std::copy(m_fontColors.begin() + 1 + dropped, m_fontColors.end(), m_fontColors.begin() + 1);
        endRemoveRows();
    }
    const int before = count();
    beginInsertRows({}, 0, n - 1);
    for (int k = 0; k < n; ++k)
        setEntry(before + n - k, colours.at(k));
    m_rows = texts.mid(0, n) + m_rows;
    endInsertRows();
}

void ColorList::replaceAll(const QVector<COLORREF> &colours, const QStringList &texts)
{
    Q_ASSERT(texts.isEmpty() || texts.size() == colours.size());
    const int n = int(std::min<qsizetype>(colours.size(), MaxEntries));
    beginResetModel();
    // With n = 3, colours 0, 1, 2 go to entries 3, 2, 1.
    for (int k = 0; k < n; ++k)
        setEntry(n - k, colours.at(k));
    m_rows = texts.mid(0, texts.isEmpty() ? 0 : n);
    endResetModel();
}

void ColorList::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ColorList::deleteRow(int row)
{
    if (!hasRow(row))
        return;
    const int entry = entryOfRow(row);
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    std::copy(m_colors.begin() + entry + 1, m_colors.end(), m_colors.begin() + entry);
    std::copy(m_fontColors.begin() + entry + 1, m_fontColors.end(), m_fontColors.begin() + entry);
    endRemoveRows();
}

QVector<COLORREF> ColorList::coloursTopFirst() const
{
    QVector<COLORREF> colours;
    colours.reserve(count());
    for (int row = 0; row < count(); ++row)
        colours.append(colorOfRow(row));
    return colours;
}

void ColorList::setEntry(int entry, COLORREF colour)
{
    // Only the low 24 bits are kept; at() throws for an entry above MaxEntries.
    m_colors.at(entry) = colour & 0xFFFFFF;
    m_fontColors.at(entry) = Complement(colour);
}

QVector<COLORREF> rowsUnderCaptures(const QVector<COLORREF> &now, quint64 captured,
                                    const QVector<COLORREF> &rows)
{
    const qsizetype kept = qsizetype(std::min<quint64>(captured, quint64(now.size())));
    QVector<COLORREF> result = now.mid(0, kept) + rows;
    result.resize(std::min<qsizetype>(result.size(), ColorList::MaxEntries));
    return result;
}

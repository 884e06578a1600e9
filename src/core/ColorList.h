#pragma once

#include "Colorref.h"

#include <QAbstractListModel>
#include <QStringList>
#include <array>

// The captured colours. Row i of n (0 = top) is entry n - i of ListColors/ListFontColors,
// so entry 1 is the oldest row at the bottom and a new capture takes entry n + 1.
// This class is the only code that indexes the entries.
class ColorList : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int MaxEntries = 100;
    enum Role
    {
        ColorRole = Qt::UserRole + 1,
        FontColorRole
    };

    using QAbstractListModel::QAbstractListModel;

    // What assistive tools read for a row, from its colour and text; the text alone without.
    using SpokenRow = QString (*)(COLORREF colour, const QString &text);
    void setSpokenRow(SpokenRow spoken) { m_spokenRow = spoken; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int count() const { return int(m_rows.size()); }
    QString rowText(int row) const { return m_rows.value(row); }
    void setRowText(int row, const QString &text);
    // A row that does not exist reads as 0: nothing may take a colour from an entry
    // that is not in use (a stale SelectedIndex after a clear, for instance).
    COLORREF colorOfRow(int row) const { return hasRow(row) ? ListColors(entryOfRow(row)) : 0; }
    COLORREF fontColorOfRow(int row) const
    {
        return hasRow(row) ? ListFontColors(entryOfRow(row)) : 0;
    }
    bool hasRow(int row) const { return row >= 0 && row < count(); }

    // Entry numbers 1 ... 100; entries above count() keep what they last held.
    COLORREF ListColors(int entry) const { return m_colors.at(entry); }
    COLORREF ListFontColors(int entry) const { return m_fontColors.at(entry); }
    int entryOfRow(int row) const { return count() - row; }

    // A capture: the text becomes row 0 and the colour entry n + 1. A full list first
    // drops its oldest entry (the bottom row) so the new one still fits.
    void insertTop(const QString &text, COLORREF colour);

    // Rows on top in the given order, the first one the new top row, one text per colour;
    // at most MaxEntries of them. The bottom rows make room as for a capture.
    void insertTopRows(const QVector<COLORREF> &colours, const QStringList &texts);

    // Rebuilds the list from colours in row order (top first), at most MaxEntries.
    // texts may be empty: then the arrays are filled and no row is shown; otherwise it
    // holds one text per colour.
    void replaceAll(const QVector<COLORREF> &colours, const QStringList &texts);

    // Removes the rows; the entries keep their colours until overwritten.
    void clear();

    // Takes one row out; the entries above its own move down one, so every other row keeps
    // its colour.
    void deleteRow(int row);

    // How many captures the list has taken since it was made: a change of the whole list
    // made before the newest of them must leave them on top (rowsUnderCaptures).
    quint64 captureCount() const { return m_captures; }

    // Every colour in row order, top first: what a colour file holds.
    QVector<COLORREF> coloursTopFirst() const;

private:
    void setEntry(int entry, COLORREF colour);

    QStringList m_rows;
    SpokenRow m_spokenRow = nullptr;
    quint64 m_captures = 0;
    std::array<COLORREF, MaxEntries + 1> m_colors{};
    std::array<COLORREF, MaxEntries + 1> m_fontColors{};
};

// The rows a change of the whole list leaves when `captured` captures came after it was
// decided: the newest rows of now stay on top of rows, at most MaxEntries in all. Undoing a
// delete, or taking a list written by another copy, so never takes away a capture.
QVector<COLORREF> rowsUnderCaptures(const QVector<COLORREF> &now, quint64 captured,
                                    const QVector<COLORREF> &rows);

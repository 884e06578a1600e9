#pragma once

#include "core/Colorref.h"

#include <QObject>
#include <QUndoStack>
#include <QVector>
#include <functional>

class ColorList;
class QAction;
class QWidget;

// The list's changes that Ctrl+Z takes back and Ctrl+Shift+Z makes again: a delete, a clear,
// an open, an import, a list another copy wrote. Captures are not among them, and the ones
// made after a change stay on top when it is undone or made again.
class ListUndo : public QObject
{
    Q_OBJECT
public:
    static constexpr int Steps = 100;
    // Shows rows as the list's; its first keptTop rows are the list's own top rows as they
    // are, captures the change did not know of.
    using ShowRows = std::function<void(const QVector<COLORREF> &rows, int keptTop)>;

    // The two actions take their keys in window.
    ListUndo(const ColorList &list, ShowRows showRows, QWidget *window, QObject *parent = nullptr);

    // Makes the change to after, and keeps it to undo. firstTime, when given, makes it the
    // first time instead of showing after (a row taken out, not the list rebuilt).
    void change(const QVector<COLORREF> &after, const std::function<void()> &firstTime = {});

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    const QUndoStack &stack() const { return m_stack; }

private:
    const ColorList &m_list;
    ShowRows m_showRows;
    QUndoStack m_stack;
    QAction *m_undo;
    QAction *m_redo;
};

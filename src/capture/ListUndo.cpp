#include "ListUndo.h"

#include "core/ColorList.h"

#include <QAction>
#include <QUndoCommand>
#include <QWidget>

#include <utility>

namespace {

// The rows before and after one change.
class ListChange : public QUndoCommand
{
public:
    ListChange(const ColorList &list, const ListUndo::ShowRows &showRows, QVector<COLORREF> after,
               std::function<void()> firstTime)
        : m_list(list), m_showRows(showRows), m_before(list.coloursTopFirst()),
          m_after(std::move(after)), m_firstTime(std::move(firstTime)),
          m_captures(list.captureCount())
    {
    }

    void redo() override
    {
        if (m_firstTime) {
            std::exchange(m_firstTime, nullptr)();
            return;
        }
        show(m_after);
    }
    void undo() override { show(m_before); }

private:
    // Whether undone or done again, the list is the captures made since the change was first
    // done, on top of its rows before or after it: the later changes are undone by then.
    void show(const QVector<COLORREF> &rows)
    {
        const QVector<COLORREF> now = m_list.coloursTopFirst();
        const quint64 since = m_list.captureCount() - m_captures;
        m_showRows(rowsUnderCaptures(now, since, rows),
                   int(std::min<quint64>(since, quint64(now.size()))));
    }

    const ColorList &m_list;
    const ListUndo::ShowRows &m_showRows;
    const QVector<COLORREF> m_before;
    const QVector<COLORREF> m_after;
    std::function<void()> m_firstTime;
    const quint64 m_captures; // the list's captures when it was first done
};

QAction *windowAction(QWidget *window, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

} // namespace

ListUndo::ListUndo(const ColorList &list, ShowRows showRows, QWidget *window, QObject *parent)
    : QObject(parent), m_list(list), m_showRows(std::move(showRows)),
      m_undo(windowAction(window, tr("撤销"), QKeySequence(Qt::CTRL | Qt::Key_Z))),
      m_redo(windowAction(window, tr("重做"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
{
    m_stack.setUndoLimit(Steps);
    m_undo->setObjectName(QStringLiteral("MUndo"));
    m_redo->setObjectName(QStringLiteral("MRedo"));
    connect(m_undo, &QAction::triggered, &m_stack, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &m_stack, &QUndoStack::redo);
    connect(&m_stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(&m_stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
}

void ListUndo::change(const QVector<COLORREF> &after, const std::function<void()> &firstTime)
{
    m_stack.push(new ListChange(m_list, m_showRows, after, firstTime));
}

#include "PaintedItemsAccessible.h"

#include <QWidget>

PaintedItemsAccessible::PaintedItemsAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

PaintedItemsAccessible::~PaintedItemsAccessible()
{
    for (QAccessible::Id id : m_items) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *PaintedItemsAccessible::child(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    if (m_items.size() <= std::size_t(index))
        m_items.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = m_items[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(makeItem(index));
    return QAccessible::accessibleInterface(id);
}

int PaintedItemsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const PaintedItemAccessible *>(child);
    return item && item->parent() == this ? item->item() : -1;
}

QAccessibleInterface *PaintedItemsAccessible::childAt(int x, int y) const
{
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int item = 0; item < itemCount(); ++item) {
        if (itemRect(item).contains(at))
            return child(item);
    }
    return nullptr;
}

QAccessible::State PaintedItemsAccessible::itemState(int) const
{
    QAccessible::State state;
    state.invisible = !widget()->isVisible();
    state.disabled = !widget()->isEnabled();
    return state;
}

void PaintedItemsAccessible::itemNameChanged(int item) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(child(item), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *PaintedItemsAccessible::makeItem(int item) const
{
    return new PaintedItemAccessible(this, item);
}

QAccessibleInterface *PaintedItemAccessible::parent() const
{
    return const_cast<PaintedItemsAccessible *>(m_owner);
}

QRect PaintedItemAccessible::rect() const
{
    const QWidget *widget = m_owner->owningWidget();
    const QRect local = m_owner->itemRect(m_item);
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

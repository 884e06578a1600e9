#include "AccessibleParts.h"

#include <QWidget>

AccessibleParts::AccessibleParts(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

AccessibleParts::~AccessibleParts()
{
    for (QAccessible::Id id : m_parts) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *AccessibleParts::child(int index) const
{
    if (index < 0 || index >= partCount())
        return nullptr;
    if (m_parts.size() <= std::size_t(index))
        m_parts.resize(std::size_t(index) + 1, 0);
    QAccessible::Id &id = m_parts[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(makePart(index));
    return QAccessible::accessibleInterface(id);
}

int AccessibleParts::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *part = dynamic_cast<const AccessiblePart *>(child);
    return part && part->parent() == this ? part->part() : -1;
}

QAccessibleInterface *AccessibleParts::childAt(int x, int y) const
{
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int part = 0; part < partCount(); ++part) {
        if (partRect(part).contains(at))
            return child(part);
    }
    return nullptr;
}

QAccessible::State AccessibleParts::partState(int) const
{
    QAccessible::State state;
    state.invisible = !widget()->isVisible();
    state.disabled = !widget()->isEnabled();
    return state;
}

void AccessibleParts::partNameChanged(int part) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(child(part), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *AccessibleParts::makePart(int part) const
{
    return new AccessiblePart(this, part);
}

QAccessibleInterface *AccessiblePart::parent() const
{
    return const_cast<AccessibleParts *>(m_owner);
}

QRect AccessiblePart::rect() const
{
    const QWidget *widget = m_owner->owningWidget();
    const QRect local = m_owner->partRect(m_part);
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

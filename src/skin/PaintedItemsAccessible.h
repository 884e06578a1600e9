#pragma once

#include <QAccessibleWidget>

#include <vector>

// The accessible face of a widget that paints items of its own (the status bar's panels, the
// palette's cells): each item is a child of the widget's interface, with the text, place and
// state the widget gives it. The items are made when first asked for and live as long as
// the widget's interface.
class PaintedItemsAccessible : public QAccessibleWidget
{
public:
    PaintedItemsAccessible(QWidget *widget, QAccessible::Role role);
    ~PaintedItemsAccessible() override;

    int childCount() const override { return itemCount(); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    virtual int itemCount() const = 0;
    virtual QString itemText(int item, QAccessible::Text kind) const = 0;
    // In the widget's coordinates.
    virtual QRect itemRect(int item) const = 0;
    virtual QAccessible::Role itemRole() const = 0;
    // As the widget's own, without focus: an item shows where the widget shows.
    virtual QAccessible::State itemState(int item) const;

    // Tells assistive tools that an item's name changed.
    void itemNameChanged(int item) const;
    QWidget *owningWidget() const { return widget(); }

protected:
    virtual QAccessibleInterface *makeItem(int item) const;

private:
    mutable std::vector<QAccessible::Id> m_items;
};

// One painted item: everything it says comes from its owner.
class PaintedItemAccessible : public QAccessibleInterface
{
public:
    PaintedItemAccessible(const PaintedItemsAccessible *owner, int item)
        : m_owner(owner), m_item(item)
    {
    }

    bool isValid() const override { return m_owner->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window(); }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return m_owner->itemText(m_item, kind); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return m_owner->itemRole(); }
    QAccessible::State state() const override { return m_owner->itemState(m_item); }

    int item() const { return m_item; }

protected:
    const PaintedItemsAccessible *owner() const { return m_owner; }

private:
    const PaintedItemsAccessible *m_owner;
    int m_item;
};

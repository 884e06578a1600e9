#pragma once

#include <QAccessibleWidget>

#include <vector>

// The accessible face of a widget that paints parts of its own (the status bar's panels, the
// palette's cells): each part is a child of the widget's interface, with the text, place and
// state the widget gives it. The parts are made when first asked for and live as long as
// the widget's interface.
class AccessibleParts : public QAccessibleWidget
{
public:
    AccessibleParts(QWidget *widget, QAccessible::Role role);
    ~AccessibleParts() override;

    int childCount() const override { return partCount(); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    virtual int partCount() const = 0;
    virtual QString partText(int part, QAccessible::Text kind) const = 0;
    // In the widget's coordinates.
    virtual QRect partRect(int part) const = 0;
    virtual QAccessible::Role partRole() const = 0;
    // As the widget's own, without focus: a part shows where the widget shows.
    virtual QAccessible::State partState(int part) const;

    // Tells assistive tools that a part's name changed.
    void partNameChanged(int part) const;
    QWidget *owningWidget() const { return widget(); }

protected:
    virtual QAccessibleInterface *makePart(int part) const;

private:
    mutable std::vector<QAccessible::Id> m_parts;
};

// One painted part: everything it says comes from its owner.
class AccessiblePart : public QAccessibleInterface
{
public:
    AccessiblePart(const AccessibleParts *owner, int part) : m_owner(owner), m_part(part) {}

    bool isValid() const override { return m_owner->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window(); }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return m_owner->partText(m_part, kind); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return m_owner->partRole(); }
    QAccessible::State state() const override { return m_owner->partState(m_part); }

    int part() const { return m_part; }

protected:
    const AccessibleParts *owner() const { return m_owner; }

private:
    const AccessibleParts *m_owner;
    int m_part;
};

#include "SkinAccessibility.h"

#include "PaintedItemsAccessible.h"
#include "SkinnedWindow.h"
#include "StatusPanels.h"
#include "StatusText.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace {

class StatusTextAccessible : public QAccessibleWidget
{
public:
    explicit StatusTextAccessible(StatusText *text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto *shown = static_cast<const StatusText *>(widget());
        switch (kind) {
        case QAccessible::Name:
        case QAccessible::Value:
            return shown->text();
        case QAccessible::Description:
            if (!shown->announcement().isEmpty())
                return shown->announcement();
            return QAccessibleWidget::text(kind);
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

class StatusPanelsAccessible : public PaintedItemsAccessible
{
public:
    explicit StatusPanelsAccessible(StatusPanels *panels)
        : PaintedItemsAccessible(panels, QAccessible::StatusBar)
    {
    }

    int itemCount() const override { return panels()->panelCount(); }
    QString itemText(int item, QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? panels()->panelText(item).trimmed() : QString();
    }
    QRect itemRect(int item) const override { return panels()->panelRect(item); }
    QAccessible::Role itemRole() const override { return QAccessible::StaticText; }

private:
    const StatusPanels *panels() const { return static_cast<const StatusPanels *>(widget()); }
};

QAccessibleInterface *skinAccessible(const QString &className, QObject *object)
{
    // A plain line is a separator, not the frame Qt would call it (a window's role).
    if (className == u"QFrame") {
        auto *frame = static_cast<QFrame *>(object);
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return new QAccessibleWidget(frame, QAccessible::Separator);
    }
    if (auto *window = qobject_cast<SkinnedWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *text = qobject_cast<StatusText *>(object))
        return new StatusTextAccessible(text);
    if (auto *panels = qobject_cast<StatusPanels *>(object))
        return new StatusPanelsAccessible(panels);
    return nullptr;
}

} // namespace

void installSkinAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

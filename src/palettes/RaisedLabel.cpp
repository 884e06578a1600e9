/*
 * Draws a label's text three times, shifted one pixel each way for the edges and then in place.
 * The shadow colour starts as the system table's active-caption entry and can be replaced later.
 */
#include "RaisedLabel.h"

#include "PaletteTables.h"

#include <QPainter>

namespace {

QColor ActiveCaptionColor()
{
    // The classic active-caption blue from our own system table, so the label looks the
    // same whatever the desktop theme.
    for (const PaletteEntry &entry : SystemColorTable) {
        if (entry.name == u"activecaption") {
            const COLORREF c = ValueTextToColor(entry.value);
            return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    // Used only if the table no longer has an entry of that name.
    return QColor(Qt::darkBlue);
}

} // namespace

RaisedLabel::RaisedLabel(QWidget *parent) : QLabel(parent), m_shadow(ActiveCaptionColor()) {}

void RaisedLabel::setShadowColor(const QColor &color)
{
    m_shadow = color;
    update();
}

// QLabel's own painting is not called, so only plain single-line text appears. The unshifted text
// must come last to lie over both edges.
void RaisedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = int(alignment()) | Qt::TextSingleLine;
    painter.setPen(m_highlight);
    painter.drawText(area.translated(-1, -1), flags, text());
    painter.setPen(m_shadow);
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, flags, text());
}

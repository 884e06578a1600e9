#include "StatusText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

StatusText::StatusText(QWidget *parent) : QWidget(parent)
{
    // Opaque on the window's colour: the window is not painted again beneath each new text.
    setAutoFillBackground(true);
}

void StatusText::setText(const QString &text)
{
    if (text == m_text)
        return;
    const int oldExtent = extent();
    const bool wasPlaced = m_placed;
    const qsizetype same =
        std::mismatch(m_text.cbegin(), m_text.cend(), text.cbegin(), text.cend()).first -
        m_text.cbegin();
    m_text = text;
    m_placed = placeGlyphs();
    // Only where the old or the new text is, and of placed texts only from the glyph before
    // the first that changed (a glyph may reach over its neighbour's start): a coordinate's
    // last digits are most of what a sample changes.
    const int left =
        wasPlaced && m_placed && same > 0 ? int(std::floor(m_positions.at(same - 1).x())) : 0;
    update(left, 0, std::max(oldExtent, extent()) - left, height());
}

void StatusText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_rawFont = QRawFont();
        m_glyphs.clear();
        m_placed = placeGlyphs();
        update();
    }
    QWidget::changeEvent(event);
}

void StatusText::resizeEvent(QResizeEvent *)
{
    // The baseline is centred in the height: taken again with the font.
    m_rawFont = QRawFont();
    m_placed = placeGlyphs();
}

bool StatusText::placeGlyphs()
{
    m_indexes.clear();
    m_positions.clear();
    m_advance = 0;
    if (m_text.isEmpty())
        return true;
    if (!m_rawFont.isValid()) {
        m_rawFont = QRawFont::fromFont(font());
        const QFontMetricsF metrics(font());
        // Where a label's line sits: the line's height centred, the glyphs on its baseline.
        m_baseline = (height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
        m_overhang = std::max<qreal>(2, -metrics.minRightBearing());
    }
    for (const QChar c : std::as_const(m_text)) {
        auto found = m_glyphs.find(c.unicode());
        if (found == m_glyphs.end()) {
            // Digits, spaces and punctuation of the primary font: letters may kern or join,
            // and another script may need a fallback font.
            if (c.script() != QChar::Script_Common || c.isSurrogate() || c.isMark() ||
                !m_rawFont.supportsCharacter(c))
                return false;
            const QVector<quint32> index = m_rawFont.glyphIndexesForString(QString(c));
            if (index.size() != 1 || index[0] == 0)
                return false;
            found = m_glyphs.insert(c.unicode(),
                                    {index[0], QFontMetricsF(font()).horizontalAdvance(c)});
        }
        m_indexes.append(found->index);
        m_positions.append(QPointF(m_advance, 0));
        m_advance += found->advance;
    }
    return true;
}

int StatusText::extent() const
{
    if (m_text.isEmpty())
        return 0;
    if (!m_placed)
        return width();
    return std::min(width(), int(std::ceil(m_advance + m_overhang)));
}

void StatusText::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (!m_placed) {
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
        return;
    }
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(m_indexes);
    run.setPositions(m_positions);
    painter.drawGlyphRun(QPointF(0, m_baseline), run);
}

#include "StatusText.h"

#include "SkinAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

StatusText::StatusText(QWidget *parent) : QWidget(parent)
{
    // Opaque on the window's colour, filled by the paint itself: the window is not painted
    // again beneath each new text, and a paint takes one painter rather than two.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installSkinAccessibility();
    // A text a turn, while nothing else waits: the first paint is not held up, and a pointer
    // that moves meanwhile takes its turns first.
    m_preparing.setInterval(0);
    connect(&m_preparing, &QTimer::timeout, this, &StatusText::prepareNext);
    m_spokenPace.setSingleShot(true);
    m_spokenPace.setInterval(SpokenPace);
    connect(&m_spokenPace, &QTimer::timeout, this, [this] {
        if (m_text != m_spokenText)
            tellAssistiveTools();
    });
}

bool StatusText::shownAtOnce()
{
    // A flush on X11 copies the changed pixels into the window: shown at once, a new text
    // costs no posted paint and no wakeup. On Wayland each flush hands the compositor a
    // buffer, so the paints of a sample are gathered into one, at the next turn of the loop.
    static const bool atOnce = !QGuiApplication::platformName().startsWith(u"wayland");
    return atOnce;
}

void StatusText::setText(const QString &text, Paint paint)
{
    if (text == m_text)
        return;
    const int oldExtent = extent();
    const bool wasPlaced = m_placed;
    const qsizetype same =
        std::mismatch(m_text.cbegin(), m_text.cend(), text.cbegin(), text.cend()).first -
        m_text.cbegin();
    // The characters both end with, after those that changed, and where the old ones began.
    const qsizetype sameEnd = std::min<qsizetype>(
        std::mismatch(m_text.crbegin(), m_text.crend(), text.crbegin(), text.crend()).first -
            m_text.crbegin(),
        std::min(m_text.size(), text.size()) - same);
    const qreal oldEndAt =
        wasPlaced && sameEnd > 0 ? m_positions.at(m_text.size() - sameEnd).x() : -1;
    m_text = text;
    layOut();
    // Only where the old or the new text is, and of placed texts only from the glyph before
    // the first that changed (a glyph may reach over its neighbour's start) to the reach of
    // the last: a coordinate's last digits are most of what a sample changes.
    const int left =
        wasPlaced && m_placed && same > 0 ? int(std::floor(m_positions.at(same - 1).x())) : 0;
    int right = std::max(oldExtent, extent());
    if (m_placed && oldEndAt >= 0 && m_positions.at(m_text.size() - sameEnd).x() == oldEndAt)
        right = std::min(right, int(std::ceil(oldEndAt + m_reach)) + 1);
    const QRect changed(left, 0, right - left, height());
    if (!shownAtOnce()) {
        update(changed);
    } else if (paint == Paint::WithNext) {
        m_pending |= changed;
        update(changed);
    } else {
        repaint(changed);
    }
    // The pace's end tells the newest text; while no tool listens, nothing waits.
    if (QAccessible::isActive() && !m_spokenPace.isActive())
        tellAssistiveTools();
}

void StatusText::prepareFor(const QStringList &texts)
{
    m_toPrepare = texts;
}

void StatusText::prepareNext()
{
    if (m_toPrepare.isEmpty() || !(m_preparedLook.size == size())) {
        m_preparing.stop();
        m_toPrepare.clear();
        return;
    }
    QVector<quint32> indexes;
    QVector<QPointF> positions;
    qreal advance = 0;
    if (placeGlyphs(m_toPrepare.takeLast(), indexes, positions, advance) && advance <= width())
        m_line.prepare(m_preparedLook, indexes, positions);
}

void StatusText::paintPending()
{
    if (!m_pending.isEmpty())
        repaint(std::exchange(m_pending, QRect()));
}

void StatusText::tellAssistiveTools()
{
    m_spokenText = m_text;
    m_spokenPace.start();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void StatusText::announce(const QString &message)
{
    m_announcement = message;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent said(this, message);
    QAccessible::updateAccessibility(&said);
#endif
}

void StatusText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_rawFont = QRawFont();
        m_glyphs.clear();
        layOut();
        update();
    }
    QWidget::changeEvent(event);
}

void StatusText::resizeEvent(QResizeEvent *)
{
    // The baseline is centred in the height: taken again with the font.
    m_rawFont = QRawFont();
    layOut();
}

void StatusText::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    updateToolTip();
}

void StatusText::layOut()
{
    m_placed = placeGlyphs(m_text, m_indexes, m_positions, m_advance);
    const bool wasCut = m_cut;
    // A placed text knows its width; one laid out as a label is measured.
    const qreal needed = m_placed ? m_advance : QFontMetricsF(font()).horizontalAdvance(m_text);
    m_cut = needed > width();
    if (m_cut) {
        m_placed = false;
        m_shown = fontMetrics().elidedText(m_text, Qt::ElideRight, width());
    } else {
        m_shown = m_text;
    }
    if (m_cut || wasCut)
        updateToolTip();
}

void StatusText::updateToolTip()
{
    QString tip = m_cut ? m_text : QString();
    if (!tip.isEmpty() && !m_note.isEmpty())
        tip += u'\n';
    tip += m_note;
    if (tip != toolTip())
        setToolTip(tip);
}

bool StatusText::placeGlyphs(const QString &text, QVector<quint32> &indexes,
                             QVector<QPointF> &positions, qreal &advance)
{
    indexes.clear();
    positions.clear();
    advance = 0;
    if (text.isEmpty())
        return true;
    if (!m_rawFont.isValid()) {
        m_rawFont = QRawFont::fromFont(font());
        const QFontMetricsF metrics(font());
        // Where a label's line sits: the line's height centred, the glyphs on its baseline.
        m_baseline = (height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
        m_overhang = std::max<qreal>(2, -metrics.minRightBearing());
        m_reach = std::max(m_overhang, -metrics.minLeftBearing());
    }
    for (const QChar c : text) {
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
        indexes.append(found->index);
        positions.append(QPointF(advance, 0));
        advance += found->advance;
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

std::pair<qsizetype, qsizetype> StatusText::glyphsWithin(const QRect &part) const
{
    qsizetype first = m_indexes.size(), end = 0;
    for (qsizetype i = 0; i < m_indexes.size(); ++i) {
        const qreal from = m_positions.at(i).x() - m_reach;
        const qreal to =
            (i + 1 < m_positions.size() ? m_positions.at(i + 1).x() : m_advance) + m_reach;
        if (to > part.left() && from < part.right() + 1) {
            first = std::min(first, i);
            end = i + 1;
        }
    }
    return {first, std::max<qsizetype>(0, end - first)};
}

void StatusText::paintEvent(QPaintEvent *event)
{
    m_pending = QRect();
    QPainter painter(this);
    if (m_placed) {
        const std::optional<LinePicture::Look> look = keptLook(painter);
        if (look && !m_toPrepare.isEmpty()) {
            m_preparedLook = *look;
            m_preparing.start();
        }
        if (const QImage *line = look ? m_line.show(*look, m_indexes, m_positions) : nullptr) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(event->rect(), *line, event->rect());
            return;
        }
    }
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    if (m_text.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    if (!m_placed) {
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_shown);
        return;
    }
    // A sample changes a few glyphs: only they and their neighbours are drawn again.
    const auto [first, count] = glyphsWithin(event->rect());
    if (count == 0)
        return;
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setRawData(m_indexes.constData() + first, m_positions.constData() + first, int(count));
    painter.drawGlyphRun(QPointF(0, m_baseline), run);
}

std::optional<LinePicture::Look> StatusText::keptLook(const QPainter &painter) const
{
    // A plain picture of 32-bit pixels, one a device pixel, moved by whole pixels alone.
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device =
        engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1)
        return std::nullopt;
    const QImage::Format format = static_cast<const QImage *>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform moved = painter.deviceTransform();
    if (moved.type() > QTransform::TxTranslate || moved.dx() != std::floor(moved.dx()) ||
        moved.dy() != std::floor(moved.dy()))
        return std::nullopt;
    const QBrush &ground = palette().brush(backgroundRole());
    if (ground.style() != Qt::SolidPattern || ground.color().alpha() != 255)
        return std::nullopt;
    return LinePicture::Look{
        m_rawFont, m_baseline, size(), ground.color(), palette().color(QPalette::WindowText),
        format};
}

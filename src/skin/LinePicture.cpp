#include "LinePicture.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Positions within a pixel that the raster engine tells apart: its fixed point's 1/64.
constexpr int Fractions = 64;
// Past this many glyph pictures (a font with many fractional advances), they are made anew.
constexpr std::size_t MaxCells = 2048;

// Glyphs at x positions on the look's baseline, drawn in one run as the line draws them.
QImage blended(const LinePicture::Look &look, QSize size, const QVector<quint32> &glyphs,
               const QVector<QPointF> &positions, const QColor &background, const QColor &text)
{
    QImage image(size, look.format);
    QPainter painter(&image);
    painter.fillRect(image.rect(), background);
    painter.setPen(text);
    QGlyphRun run;
    run.setRawFont(look.font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, look.baseline), run);
    return image;
}

// The smallest rectangle holding every pixel of image that differs from its top-left one.
QRect changedFromCorner(const QImage &image)
{
    const int width = image.width(), height = image.height();
    const uchar *const bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const quint32 ground = *reinterpret_cast<const quint32 *>(bits);
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(bits + y * stride);
        for (int x = 0; x < width; ++x) {
            if (row[x] == ground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool LinePicture::Look::operator==(const Look &other) const
{
    return font == other.font && baseline == other.baseline && size == other.size &&
           background == other.background && text == other.text && format == other.format;
}

LinePicture::Cell LinePicture::render(quint32 glyph, int fraction) const
{
    // Room on either side for antialiasing and the engine's margin round a glyph's outline.
    const QRectF bounds = m_look.font.boundingRect(glyph);
    const int pad = std::max(4, 4 - int(std::floor(bounds.left())));
    const QSize size(pad + std::max(0, int(std::ceil(bounds.right()))) + 6, m_look.size.height());
    const QVector<QPointF> at{QPointF(pad + qreal(fraction) / Fractions, 0)};
    const QImage painted = blended(m_look, size, {glyph}, at, m_look.background, m_look.text);
    // White on black, so that the faintest cover shows whatever the colours are.
    const QImage probe = blended(m_look, size, {glyph}, at, Qt::black, Qt::white);
    const QRect where = changedFromCorner(painted) | changedFromCorner(probe);
    Cell cell;
    if (where.isEmpty())
        return cell;
    cell.pixels = painted.copy(where);
    cell.left = where.left() - pad;
    cell.top = where.top();
    // A glyph reaching the room's edge may have lost pixels to it.
    cell.clipped = where.left() == 0 || where.right() == size.width() - 1;
    return cell;
}

const LinePicture::Cell &LinePicture::cellFor(quint32 glyph, int fraction)
{
    const quint64 key = quint64(glyph) * Fractions + quint64(fraction);
    auto found = m_cells.find(key);
    if (found == m_cells.end())
        found = m_cells.emplace(key, render(glyph, fraction)).first;
    return found->second;
}

const LinePicture::Cell &LinePicture::pairCellFor(const Placed &before, const Placed &glyph)
{
    const PairKey key{before.key, glyph.key, glyph.column - before.column};
    auto found = m_pairs.find(key);
    if (found != m_pairs.end())
        return found->second;
    // Both as the line has them, moved to whole columns from the first one's.
    const Cell &alone = *glyph.cell;
    const int pad = 4 - std::min(0, before.cell->left);
    const int shift = pad - before.column;
    const QVector<QPointF> at{QPointF(before.x - before.column + pad, 0),
                              QPointF(glyph.x - before.column + pad, 0)};
    const QSize size(shift + glyph.column + alone.right() + 1, m_look.size.height());
    const QImage painted =
        blended(m_look, size, {before.glyph, glyph.glyph}, at, m_look.background, m_look.text);
    Cell cell = alone;
    cell.pixels = painted.copy(shift + glyph.column + alone.left, alone.top, alone.pixels.width(),
                               alone.pixels.height());
    return m_pairs.emplace(key, std::move(cell)).first->second;
}

bool LinePicture::place(const QVector<quint32> &glyphs, const QVector<QPointF> &positions,
                        QVector<Placed> &placed)
{
    placed.resize(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // As the engine takes a position: in 1/64 of a pixel, the pixel column its floor.
        const int fixed = qRound(positions.at(i).x() * Fractions);
        Placed &p = placed[i];
        p.glyph = glyphs.at(i);
        p.x = positions.at(i).x();
        p.key = quint64(p.glyph) * Fractions + quint64(fixed & (Fractions - 1));
        p.column = fixed >> 6;
        p.cell = i < m_placed.size() && m_placed.at(i).key == p.key
                     ? m_placed.at(i).cell
                     : &cellFor(p.glyph, fixed & (Fractions - 1));
        if (p.cell->clipped)
            return false;
    }
    return true;
}

void LinePicture::mend(int from, int to, qsizetype first)
{
    from = std::max(from, 0);
    to = std::min(to, m_image.width() - 1);
    if (from > to)
        return;
    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<quint32 *>(bits + y * stride); };
    for (int y = 0, height = m_image.height(); y < height; ++y)
        std::fill(row(y) + from, row(y) + to + 1, m_ground);
    // The glyph before and how far those before it reach.
    const Placed *before = nullptr;
    int lastRight = INT_MIN, reachBefore = INT_MIN;
    for (qsizetype i = first; i < m_placed.size(); ++i) {
        const Placed &p = m_placed.at(i);
        if (p.cell->isEmpty())
            continue;
        const int left = p.column + p.cell->left;
        const Cell *cell = p.cell;
        // A glyph over the one before is taken blended over it, where no other reaches.
        if (left <= lastRight)
            cell = left > reachBefore && left >= before->column + before->cell->left
                       ? &pairCellFor(*before, p)
                       : nullptr;
        reachBefore = lastRight;
        lastRight = std::max(lastRight, p.column + p.cell->right());
        before = &p;
        if (!cell) {
            paintOver(p);
            continue;
        }
        const int start = std::max(from, left), end = std::min(to, p.column + p.cell->right());
        if (start > end)
            continue;
        const uchar *const pixels = cell->pixels.constBits();
        const qsizetype pixelsStride = cell->pixels.bytesPerLine();
        for (int y = 0, height = cell->pixels.height(); y < height; ++y) {
            const auto *src = reinterpret_cast<const quint32 *>(pixels + y * pixelsStride);
            std::copy(src + (start - left), src + (end - left) + 1, row(cell->top + y) + start);
        }
    }
}

void LinePicture::paintOver(const Placed &glyph)
{
    QPainter painter(&m_image);
    painter.setPen(m_look.text);
    QGlyphRun run;
    run.setRawFont(m_look.font);
    run.setGlyphIndexes({glyph.glyph});
    run.setPositions({QPointF(glyph.x, 0)});
    painter.drawGlyphRun(QPointF(0, m_look.baseline), run);
}

void LinePicture::adopt(const Look &look)
{
    if (look == m_look && m_cells.size() + m_pairs.size() <= MaxCells)
        return;
    m_look = look;
    m_cells.clear();
    m_pairs.clear();
    m_placed.clear();
    m_valid = false;
    m_image = QImage(look.size, look.format);
    // The background as the painter fills it.
    QImage ground(1, 1, look.format);
    QPainter(&ground).fillRect(ground.rect(), look.background);
    m_ground = *reinterpret_cast<const quint32 *>(ground.constScanLine(0));
}

void LinePicture::prepare(const Look &look, const QVector<quint32> &glyphs,
                          const QVector<QPointF> &positions)
{
    adopt(look);
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        cellFor(glyphs.at(i), qRound(positions.at(i).x() * Fractions) & (Fractions - 1));
}

const QImage *LinePicture::show(const Look &look, const QVector<quint32> &glyphs,
                                const QVector<QPointF> &positions)
{
    adopt(look);
    if (m_image.isNull() || !place(glyphs, positions, m_next)) {
        m_placed.clear();
        m_valid = false;
        return nullptr;
    }
    std::swap(m_placed, m_next);
    if (!std::exchange(m_valid, true)) {
        mend(0, m_image.width() - 1, 0);
        return &m_image;
    }
    // From the first glyph that changed: where the old glyphs were and the new ones are,
    // and from further back while a glyph before reaches into that.
    qsizetype first =
        std::mismatch(m_next.cbegin(), m_next.cend(), m_placed.cbegin(), m_placed.cend()).second -
        m_placed.cbegin();
    // And up to the last that changed: a coordinate's next digits keep their glyphs in place.
    qsizetype same = 0;
    const qsizetype changedEnd = std::min(m_next.size(), m_placed.size()) - first;
    while (same < changedEnd &&
           m_next.at(m_next.size() - 1 - same) == m_placed.at(m_placed.size() - 1 - same))
        ++same;
    int from = INT_MAX, to = INT_MIN;
    const auto widen = [&](const QVector<Placed> &line) {
        for (qsizetype i = first; i < line.size() - same; ++i) {
            const Placed &p = line.at(i);
            if (p.cell->isEmpty())
                continue;
            from = std::min(from, p.column + p.cell->left);
            to = std::max(to, p.column + p.cell->right());
        }
    };
    widen(m_next);
    widen(m_placed);
    for (; first > 0; --first) {
        const Placed &before = m_placed.at(first - 1);
        if (!before.cell->isEmpty() && before.column + before.cell->right() >= from)
            from = std::min(from, before.column + before.cell->left);
        else if (!before.cell->isEmpty())
            break;
    }
    mend(from, to, first);
    return &m_image;
}

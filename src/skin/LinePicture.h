#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QVector>

#include <map>
#include <tuple>
#include <unordered_map>

// The picture of one line of placed glyphs on a plain background, kept from paint to paint
// and mended only from the first glyph that changed. The raster engine blends each glyph on
// its own, so a glyph's pixels are the same wherever it stands at the same position within a
// pixel: they are blended once, with the painter itself, and copied in after that. A glyph
// that touches pixels of the one before is kept blended over that one, as a pair.
class LinePicture
{
public:
    // All that a glyph's pixels depend on besides the glyph and its position.
    struct Look
    {
        QRawFont font;
        qreal baseline = 0;
        QSize size;
        QColor background;
        QColor text;
        QImage::Format format = QImage::Format_Invalid;
        bool operator==(const Look &other) const;
    };

    // The line with these glyphs at these positions (x only, on the look's baseline): null
    // where a glyph is too wide to be kept. Whatever is kept of another look is dropped first.
    const QImage *show(const Look &look, const QVector<quint32> &glyphs,
                       const QVector<QPointF> &positions);
    // Makes the glyphs' pictures at these positions ahead of a show() that needs them: the
    // blending that would otherwise fall on a sample.
    void prepare(const Look &look, const QVector<quint32> &glyphs,
                 const QVector<QPointF> &positions);

private:
    // A glyph's pixels where it paints, blended on the background, and where that is from
    // the pixel column its position falls in.
    struct Cell
    {
        QImage pixels;
        int left = 0;
        int top = 0;
        // Reached the edge of the room it was blended in: it may miss pixels.
        bool clipped = false;
        bool isEmpty() const { return pixels.isNull(); }
        int right() const { return left + pixels.width() - 1; }
    };
    struct Placed
    {
        quint64 key = 0;
        quint32 glyph = 0;
        qreal x = 0;
        int column = 0;
        const Cell *cell = nullptr;
        bool operator==(const Placed &other) const
        {
            return key == other.key && column == other.column;
        }
    };
    using PairKey = std::tuple<quint64, quint64, int>;
    const Cell &cellFor(quint32 glyph, int fraction);
    // Glyph's pixels blended over those of the glyph before it.
    const Cell &pairCellFor(const Placed &before, const Placed &glyph);
    // Where a third glyph reaches too: blended in place by the painter.
    void paintOver(const Placed &glyph);
    Cell render(quint32 glyph, int fraction) const;
    // Drops what is kept when the look is another one, or when too much is.
    void adopt(const Look &look);
    // The glyphs placed, or nothing where one's picture may miss pixels.
    bool place(const QVector<quint32> &glyphs, const QVector<QPointF> &positions,
               QVector<Placed> &placed);
    // Fills columns from to to (inclusive) and copies in the glyphs from first on.
    void mend(int from, int to, qsizetype first);

    Look m_look;
    // Node-based: a Placed keeps a pointer to its cell while others are added.
    std::unordered_map<quint64, Cell> m_cells;
    std::map<PairKey, Cell> m_pairs;
    QImage m_image;
    quint32 m_ground = 0;
    // What m_image shows; empty with m_valid false when it shows nothing usable.
    QVector<Placed> m_placed;
    QVector<Placed> m_next;
    bool m_valid = false;
};

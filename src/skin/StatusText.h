#pragma once

#include "LinePicture.h"

#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <optional>
#include <utility>

// One line of text on the window's own background, left-aligned and vertically centred as a
// label draws it, for a text that changes with every sample (the coordinates, the value).
// A label lays the text out anew for each paint and repaints its whole width; this draws
// digits, spaces and punctuation from glyphs kept per character, repaints only where the
// old and the new text are, and lays out any other text as a label does. On a raster picture
// the placed text's pixels are kept (LinePicture) and copied in rather than blended again. A text
// wider than the widget is cut at the end with "…", and the tool tip holds it whole.
class QPainter;

class StatusText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit StatusText(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Where it is shown at once (off Wayland), Now paints the change before returning; WithNext
    // leaves it to the window's next paint or to paintPending(), so that texts that change
    // together are painted and shown in one go.
    enum class Paint
    {
        Now,
        WithNext
    };
    void setText(const QString &text, Paint paint = Paint::Now);
    // Paints what a setText(…, WithNext) changed, unless a paint since took it along.
    void paintPending();
    // Texts of the kind it will show: the pictures of their glyphs are made once it has
    // painted, a text at a time while the program is idle, rather than on a sample.
    void prepareFor(const QStringList &texts);
    // Whether the text is cut to fit.
    bool isCut() const { return m_cut; }
    // A line for the tool tip, below the whole text where that is cut.
    void setNote(const QString &note);

    // The longest a change waits before assistive tools hear of it; changes in between are
    // told as one, the newest.
    static constexpr int SpokenPace = 300;
    // A message for assistive tools about what the text shows (a capture): said at once, and
    // kept as the text's description.
    void announce(const QString &message);
    QString announcement() const { return m_announcement; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Glyph
    {
        quint32 index = 0;
        qreal advance = 0;
    };
    static bool shownAtOnce();
    // Places the text's glyphs, or cuts a text too wide; then the tool tip.
    void layOut();
    // Places a text's glyphs; false when a character is not one of the kept kind.
    bool placeGlyphs(const QString &text, QVector<quint32> &indexes, QVector<QPointF> &positions,
                     qreal &advance);
    void prepareNext();
    void updateToolTip();
    // How far from the left the text draws: its advance with a margin for overhanging
    // glyphs, or the whole width when it is laid out as a label does.
    int extent() const;
    // The placed glyphs that may paint into part: the first and how many.
    std::pair<qsizetype, qsizetype> glyphsWithin(const QRect &part) const;
    void tellAssistiveTools();
    // The look of a kept line for what painter paints on, or nothing where its pixels cannot
    // be copied as they are.
    std::optional<LinePicture::Look> keptLook(const QPainter &painter) const;

    QString m_text;
    // What is drawn when the text is laid out as a label does: the text, or its cut form.
    QString m_shown;
    bool m_cut = false;
    QString m_note;
    // Of the font, taken with it: the glyphs' baseline and the margin an extent keeps.
    QRawFont m_rawFont;
    qreal m_baseline = 0;
    qreal m_overhang = 0;
    // How far a glyph may paint beyond its advance, on either side.
    qreal m_reach = 0;
    QHash<char16_t, Glyph> m_glyphs;
    // The text on show, placed: valid when m_placed.
    bool m_placed = false;
    QVector<quint32> m_indexes;
    QVector<QPointF> m_positions;
    qreal m_advance = 0;
    LinePicture m_line;
    // What is left to prepare, and the look it is prepared for: the last painted.
    QStringList m_toPrepare;
    LinePicture::Look m_preparedLook;
    QTimer m_preparing;
    // Changed by setText(…, WithNext) and not painted since.
    QRect m_pending;

    // What assistive tools last heard, and the pause before they hear of the next change.
    QString m_spokenText;
    QTimer m_spokenPace;
    QString m_announcement;
};

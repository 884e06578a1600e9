#pragma once

#include "colour/TemplateFormats.h"
#include "core/Colorref.h"
#include "core/OutputPixels.h"
#include "core/ShortcutText.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FrozenScreenReader;

// What travels beside the pointer over a frozen screen: the magnifier (off, or the radius
// of its square), the value format, the sample (its size, and the value shown for its colour
// where the values are colour-managed) so that the loupe shows what the pick captures, and
// the hot key that captures like a click: the stored shortcut (0: none) and how a pressed key
// is named, as the hot-key field names it.
struct FrozenLook
{
    bool zoomOn = true;
    int zoomRadius = 21;
    int format = 0;
    int sampleSize = 1;
    // The value of a sample's colour at a device point; none: the colour as the picture has it.
    std::function<COLORREF(QPoint, COLORREF)> shownColour;
    TemplateFormats formats; // the user's, after the built-in ones
    TShortCut hotkey = 0;
    KeyboardLookup keyboard;
};

// A frameless full-screen window over one screen that shows that screen's part of a
// frozen picture. Beside the pointer it draws the magnifier with its cross-hair, the
// coordinates and the value text, with the main window's drawing code, read from the
// picture in device pixels. A left click (or a drop) picks the pixel under the pointer;
// Escape or a right click cancels. The keys that aim (the arrows) and take (the hot key,
// Enter, Space) are told onward: the pick's point may lie on another screen's window than
// the one the desktop gives the keys to.
class FrozenOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr QPoint LoupeOffset{24, 24};
    static constexpr int TextHeight = 18;

    // area: the screen's part of the picture, in device pixels.
    FrozenOverlay(FrozenScreenReader &reader, QRect area, const FrozenLook &look,
                  QWidget *parent = nullptr);

    // Where the picture shows this screen resampled: the screen's own size in device pixels.
    // A point then maps to the screen's pixel, and from it to the picture's pixel nearest.
    void setDeviceSize(QSize size) { m_deviceSize = size; }
    bool isResampled() const { return !m_deviceSize.isEmpty() && m_deviceSize != m_area.size(); }

    // Device pixels of the screen a logical one spans.
    qreal scale() const { return pixels().scale; }

    // The picture's device pixel under a point of this window: the one the point lies in.
    QPoint devicePixelAt(QPointF local) const;
    // The picture's pixel step screen pixels from a pixel of its area, kept on the screen.
    QPoint movedBy(QPoint from, QPoint step) const;
    // The pointer over this window moved: tells the reader and redraws the loupe.
    void pointAt(QPointF local);
    // Where the pointer was when the picture was taken, until the window sees it itself:
    // the keys aim from there even when the pointer has not moved since.
    void startAt(QPoint devicePoint);
    // Shows the loupe at a device pixel of this window's area, as a pointer there would.
    void showPoint(QPoint at);
    // The point went to another window: no loupe here.
    void clearPoint();
    // For a second picture of the screen below: the window shows nothing and hides the
    // cursor over it. Only a window made translucent before it was shown lets it through.
    void seeThrough();
    std::optional<QPoint> pointer() const { return m_pointer; }
    QRect area() const { return m_area; }
    // Where the loupe is drawn, in this window's coordinates; empty without a pointer.
    QRect loupeRect() const { return m_loupe; }
    // The loupe's picture and texts as last drawn.
    QImage magnifierImage() const { return m_magnifier; }
    QString coordinateText() const { return m_coordinates; }
    QString valueText() const { return m_value; }

signals:
    void pointerMoved(QPoint at);
    void picked(QPoint at);
    void cancelled();
    // An arrow key: the point is to move by step device pixels.
    void nudged(QPoint step);
    // The hot key, Enter or Space: the point is to be picked.
    void takeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QSize ownSize() const { return isResampled() ? m_deviceSize : m_area.size(); }
    OutputPixels pixels() const;
    // Between the screen's own pixels and the picture's, both as device points of the picture.
    QPoint toPicture(QPoint own) const;
    QPoint toOwn(QPoint picture) const;
    QRect loupeAt(QPointF local) const;
    QPointF localOf(QPoint at) const;
    void showAt(QPoint at, QPointF local);

    FrozenScreenReader &m_reader;
    QRect m_area;
    QSize m_deviceSize;
    FrozenLook m_look;
    std::optional<QPoint> m_pointer;
    bool m_leftDown = false;
    bool m_seeThrough = false;
    bool m_painted = false;
    QRect m_loupe;
    QImage m_magnifier;
    QString m_coordinates, m_value;
};

#pragma once

#include <QWidget>

class CaptionBar;

// A top-level window drawn by us: frameless, with our caption bar on top and the
// client area below it, in the design palette with its menus. Sizes are outer sizes,
// caption included.
class SkinnedWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SkinnedWindow(QWidget *parent = nullptr, Qt::WindowFlags extraFlags = {});

    static constexpr int captionHeight() { return 24; }

    void setCaption(const QString &caption);
    QString caption() const;
    CaptionBar *captionBar() const { return m_captionBar; }
    QWidget *client() const { return m_client; }

    // The client area's size; the window grows by the caption.
    void setClientSize(QSize size);
    // Outer height the window keeps while rolled up, or not.
    bool isRolledUp() const { return m_rolledUp; }
    void setRolledUp(bool rolledUp);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CaptionBar *m_captionBar;
    QWidget *m_client;
    bool m_rolledUp = false;
    int m_unrolledHeight = 0;
};

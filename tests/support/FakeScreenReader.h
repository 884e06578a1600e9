#pragma once

#include "platform/ScreenReader.h"

// A screen made of one picture, for tests: the picture is the virtual desktop (pixel
// (0, 0) at device pixel (0, 0)), the monitors default to the whole picture, and the
// pointer is wherever the test puts it.
class FakeScreenReader : public ScreenReader
{
public:
    explicit FakeScreenReader(const QImage &desktop = {}, const QVector<QRect> &monitors = {});

    void setDesktop(const QImage &desktop);
    void setMonitors(const QVector<QRect> &monitors);
    void setPointer(std::optional<QPoint> at) { m_pointer = at; }
    void setReadable(bool readable) { m_readable = readable; }
    // Makes every read fail the way a refusing server does.
    void setFailing(bool failing) { m_failing = failing; }

    bool canReadScreen() const override { return m_readable; }
    std::optional<QPoint> pointerPosition() override;
    std::optional<QRgb> pixel(QPoint at) override;
    QImage square(QPoint centre, int radius) override;
    QVector<QRect> monitors() override { return m_monitors; }
    void setReadAhead(bool on) override { m_readAhead = on; }

    // What the code under test asked for.
    int pointerReads() const { return m_pointerReads; }
    int pixelReads() const { return m_pixelReads; }
    int squareReads() const { return m_squareReads; }
    bool readAhead() const { return m_readAhead; }

private:
    QRgb at(int x, int y) const;

    QImage m_desktop;
    QVector<QRect> m_monitors;
    std::optional<QPoint> m_pointer;
    bool m_readable = true;
    bool m_failing = false;
    bool m_readAhead = true;
    int m_pointerReads = 0, m_pixelReads = 0, m_squareReads = 0;
};

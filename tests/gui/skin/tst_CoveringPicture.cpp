#include "skin/CoveringPicture.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

QPixmap picture(QSize size, bool translucent)
{
    QImage image(size, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(translucent ? QColor(255, 0, 0, 100) : QColor(0, 0, 255));
    QPainter painter(&image);
    painter.fillRect(1, 2, 3, 4, QColor(0, 200, 0)); // a mark that shows any shift
    return QPixmap::fromImage(image);
}

// What a window shows of a label given the picture: the window's backing store.
template <typename Label> QImage shown(const QPixmap &picture)
{
    QWidget window;
    window.setFixedSize(40, 40);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(60, 60, 68));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto *label = new Label(&window);
    label->setGeometry(5, 7, 20, 20);
    showCoveringPicture(label, picture);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.screen()->grabWindow(window.winId()).toImage();
}

} // namespace

class tst_CoveringPicture : public QObject
{
    Q_OBJECT
private slots:
    // Drawn straight while the picture covers it, as a label otherwise: either way the
    // window shows what a label would.
    void showsWhatALabelShows_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::newRow("covering") << picture({20, 20}, false);
        QTest::newRow("smaller") << picture({10, 12}, false);
        QTest::newRow("translucent") << picture({20, 20}, true);
    }

    void showsWhatALabelShows()
    {
        QFETCH(QPixmap, picture);
        const QImage label = shown<QLabel>(picture);
        QVERIFY(!label.isNull());
        QCOMPARE(shown<PictureLabel>(picture), label);
    }
};

QTEST_MAIN(tst_CoveringPicture)
#include "tst_CoveringPicture.moc"

#include "app/FormWidgets.h"
#include "capture/Mixer.h"
#include "ui_TFormGetcolor.h"

#include <QTest>

class tst_Mixer : public QObject
{
    Q_OBJECT

    struct Window
    {
        QWidget widget;
        Ui::TFormGetcolor ui;
        Mixer *mixer;
        Window()
        {
            // Must come before the Mixer is made: the control pointers in ui are not set until
            // setupUi has run.
            ui.setupUi(&widget);
            mixer = new Mixer(FormWidgets::mixer(ui), &widget, &widget);
        }
        QStringList labels() const
        {
            return {ui.lab_r->text(), ui.lab_g->text(), ui.lab_b->text()};
        }
        // Moves one slider at a time, so the swatch passes through mixed colours: from the start,
        // (12, 34, 56) goes by way of (12, 255, 255) and (12, 34, 255).
        void setSliders(int r, int g, int b)
        {
            ui.SB_R->setValue(r);
            ui.SB_G->setValue(g);
            ui.SB_B->setValue(b);
        }
    };

private slots:
    void start_swatchInWindowColourWhileSlidersRead255()
    {
        Window w;
        QCOMPARE(w.ui.Shape->brushColor(), w.ui.Shape->palette().color(QPalette::Base));
        QCOMPARE(w.labels(), (QStringList{"R: 255", "G: 255", "B: 255"}));
        QCOMPARE(w.ui.SB_G->value(), 255);
        // isHidden is asked because the window is never shown here; isVisible would be false for
        // every child.
        QVERIFY(w.ui.bevel->isHidden());
    }

    void greenToZero_givesMagenta()
    {
        Window w;
        w.ui.SB_G->setValue(0);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(255, 0, 255));
        QCOMPARE(w.labels(), (QStringList{"R: 255", "G: 0", "B: 255"}));
    }

    // Arrow buttons, page clicks and thumb drags all move by the slider's own actions.
    void userActions_moveByOneAndSwatchFollows()
    {
        Window w;
        w.ui.SB_B->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(255, 255, 254));
        w.ui.SB_G->setValue(0);
        // From 0 this lands on 1, so a page step is as small as a single step.
        w.ui.SB_G->triggerAction(QAbstractSlider::SliderPageStepAdd);
        w.ui.SB_R->setSliderPosition(7);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(7, 1, 254));
        QCOMPARE(w.labels(), (QStringList{"R: 7", "G: 1", "B: 254"}));
    }

    void captureWhileCollapsed_showsCapturedColour()
    {
        Window w;
        w.setSliders(12, 34, 56);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(12, 34, 56));
        QCOMPARE(w.labels(), (QStringList{"R: 12", "G: 34", "B: 56"}));
    }

    // The mixer must not repaint for a capture of the colour it already shows, so a
    // sentinel put into the swatch survives setting every slider to its own position.
    void samePosition_firesNothing()
    {
        Window w;
        w.setSliders(12, 34, 56);
        w.ui.Shape->setBrushColor(Qt::darkCyan);
        w.ui.lab_g->setText(QStringLiteral("sentinel"));
        // A slider emits valueChanged only when its value differs, so these three calls leave both
        // sentinels alone.
        w.setSliders(12, 34, 56);
        QCOMPARE(w.ui.Shape->brushColor(), QColor(Qt::darkCyan));
        QCOMPARE(w.ui.lab_g->text(), QStringLiteral("sentinel"));
    }

    // Heights 230 to 255 count as collapsed and expand to 339; any other height goes to 246. The
    // rows sit on both edges and one pixel outside them.
    void button2_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("bevelShown");
        QTest::newRow("collapsed expands") << 246 << false << 339 << true;
        QTest::newRow("expanded collapses") << 339 << false << 246 << false;
        QTest::newRow("band low edge expands") << 230 << false << 339 << true;
        QTest::newRow("band high edge expands") << 255 << false << 339 << true;
        QTest::newRow("below band collapses") << 229 << false << 246 << false;
        QTest::newRow("above band collapses") << 256 << false << 246 << false;
        QTest::newRow("fixed-size window expands") << 246 << true << 339 << true;
        QTest::newRow("fixed-size window collapses") << 339 << true << 246 << false;
    }

    void button2()
    {
        QFETCH(int, before);
        QFETCH(bool, fixedSize);
        QFETCH(int, after);
        QFETCH(bool, bevelShown);

        Window w;
        w.widget.setWindowFlag(Qt::FramelessWindowHint); // our caption bar, no frame
        if (fixedSize)
            w.widget.setFixedSize(386, before);
        else
            w.widget.resize(386, before);
        w.ui.bevel->setVisible(!bevelShown);
        w.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));

        QTest::mouseClick(w.ui.Button2, Qt::LeftButton);
        QCOMPARE(w.widget.frameGeometry().height(), after);
        QCOMPARE(w.widget.width(), 386);
        QCOMPARE(w.ui.bevel->isVisible(), bevelShown);
        // What the height hides takes no keys: the sliders show with the bevel line.
        for (QWidget *part : {(QWidget *)w.ui.SB_R, (QWidget *)w.ui.SB_B, (QWidget *)w.ui.Shape})
            QCOMPARE(part->isVisible(), bevelShown);
    }
};

QTEST_MAIN(tst_Mixer)
#include "tst_Mixer.moc"

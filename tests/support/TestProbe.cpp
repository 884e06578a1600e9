#include "TestProbe.h"

#include "app/TFormGetcolor.h"
#include "capture/FrozenPick.h"
#include "capture/HotKeyEdit.h"
#include "capture/Swatches.h"
#include "online/NoticeHandlers.h"
#include "sampling/FrozenPicker.h"
#include "sampling/LiveFollowing.h"
#include "skin/StatusPanels.h"
#include "ui_TFormGetcolor.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int BeatMs = 10;
// Bounds the list, and with it the snapshot, when the loop is often late; the oldest gap goes
// first.
constexpr int StallsKept = 256;

QJsonValue pictureColour(const QLabel *label)
{
    const QPixmap picture = label->pixmap();
    if (picture.isNull())
        return QJsonValue::Null;
    // The top left pixel stands for the whole picture; alpha is dropped, giving #rrggbb.
    return QColor(picture.toImage().pixel(0, 0)).name(QColor::HexRgb);
}

QJsonArray menuTitles(const Ui::TFormGetcolor &ui)
{
    QJsonArray titles;
    for (const QAction *menu : ui.bsSkinMainMenuBar1->actions())
        titles.append(menu->text());
    return titles;
}

QJsonArray rectArray(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

void TestProbe::attachIfRequested(TFormGetcolor &window)
{
    const QString path = qEnvironmentVariable("COLVANE_TEST_PROBE");
    if (!path.isEmpty())
        new TestProbe(window, path);
}

TestProbe::TestProbe(TFormGetcolor &window, QString path)
    : QObject(&window), m_window(window), m_path(std::move(path))
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TestProbe::write);
    timer->start(50);

    auto *beat = new QTimer(this);
    // Asks for millisecond accuracy, so the lateness measured comes from the loop rather than from
    // the timer's tolerance.
    beat->setTimerType(Qt::PreciseTimer);
    connect(beat, &QTimer::timeout, this, &TestProbe::measureLoop);
    beat->start(BeatMs);
    // measureLoop() restarts this clock, so it has to be running before the first beat.
    m_sinceBeat.start();
}

void TestProbe::measureLoop()
{
    // A beat 18 ms after the last gives a gap of 8 and is kept; one after 15 ms gives 5 and is
    // not.
    const qint64 gap = m_sinceBeat.restart() - BeatMs;
    if (gap <= StallReportMs)
        return;
    if (m_stalls.size() == StallsKept)
        m_stalls.removeFirst();
    m_stalls.append(QJsonArray{QDateTime::currentMSecsSinceEpoch(), gap});
}

void TestProbe::write()
{
    const Ui::TFormGetcolor &ui = m_window.form();
    const PickerState &state = m_window.state();
    QJsonArray rows, swatches;
    for (int row = 0; row < state.List.count(); ++row)
        rows.append(QJsonObject{{QStringLiteral("text"), state.List.rowText(row)},
                                {QStringLiteral("colour"), qint64(state.List.colorOfRow(row))}});
    for (int slot = 1; slot <= 9; ++slot)
        swatches.append(m_window.swatches().slotImage(slot)
                            ? pictureColour(m_window.swatches().slotImage(slot))
                            : QJsonValue::Null);
    // The hot-key dialog's field, which shows the combination as it will be stored.
    const auto *hotKeyField = m_window.findChild<HotKeyEdit *>(QStringLiteral("HotKey1"));
    QJsonObject snapshot{
        {QStringLiteral("caption"), m_window.caption()},
        {QStringLiteral("frame"), rectArray(m_window.frameGeometry())},
        {QStringLiteral("lab_xy"), ui.lab_xy->text()},
        {QStringLiteral("lab_rgb"), ui.lab_rgb->text()},
        {QStringLiteral("edt_rgb"), ui.edt_rgb->text()},
        {QStringLiteral("combox_rgb"), ui.combox_rgb->currentIndex()},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("swatches"), swatches},
        {QStringLiteral("magnifier"), !ui.img_zoom->pixmap().isNull()},
        {QStringLiteral("CurrentSlot"), m_window.swatches().currentSlot()},
        {QStringLiteral("SelectedIndex"), state.SelectedIndex},
        {QStringLiteral("Minfo"), ui.Minfo->text()},
        {QStringLiteral("MSethotkey"), ui.MSethotkey->text()},
        {QStringLiteral("Montop"), ui.Montop->isChecked()},
        {QStringLiteral("Mhotkey"), ui.Mhotkey->isChecked()},
        {QStringLiteral("mixer"), QJsonArray{ui.SB_R->value(), ui.SB_G->value(), ui.SB_B->value()}},
        {QStringLiteral("Shape"), ui.Shape->brushColor().name()},
        {QStringLiteral("bevel"), ui.bevel->isVisible()},
        {QStringLiteral("notice"), ui.StatusBar->panelText(2)},
        {QStringLiteral("NoticeLink"), m_window.notices().noticeLink()},
        {QStringLiteral("HotKey1"), hotKeyField ? hotKeyField->text() : QString()},
        {QStringLiteral("hint"), m_window.hintText()},
        {QStringLiteral("menus"), menuTitles(ui)},
        {QStringLiteral("stalls"), m_stalls},
    };
    // The buttons of an open file dialog: Qt's own texts, in its catalogue's language.
    QJsonArray dialogButtons;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<const QFileDialog *>(top)) {
            for (const QPushButton *button : top->findChildren<QPushButton *>())
                dialogButtons.append(button->text().remove(u'&'));
        }
    }
    snapshot.insert(QStringLiteral("dialogButtons"), dialogButtons);
    const LiveFollowing *live = m_window.liveFollowing();
    snapshot.insert(QStringLiteral("live"), live && live->isFollowing());
    const FrozenPick *pick = m_window.frozenPick();
    snapshot.insert(QStringLiteral("frozen"), pick && pick->picker().isShown());
    if (const auto *item = m_window.findChild<QAction *>(QStringLiteral("MLiveFollow")))
        snapshot.insert(QStringLiteral("MLiveFollow"),
                        QJsonObject{{QStringLiteral("enabled"), item->isEnabled()},
                                    {QStringLiteral("checked"), item->isChecked()},
                                    {QStringLiteral("toolTip"), item->toolTip()}});
    const QByteArray json = QJsonDocument(snapshot).toJson(QJsonDocument::Compact);
    if (json == m_last)
        return;
    // Written aside and renamed so a reader never sees half a snapshot; not synced to disk,
    // which could stall the very loop being measured.
    const QString aside = m_path + QStringLiteral(".new");
    QFile file(aside);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size())
        return;
    file.close();
    if (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(m_path).constData()) ==
        0)
        m_last = json;
}

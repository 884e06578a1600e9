// Each window in the language the environment names (the test runs once in Chinese and once
// in English): every text has the room the designed geometry gives it, and a message made
// of parts is one language from start to end.
#include "FakeDesktopBackend.h"
#include "FakeLiveScreen.h"
#include "RecordingLinkOpener.h"
#include "app/TFormGetcolor.h"
#include "app/Translation.h"
#include "capture/TFormHotkey.h"
#include "palettes/TFormColor.h"
#include "sampling/LiveFollowing.h"
#include "skin/StatusPanels.h"
#include "ui_TFormGetcolor.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// The texts of a window that do not fit; each entry names the widget.
QStringList clipped(QWidget &window)
{
    QStringList faults;
    for (auto *menuBar : window.findChildren<QMenuBar *>()) {
        for (QAction *menu : menuBar->actions()) {
            const QRect at = menuBar->actionGeometry(menu);
            if (at.isEmpty() || !menuBar->rect().contains(at))
                faults << QStringLiteral("menu bar: ") + menu->text();
        }
    }
    for (auto *button : window.findChildren<QAbstractButton *>()) {
        const int room = button->width() - 6;
        if (button->isVisible() && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) > room)
            faults << button->objectName() + QStringLiteral(": ") + button->text();
    }
    for (auto *label : window.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->objectName() == u"HintLine") // elided on purpose; the tool tip is whole
            continue;
        for (const QString &line : label->text().split(u'\n')) {
            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                faults << label->objectName() + QStringLiteral(": ") + line;
        }
    }
    for (auto *combo : window.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field.width())
                faults << combo->objectName() + QStringLiteral(": ") + combo->itemText(i);
        }
    }
    for (auto *panels : window.findChildren<StatusPanels *>()) {
        for (int i = 0; i < panels->panelCount(); ++i) {
            const int room = panels->panelWidth(i) - 4;
            if (room > 0 && panels->fontMetrics().horizontalAdvance(panels->panelText(i)) > room)
                faults << QStringLiteral("status panel: ") + panels->panelText(i);
        }
    }
    return faults;
}

bool chinese()
{
    return systemUiLanguage() == UiLanguage::Chinese;
}

// One language: English has no Chinese character; Chinese has no English phrase (names of
// programs and commands may stand in it).
bool oneLanguage(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    static const QRegularExpression sentence(
        QStringLiteral("\\b[a-z]{3,} [a-z]{3,} [a-z]{3,}\\b"));
    return chinese() ? !sentence.match(text).hasMatch() : !han.match(text).hasMatch();
}

} // namespace

class tst_Translation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindow_everyTextFits();
    void paletteWindow_everyTextFits();
    void hotkeyDialog_everyTextFits();
    void composedMessages_areOneLanguage();

private:
    QTemporaryDir m_dir;
    RecordingLinkOpener m_links;
};

void tst_Translation::initTestCase()
{
    installTranslators(*qApp, systemUiLanguage());
    qInfo("language: %s", chinese() ? "Chinese" : "English");
}

void tst_Translation::mainWindow_everyTextFits()
{
    DesktopCapabilities wayland;
    wayland.pickNeedsFrozenScreen = true; // the menu holds the Wayland items too
    wayland.canPlaceWindow = false;
    FakeDesktopBackend desktop(wayland);
    DesktopServices services{desktop, m_links};
    services.companionDir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/kvline-fixtures/offline");
    services.settingsPath = m_dir.filePath(QStringLiteral("Colvane.ini"));
    services.noticeBaseAddress = QStringLiteral("http://127.0.0.1:9");
    TFormGetcolor window(services);
    QCOMPARE(window.FormCreate(), TFormGetcolor::StartResult::Running);
    window.form().Button2->click(); // the mixer's labels too
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(TFormGetcolor::Width, window.height()));
    const QStringList faults = clipped(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY2(oneLanguage(window.form().MSethotkey->text()), qPrintable(window.form().MSethotkey->text()));
    window.close();
}

void tst_Translation::paletteWindow_everyTextFits()
{
    QWidget owner;
    TFormColor palettes(&owner);
    palettes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palettes));
    const QStringList faults = clipped(palettes);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_Translation::hotkeyDialog_everyTextFits()
{
    TFormHotkey dialog;
    dialog.setDesktopOwnsBinding(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList faults = clipped(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    dialog.reject();
}

// A stop of live following names its reason, which the desktop's service gives in the
// program's language too.
void tst_Translation::composedMessages_areOneLanguage()
{
    FakeLiveScreen live;
    QAction item;
    LiveFollowing following(LiveFollowing::Widgets{&item}, live);
    QSignalSpy messages(&following, &LiveFollowing::message);
    live.answerAvailability(false, QCoreApplication::translate(
                                       "PortalScreenCast", "this desktop's screen sharing does "
                                                           "not tell where the pointer is"));
    QVERIFY2(oneLanguage(item.toolTip()), qPrintable(item.toolTip()));
    const QString hint = TFormGetcolor::waylandHintLine();
    QVERIFY2(oneLanguage(hint.section(u'：', 1)), qPrintable(hint));
    QVERIFY2(oneLanguage(TFormGetcolor::waylandHintDetails()),
             qPrintable(TFormGetcolor::waylandHintDetails()));
}

QTEST_MAIN(tst_Translation)
#include "tst_Translation.moc"

// Live following and the hot key on headless GNOME 43 and 48 (support/with-gnome.sh, which
// this test starts around itself): the desktop's dialogs answered by clicks on their
// suggested button, wherever this GNOME puts it; the window following the pointer that the
// desktop's remote-desktop input moves, then a silent start with the restore token; on
// GNOME 48 the hot key approved once through the GlobalShortcuts portal.
#include "Desktop.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace desktop;

namespace {

const QColor Orange(0xff, 0x80, 0x00);
// A dialog's suggested button (Share, Add, Allow) in GNOME's accent blue; GNOME 43's Share is
// pale until a monitor is chosen, where GNOME 48 has chosen the only one already.
const QColor Accent(0x35, 0x84, 0xe4);
const QColor PaleAccent(0x90, 0xb7, 0xe7);
// How far below the header bar's Share button the monitor is offered: GNOME 43 lists it in a
// row, GNOME 48 shows it as a tile.
constexpr int MonitorBelowShare[] = {154, 297};
// Larger than the checked "Remember this selection" box, which wears the same accent.
constexpr int ButtonPixels = 1000;
const QSize ButtonSize(240, 60);
// evdev codes of the stored hot key, Alt+C.
constexpr int LeftAlt = 56;
constexpr int KeyC = 46;

// What the screen showed when a case failed, beside the desktop's logs.
void keepScreenshot(const char *name)
{
    const QString folder = qEnvironmentVariable("COLVANE_DESKTOP_LOG");
    if (!folder.isEmpty())
        screenshot().save(folder + u'/' + QString::fromUtf8(QTest::currentTestFunction()) + u'-' +
                          QString::fromUtf8(name) + u".png");
}

// Whether a shown "R,G,B" is within tolerance of the colour.
bool rgbTextLooksLike(const QString &rgb, QColor colour, int tolerance)
{
    const QStringList parts = rgb.split(u',');
    return parts.size() == 3 &&
           looksLike(qRgb(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()), colour, tolerance);
}

bool isLive(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("live")).toBool();
}

qsizetype rowCount(const QJsonObject &probe)
{
    return probe.value(QStringLiteral("rows")).toArray().size();
}

bool hintSays(const QJsonObject &probe, QStringView words)
{
    return probe.value(QStringLiteral("hint")).toString().contains(words);
}

// The dialog's suggested button once it shows: new accent-blue pixels the largest patch of
// which is the button, or (GNOME 43's share dialog) a pale one.
QPoint suggestedButton(const QImage &before, int timeoutMs, bool *pale = nullptr)
{
    QPoint button;
    waitForScreen(
        [&](const QImage &s) {
            button = largestPatch(s, Accent, before, ButtonPixels, 6, ButtonSize);
            if (pale)
                *pale = button.isNull();
            if (button.isNull() && pale)
                button = largestPatch(s, PaleAccent, before, ButtonPixels, 6, ButtonSize);
            return !button.isNull();
        },
        timeoutMs);
    return button;
}

// The dialog leaves the monitor to the user: the one offered is chosen, and Share, where it
// stands, turns from pale to the accent.
bool chooseMonitor(QPoint share)
{
    for (int below : MonitorBelowShare) {
        if (!click(QPoint(640, share.y() + below)))
            return false;
        if (waitForScreen([&](const QImage &s) { return looksLike(s.pixel(share), Accent); }, 2000))
            return true;
    }
    return false;
}

// GNOME 43's front end offers GlobalShortcuts with no GNOME backend behind it.
bool gnomePortalImplements(const char *interface)
{
    QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                      QStringLiteral("xdg-desktop-portal/portals/gnome.portal")));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(interface);
}

// A corner of the screen away from both windows and GNOME's notifications (top middle); the
// colour it should show is the screenshot's, whatever the wallpaper.
QPoint bareCorner(const ColourWindow &window, QColor *shows)
{
    const QImage screen = screenshot();
    if (screen.isNull())
        return {};
    for (QPoint at : {QPoint(1260, 700), QPoint(20, 700), QPoint(1260, 60), QPoint(20, 60)})
        if (!window.screenRect().contains(at)) {
            *shows = QColor(screen.pixel(at));
            return at;
        }
    return {};
}

} // namespace

class tst_desktop_gnome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // First: GNOME 48 asks to bind the hot key at a program's first start, and its dialog,
    // left open, would stand over the share dialog the tests after it answer.
    void hotkey_approvedOnceThenPicksFromTheFrozenScreen();
    void liveFollow_firstStartAsksThenFollows();
    void liveFollow_restoreTokenStartsSilently();
    void liveFollow_staleTokenAsksAgainAndIsReplaced();

private:
    void answerDialog(const QImage &before);
    void pickWithTheHotkey();

    ColourWindow m_window{Orange, QSize(480, 320)};
    Program m_program;
};

void tst_desktop_gnome::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("COLVANE_TEST_POINTER"));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QTest::qWait(500); // mutter's opening animation
    QVERIFY2(!m_window.locate().isNull(), "the pointer never reached the colour window");
}

// A test that failed half-way leaves no program running into the next.
void tst_desktop_gnome::init()
{
    if (m_program.isRunning())
        QVERIFY(m_program.terminate());
}

// The desktop's dialog: the monitor chosen (GNOME 43 leaves that to the user), then Share;
// following starts.
void tst_desktop_gnome::answerDialog(const QImage &before)
{
    bool pale = false;
    QPoint share = suggestedButton(before, 15000, &pale);
    QVERIFY2(!share.isNull(), "the screen-share dialog did not show");
    QVERIFY(!isLive(m_program.probe()));
    if (pale)
        QVERIFY2(chooseMonitor(share), "choosing the monitor did not enable Share");
    QVERIFY(click(share));
    if (!m_program.waitForProbe(isLive, 10000)) {
        keepScreenshot("not-following");
        QFAIL(m_program.standardError().constData());
    }
}

void tst_desktop_gnome::liveFollow_firstStartAsksThenFollows()
{
    m_program.writeSettings("[Options]\nLiveFollow=1\n");
    const QImage before = screenshot();
    QVERIFY(m_program.start());
    // The item is on once the desktop has said it can share the pointer.
    QVERIFY(m_program.waitForProbe(
        [](const QJsonObject &p) {
            return p.value(QStringLiteral("MLiveFollow")).toObject().value("enabled").toBool();
        },
        10000));

    // The desktop asks once.
    answerDialog(before);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_program.probe()
                .value(QStringLiteral("MLiveFollow"))
                .toObject()
                .value("checked")
                .toBool());

    // Over the colour window, where it is the topmost window, then over the bare desktop.
    const QPoint over = m_window.topmostPoint();
    QVERIFY2(!over.isNull(), "the program's window covers the colour window");
    QJsonObject shown = m_program.follow(over);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(over));
    // GNOME 48's screen share delivers the orange a few steps off, as its compositor shows it.
    const QString rgb = shown.value(QStringLiteral("lab_rgb")).toString();
    QVERIFY2(rgbTextLooksLike(rgb, Orange, 8), qPrintable(rgb));
    QVERIFY(shown.value(QStringLiteral("magnifier")).toBool());

    QColor background;
    const QPoint bare = bareCorner(m_window, &background);
    QVERIFY2(!bare.isNull(), "no corner of the desktop is bare");
    shown = m_program.follow(bare);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(bare));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(background));
    QVERIFY(shown.value(QStringLiteral("magnifier")).toBool());

    QVERIFY(m_program.terminate());
    const QByteArray settings = m_program.readSettings();
    QVERIFY2(settings.contains("LiveFollow=1"), settings.constData());
    QVERIFY2(QRegularExpression(QStringLiteral("ScreenCastToken=\\S+"))
                 .match(QString::fromUtf8(settings))
                 .hasMatch(),
             settings.constData());
}

void tst_desktop_gnome::liveFollow_restoreTokenStartsSilently()
{
    if (!m_program.readSettings().contains("ScreenCastToken="))
        QSKIP("no token from the first start");
    const QImage before = screenshot();
    QVERIFY(m_program.start());
    // No click: the token restores the share without the dialog.
    QVERIFY2(m_program.waitForProbe(isLive, 5000), m_program.standardError().constData());
    QVERIFY2(suggestedButton(before, 0).isNull(), "the dialog asked again");

    QTest::qWait(1000); // mutter's opening animation of the program's window
    QColor background;
    const QPoint bare = bareCorner(m_window, &background);
    QVERIFY2(!bare.isNull(), "no corner of the desktop is bare");
    const QJsonObject shown = m_program.follow(bare);
    QCOMPARE(shown.value(QStringLiteral("lab_xy")).toString(), coordinates(bare));
    QCOMPARE(shown.value(QStringLiteral("lab_rgb")).toString(), rgbText(background));
    QVERIFY(m_program.terminate());
}

// A token the desktop no longer knows: it asks again, and the new token takes its place.
void tst_desktop_gnome::liveFollow_staleTokenAsksAgainAndIsReplaced()
{
    m_program.writeSettings("[Options]\nLiveFollow=1\nScreenCastToken=no-longer-known\n");
    const QImage before = screenshot();
    QVERIFY(m_program.start());
    answerDialog(before);
    if (QTest::currentTestFailed())
        return;
    const QString settings = QString::fromUtf8(m_program.readSettings());
    QVERIFY2(
        QRegularExpression(QStringLiteral("ScreenCastToken=\\S+")).match(settings).hasMatch() &&
            !settings.contains(u"no-longer-known"),
        qPrintable(settings));
    QVERIFY(m_program.terminate());
}

// Alt+C with live following off: the press freezes the screen and the click captures from
// the picture.
void tst_desktop_gnome::pickWithTheHotkey()
{
    const QPoint pressed = m_window.topmostPoint();
    QVERIFY(!pressed.isNull());
    const QPoint clicked = m_window.topmostPoint(pressed);
    QVERIFY(!clicked.isNull());
    QVERIFY(moveTo(pressed));
    const qsizetype rows = rowCount(m_program.probe());
    QVERIFY(keys({LeftAlt, KeyC}));
    QVERIFY2(
        m_program.waitForProbe(
            [](const QJsonObject &p) { return p.value(QStringLiteral("frozen")).toBool(); }, 10000),
        m_program.standardError().constData());
    const QJsonObject shown = m_program.follow(clicked, 10000);
    // GNOME 48 composites the colour window a step or two off its own orange.
    const QString rgb = shown.value(QStringLiteral("lab_rgb")).toString();
    QVERIFY2(rgbTextLooksLike(rgb, Orange, 3), qPrintable(rgb));
    QVERIFY(click(clicked));
    QVERIFY2(m_program.waitForProbe(
                 [rows](const QJsonObject &p) { return rowCount(p) == rows + 1; }, 5000),
             m_program.standardError().constData());
    const QJsonObject row =
        m_program.probe().value(QStringLiteral("rows")).toArray().first().toObject();
    QCOMPARE(row.value(QStringLiteral("text")).toString(), rgb);
}

// GNOME 48 binds a program's shortcut only for a program with an ID (the desktop entry the
// test installs, as the package does) and asks the user once; the desktop keeps the binding
// for the next run.
void tst_desktop_gnome::hotkey_approvedOnceThenPicksFromTheFrozenScreen()
{
    if (!portalHas(QStringLiteral("org.freedesktop.portal.GlobalShortcuts")) ||
        !gnomePortalImplements("org.freedesktop.impl.portal.GlobalShortcuts"))
        QSKIP("this GNOME's portal has no GlobalShortcuts (GNOME 48 has)");
    m_program.writeSettings("[Options]\nLiveFollow=0\n");
    const QImage before = screenshot();
    QVERIFY(m_program.start());
    QVERIFY2(
        m_program.waitForProbe([](const QJsonObject &p) { return hintSays(p, u"approve"); }, 15000),
        m_program.standardError().constData());
    const QPoint add = suggestedButton(before, 10000);
    QVERIFY2(!add.isNull(), "GNOME's Add Keyboard Shortcuts dialog did not show");
    QVERIFY(click(add));
    QTest::qWait(1000); // the dialog closes, the shell grabs the key
    pickWithTheHotkey();
    if (QTest::currentTestFailed())
        return;
    const QByteArray errors = m_program.standardError();
    QVERIFY2(!errors.contains("could not be registered"), errors.constData());
    QVERIFY(m_program.terminate());

    // Bound already: no question, and the key works at once.
    const QImage again = screenshot();
    QVERIFY(m_program.start());
    QTest::qWait(3000);
    QVERIFY2(!hintSays(m_program.probe(), u"approve"), "the desktop asked again");
    QVERIFY2(suggestedButton(again, 0).isNull(), "the desktop asked again");
    pickWithTheHotkey();
    QVERIFY(m_program.terminate());
}

int main(int argc, char *argv[])
{
    enter("gnome", COLVANE_WITH_GNOME, argc, argv);
    QApplication app(argc, argv);
    tst_desktop_gnome test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_gnome.moc"

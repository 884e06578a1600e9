// Each window in the language the environment names (the test runs once in Chinese and once
// in English): every text has the room the designed geometry gives it, and a message made
// of parts is one language from start to end.
#include "FakeDesktopBackend.h"
#include "FakeLiveScreen.h"
#include "RecordingLinkOpener.h"
#include "app/TFormGetcolor.h"
#include "app/Translation.h"
#include "capture/ColorFile.h"
#include "capture/TFormHotkey.h"
#include "core/FileVersion.h"
#include "palettes/TFormColor.h"
#include "sampling/LiveFollowing.h"
#include "skin/StatusPanels.h"
#include "ui_TFormGetcolor.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// Each text of a window that has a room of its own: the width it needs and the room it has,
// by the widget (and item) that shows it.
struct Fit
{
    int needed = 0;
    int room = 0;
    QString text;
};
using Fits = QMap<QString, Fit>;

Fits fitsOf(QWidget &window)
{
    Fits fits;
    for (auto *menuBar : window.findChildren<QMenuBar *>()) {
        const QList<QAction *> menus = menuBar->actions();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            // Past the bar's right edge a title is hidden behind the extension button.
            const QRect at = menuBar->actionGeometry(menus[i]);
            fits.insert(QStringLiteral("menu bar %1").arg(i),
                        {at.isEmpty() ? menuBar->width() + 1 : at.right() + 1, menuBar->width(),
                         menus[i]->text()});
        }
    }
    for (auto *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            fits.insert(button->objectName(),
                        {button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())),
                         button->width() - 6, button->text()});
    }
    for (auto *label : window.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->objectName() == u"HintLine") // elided on purpose; the tool tip is whole
            continue;
        const QStringList lines = label->text().split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            fits.insert(label->objectName() + QStringLiteral(" line %1").arg(i),
                        {label->fontMetrics().horizontalAdvance(lines[i]),
                         label->contentsRect().width(), lines[i]});
    }
    for (auto *combo : window.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            fits.insert(combo->objectName() + QStringLiteral(" item %1").arg(i),
                        {combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width(),
                         combo->itemText(i)});
    }
    for (auto *panels : window.findChildren<StatusPanels *>()) {
        for (int i = 0; i < panels->panelCount(); ++i) {
            // The support address is the build's: only the words around it are ours.
            QString text = panels->panelText(i);
            text.remove(SupportMail());
            if (panels->panelWidth(i) > 0)
                fits.insert(QStringLiteral("status panel %1").arg(i),
                            {panels->fontMetrics().horizontalAdvance(text),
                             panels->panelWidth(i) - 4, text});
        }
    }
    return fits;
}

// The texts that need more room than they have, or than the designed window gives its own
// Chinese there (some of which this machine's CJK font draws wider than the designed one).
QStringList clipped(const Fits &designed, const Fits &shown)
{
    QStringList faults;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const int room = std::max(it->room, designed.value(it.key(), Fit{}).needed);
        if (it->needed > room)
            faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                          .arg(it.key(), it->text)
                          .arg(it->needed)
                          .arg(room);
    }
    return faults;
}

void removeTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool chinese()
{
    return systemUiLanguage() == UiLanguage::Chinese;
}

// Languages written in Han characters, wholly or in part.
bool writtenInHan(UiLanguage language)
{
    return language == UiLanguage::Chinese || language == UiLanguage::TraditionalChinese ||
           language == UiLanguage::Japanese;
}

// Languages in which an English phrase is plainly a text left untranslated.
bool writtenInOtherScript(UiLanguage language)
{
    return writtenInHan(language) || language == UiLanguage::Korean ||
           language == UiLanguage::Russian || language == UiLanguage::Ukrainian;
}

// One language: no Chinese character outside the languages written in them; no English
// phrase where another script is written (names of programs and commands may stand in it).
bool oneLanguage(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    static const QRegularExpression sentence(QStringLiteral("\\b[a-z]{3,} [a-z]{3,} [a-z]{3,}\\b"));
    const UiLanguage language = systemUiLanguage();
    if (!writtenInHan(language) && han.match(text).hasMatch())
        return false;
    return !(writtenInOtherScript(language) && sentence.match(text).hasMatch());
}

// Whether some character of text is drawn by no font of the machine: a box where a glyph
// should be (the glyph index 0 of whatever font the fallback chose).
bool hasMissingGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
            return true;
    }
    return false;
}

// Every text the window's menus, labels and buttons show, with the font it is drawn in.
QList<std::pair<QString, QFont>> shownTexts(QWidget &window)
{
    QList<std::pair<QString, QFont>> texts;
    for (auto *menu : window.findChildren<QMenu *>()) {
        texts.append({menu->title(), menu->font()});
        for (const QAction *item : menu->actions())
            texts.append({item->text(), menu->font()});
    }
    for (auto *label : window.findChildren<QLabel *>())
        texts.append({label->text(), label->font()});
    for (auto *button : window.findChildren<QAbstractButton *>())
        texts.append({button->text(), button->font()});
    return texts;
}

} // namespace

class tst_Translation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void mainWindow_everyTextFits();
    void paletteWindow_everyTextFits();
    void hotkeyDialog_everyTextFits();
    void composedMessages_areOneLanguage();
    void everyText_hasGlyphs();

private:
    template <typename Make> QStringList clippedIn(const Make &make);
    std::unique_ptr<TFormGetcolor> mainWindow();

    QTemporaryDir m_dir;
    RecordingLinkOpener m_links;
    std::unique_ptr<FakeDesktopBackend> m_desktop;
};

void tst_Translation::initTestCase()
{
    qInfo("language: %s", qPrintable(catalogueName(systemUiLanguage())));
}

void tst_Translation::cleanup()
{
    removeTranslators();
}

// The window as designed (the texts as written), then in the environment's language.
template <typename Make> QStringList tst_Translation::clippedIn(const Make &make)
{
    removeTranslators();
    const Fits designed = fitsOf(*make());
    installTranslators(*qApp, systemUiLanguage());
    return clipped(designed, fitsOf(*make()));
}

std::unique_ptr<TFormGetcolor> tst_Translation::mainWindow()
{
    DesktopCapabilities wayland;
    wayland.pickNeedsFrozenScreen = true; // the menu holds the Wayland items too
    wayland.canPlaceWindow = false;
    m_desktop = std::make_unique<FakeDesktopBackend>(wayland);
    DesktopServices services{*m_desktop, m_links};
    services.companionDir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/kvline-fixtures/offline");
    services.settingsPath = m_dir.filePath(QStringLiteral("Colvane.ini"));
    services.noticeBaseAddress = QStringLiteral("http://127.0.0.1:9");
    auto window = std::make_unique<TFormGetcolor>(services);
    if (window->FormCreate() != TFormGetcolor::StartResult::Running)
        return window;
    window->form().Button2->click(); // the mixer's labels too
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

void tst_Translation::mainWindow_everyTextFits()
{
    std::unique_ptr<TFormGetcolor> window;
    const QStringList faults = clippedIn([&] {
        window.reset(); // before its desktop goes
        window = mainWindow();
        return window.get();
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(window->width(), TFormGetcolor::Width);
    window->close();
}

void tst_Translation::paletteWindow_everyTextFits()
{
    QWidget owner;
    std::unique_ptr<TFormColor> palettes;
    const QStringList faults = clippedIn([&] {
        palettes = std::make_unique<TFormColor>(&owner);
        palettes->show();
        (void)QTest::qWaitForWindowExposed(palettes.get());
        return palettes.get();
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void tst_Translation::hotkeyDialog_everyTextFits()
{
    std::unique_ptr<TFormHotkey> dialog;
    const QStringList faults = clippedIn([&] {
        dialog = std::make_unique<TFormHotkey>();
        dialog->setDesktopOwnsBinding(true);
        dialog->show();
        (void)QTest::qWaitForWindowExposed(dialog.get());
        return dialog.get();
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A stop of live following names its reason, which the desktop's service gives in the
// program's language too.
void tst_Translation::composedMessages_areOneLanguage()
{
    installTranslators(*qApp, systemUiLanguage());
    FakeLiveScreen live;
    QMenu menu;
    LiveFollowing following(LiveFollowing::Widgets{&menu}, live);
    const QAction &item = *menu.findChild<QAction *>(QStringLiteral("MLiveFollow"));
    QSignalSpy messages(&following, &LiveFollowing::message);
    live.answerAvailability(false, QCoreApplication::translate("PortalScreenCast",
                                                               "this desktop's screen sharing does "
                                                               "not tell where the pointer is"));
    QVERIFY2(oneLanguage(item.toolTip()), qPrintable(item.toolTip()));
    const QString hint = TFormGetcolor::waylandHintLine();
    QVERIFY2(oneLanguage(hint.section(u'：', 1)), qPrintable(hint));
    QVERIFY2(oneLanguage(TFormGetcolor::waylandHintDetails()),
             qPrintable(TFormGetcolor::waylandHintDetails()));

    // A colour file that cannot be opened: our words in the language, the system's reason
    // after them.
    QTemporaryDir dir;
    const QString cannotOpen = ColorFile::read(dir.filePath(QStringLiteral("none.kvc"))).error;
    const UiLanguage language = systemUiLanguage();
    if (language == UiLanguage::Chinese || language == UiLanguage::English)
        QVERIFY2(cannotOpen.startsWith(chinese() ? QStringLiteral("无法打开文件")
                                                 : QStringLiteral("Cannot open file")),
                 qPrintable(cannotOpen));
    else
        QVERIFY2(!cannotOpen.startsWith(QStringLiteral("Cannot open file")) &&
                     oneLanguage(cannotOpen.section(u'"', 0, 0)),
                 qPrintable(cannotOpen));
}

// Each language is drawn with real glyphs (kana and Hangul too), never boxes.
void tst_Translation::everyText_hasGlyphs()
{
    installTranslators(*qApp, systemUiLanguage());
    const std::unique_ptr<TFormGetcolor> window = mainWindow();
    QStringList faults;
    for (const auto &[text, font] : shownTexts(*window)) {
        if (hasMissingGlyph(withoutMnemonic(text), font))
            faults << QStringLiteral("\"%1\": a character without a glyph").arg(text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    window->close();
}

QTEST_MAIN(tst_Translation)
#include "tst_Translation.moc"

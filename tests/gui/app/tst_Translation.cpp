// Each window in the language the environment names (the test runs once in Chinese and once
// in English): every text has the room the designed geometry gives it, every text reads
// against what is drawn behind it under a light and a dark palette, and a message made of
// parts is one language from start to end.
#include "FakeDesktopBackend.h"
#include "FakeLiveScreen.h"
#include "RecordingLinkOpener.h"
#include "app/TFormGetcolor.h"
#include "app/Translation.h"
#include "capture/ColorFile.h"
#include "capture/TFormHotkey.h"
#include "colour/Contrast.h"
#include "core/FileVersion.h"
#include "online/NoticeHandlers.h"
#include "palettes/TFormColor.h"
#include "platform/DesktopLinkOpener.h"
#include "sampling/LiveFollowing.h"
#include "sampling/Sampler.h"
#include "skin/CaptionBar.h"
#include "skin/StatusPanels.h"
#include "skin/StatusText.h"
#include "skin/WindowFit.h"
#include "templates/TFormTemplates.h"
#include "ui_TFormGetcolor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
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
    // The title of a window the window manager frames, beside its buttons.
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        fits.insert(QStringLiteral("title"),
                    {widthForTitle(window.windowTitle()), window.width(), window.windowTitle()});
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

// A text on show: where it is drawn, in the window's coordinates.
struct ShownText
{
    QString where;
    QString text;
    QRect rect;
};

// The texts a window draws, each in the rectangle its widget lays it out in: enabled ones
// only, as a disabled text is dimmed on purpose.
QVector<ShownText> shownTexts(QWidget &window)
{
    QVector<ShownText> texts;
    const auto add = [&](QWidget *widget, const QString &where, const QString &text, int flags,
                         const QRect &room) {
        if (text.trimmed().isEmpty() || !widget->isVisible() || !widget->isEnabled())
            return;
        const QRect drawn = widget->fontMetrics().boundingRect(room, flags, text) &
                            widget->visibleRegion().boundingRect();
        if (!drawn.isEmpty())
            texts.append({where, text, drawn.translated(widget->mapTo(&window, QPoint()))});
    };
    constexpr int left = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    constexpr int centred = Qt::AlignCenter | Qt::TextShowMnemonic;
    for (auto *label : window.findChildren<QLabel *>()) {
        if (label->pixmap().isNull())
            add(label, label->objectName(), label->text(),
                int(label->alignment()) | Qt::TextShowMnemonic |
                    (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->contentsRect());
    }
    for (auto *button : window.findChildren<QAbstractButton *>())
        add(button, button->objectName(), button->text(), centred, button->rect());
    for (auto *edit : window.findChildren<QLineEdit *>())
        add(edit, edit->objectName(), edit->text(), left, edit->rect().adjusted(2, 0, -2, 0));
    for (auto *combo : window.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        add(combo, combo->objectName(), combo->currentText(), left,
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, combo));
    }
    for (auto *status : window.findChildren<StatusText *>())
        add(status, status->objectName(), status->text(), left, status->rect());
    for (auto *panels : window.findChildren<StatusPanels *>()) {
        for (int i = 0, x = 0; i < panels->panelCount(); x += panels->panelWidth(i), ++i)
            add(panels, QStringLiteral("status panel %1").arg(i), panels->panelText(i), left,
                QRect(x + 2, 2, panels->panelWidth(i) - 6, panels->height() - 2));
    }
    for (auto *caption : window.findChildren<CaptionBar *>())
        add(caption, QStringLiteral("caption"), caption->caption(), left,
            caption->rect().adjusted(6, 0, -80, 0));
    for (auto *menuBar : window.findChildren<QMenuBar *>()) {
        for (QAction *menu : menuBar->actions())
            add(menuBar, menu->text(), menu->text(), centred, menuBar->actionGeometry(menu));
    }
    for (auto *list : window.findChildren<QListView *>()) {
        QAbstractItemModel *model = list->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            add(list->viewport(), list->objectName() + QStringLiteral(" row %1").arg(row),
                index.data().toString(), Qt::AlignLeft | Qt::AlignTop,
                list->visualRect(index).adjusted(3, 2, -2, 0));
        }
    }
    return texts;
}

// A menu's items, as it shows them open; the check and icon column left of each is not text.
QVector<ShownText> menuTexts(QMenu &menu)
{
    QVector<ShownText> texts;
    for (QAction *item : menu.actions()) {
        const QRect at = menu.actionGeometry(item);
        if (!item->isSeparator() && item->isEnabled() && !at.isEmpty())
            texts.append({menu.title() + u'/' + item->text(), item->text(),
                          menu.fontMetrics().boundingRect(at.adjusted(30, 0, 0, 0),
                                                          Qt::AlignLeft | Qt::AlignVCenter |
                                                              Qt::TextShowMnemonic,
                                                          item->text()) &
                              at});
    }
    return texts;
}

COLORREF colourOf(QRgb pixel)
{
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The texts whose glyphs do not stand out from what lies behind them by 3:1: behind is the
// colour most of the text's rectangle has, the glyph the pixel least like it (the core of a
// stroke, not its smoothed edge). Nothing unlike the background at all is a text not drawn.
QStringList unreadable(const QImage &shot, const QVector<ShownText> &texts)
{
    QStringList faults;
    const qreal ratio = shot.devicePixelRatio();
    for (const ShownText &shown : texts) {
        const QRectF scaled(QPointF(shown.rect.topLeft()) * ratio,
                            QSizeF(shown.rect.size()) * ratio);
        const QRect area = scaled.toAlignedRect() & shot.rect();
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[shot.pixel(x, y) | 0xff000000];
        }
        if (counts.isEmpty())
            continue;
        QRgb behind = counts.constBegin().key();
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            if (it.value() > counts.value(behind))
                behind = it.key();
        }
        double best = 1;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            best = std::max(best, ContrastRatio(colourOf(it.key()), colourOf(behind)));
        if (best < ReadableContrast)
            faults << QStringLiteral("%1: \"%2\" %3 on #%4")
                          .arg(shown.where, shown.text, ContrastRatioText(best))
                          .arg(behind & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    return faults;
}

QStringList unreadableIn(QWidget &window)
{
    QStringList faults = unreadable(window.grab().toImage(), shownTexts(window));
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->parentWidget() != nullptr && qobject_cast<QMenuBar *>(menu->parentWidget())) {
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            if (!QTest::qWaitForWindowExposed(menu))
                faults << menu->title() + QStringLiteral(": not shown");
            faults << unreadable(menu->grab().toImage(), menuTexts(*menu));
            menu->hide();
        }
    }
    return faults;
}

// A dark palette as a desktop's dark theme gives one: light text on dark fills.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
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
QList<std::pair<QString, QFont>> textsWithFonts(QWidget &window)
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
    void everyWindow_textsReadable_data();
    void everyWindow_textsReadable();
    void skinnedWindows_lookTheSameUnderADarkPalette_data();
    void skinnedWindows_lookTheSameUnderADarkPalette();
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

    // A desktop with larger fonts draws a longer title: the dialog grows for it.
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont larger = before;
    larger.setPointSize(14);
    QApplication::setFont(larger);
    TFormHotkey framed;
    QVERIFY2(framed.width() >= widthForTitle(framed.windowTitle()) && framed.width() > 155,
             qPrintable(QString::number(framed.width())));
}

void tst_Translation::everyWindow_textsReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const char *window : {"main", "palettes", "hot key", "templates"}) {
        QTest::addRow("%s, light", window) << QString::fromUtf8(window) << false;
        QTest::addRow("%s, dark", window) << QString::fromUtf8(window) << true;
    }
}

// The skinned windows keep their own colours; the dialogs take the desktop's whole palette.
void tst_Translation::everyWindow_textsReadable()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    installTranslators(*qApp, systemUiLanguage());

    std::unique_ptr<TFormGetcolor> main;
    std::unique_ptr<QWidget> shown;
    if (window == u"main") {
        main = mainWindow();
        // Rows of every kind: a mid grey, steelblue, a long value.
        for (const QRgb fill : {qRgb(0x7f, 0x7f, 0x7f), qRgb(70, 130, 180), qRgb(255, 255, 255)}) {
            QImage desktop(64, 64, QImage::Format_RGB32);
            desktop.fill(fill);
            m_desktop->live.setDesktop(desktop);
            m_desktop->live.setPointer(QPoint(5, 5));
            QTRY_COMPARE(main->sampler().currentColour(), colourOf(fill));
            QVERIFY(m_desktop->keys.press(GlobalHotkey::ModAlt, 0x43));
        }
    } else if (window == u"palettes") {
        shown = std::make_unique<TFormColor>(nullptr);
    } else if (window == u"hot key") {
        auto dialog = std::make_unique<TFormHotkey>();
        dialog->setDesktopOwnsBinding(true);
        shown = std::move(dialog);
    } else {
        auto dialog = std::make_unique<TFormTemplates>();
        dialog->setEntries(
            {{QStringLiteral("Android"), QStringLiteral("Color(0xFF{RR}{GG}{BB})")},
             {QStringLiteral("GLSL"), QStringLiteral("vec3({r:.3}, {g:.3}, {b:.3})")}});
        shown = std::move(dialog);
    }
    QWidget &tested = main ? static_cast<QWidget &>(*main) : *shown;
    tested.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tested));
    QStringList faults = unreadableIn(tested);
    if (main) {
        // The hint line over the status bar.
        main->showHint(QStringLiteral("hint"), {}, false);
        faults << unreadableIn(tested);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    if (main)
        main->close();
}

void tst_Translation::skinnedWindows_lookTheSameUnderADarkPalette_data()
{
    QTest::addColumn<bool>("main");
    QTest::newRow("main window") << true;
    QTest::newRow("palette window") << false;
}

// The window and its menus, grabbed under the light palette and again under a dark one.
void tst_Translation::skinnedWindows_lookTheSameUnderADarkPalette()
{
    QFETCH(bool, main);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QApplication::setPalette(QApplication::style()->standardPalette());
    installTranslators(*qApp, systemUiLanguage());
    std::unique_ptr<QWidget> window;
    if (main)
        window = mainWindow();
    else
        window = std::make_unique<TFormColor>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto grabs = [&window] {
        QVector<QImage> images{window->grab().toImage()};
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            images << (QTest::qWaitForWindowExposed(menu) ? menu->grab().toImage() : QImage());
            menu->hide();
        }
        return images;
    };
    const QVector<QImage> light = grabs();
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    const QVector<QImage> dark = grabs();
    QCOMPARE(dark.size(), light.size());
    for (qsizetype i = 0; i < light.size(); ++i)
        QVERIFY2(dark.at(i) == light.at(i), qPrintable(QString::number(i)));
    window->close();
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

    // The feedback mail's subject, and what is said when a link or the mail cannot be opened.
    QVERIFY2(oneLanguage(NoticeHandlers::feedbackSubject()),
             qPrintable(NoticeHandlers::feedbackSubject()));
    for (const char *link : {"mailto:someone@example.org", "http://colvane.example/"}) {
        for (const int status : {3, 4, 9}) {
            const QString said = NoticeHandlers::cannotOpenText(
                QUrl(QString::fromUtf8(link)), DesktopLinkOpener::reasonForExitStatus(status));
            QVERIFY2(oneLanguage(said), qPrintable(said));
        }
    }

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
    for (const auto &[text, font] : textsWithFonts(*window)) {
        if (hasMissingGlyph(withoutMnemonic(text), font))
            faults << QStringLiteral("\"%1\": a character without a glyph").arg(text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    window->close();
}

QTEST_MAIN(tst_Translation)
#include "tst_Translation.moc"

#include "TFormGetcolor.h"
#include "core/Logging.h"
#include "ui_TFormGetcolor.h"

#include "capture/ColorListHandlers.h"
#include "capture/FrozenPick.h"
#include "capture/HotkeyCapture.h"
#include "capture/Mixer.h"
#include "capture/Swatches.h"
#include "capture/TFormHotkey.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "online/CompanionLibrary.h"
#include "online/NoticeHandlers.h"
#include "palettes/PaletteOpener.h"
#include "platform/DesktopBackend.h"
#include "platform/LiveScreen.h"
#include "sampling/LiveFollowing.h"
#include "sampling/Sampler.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>

#include <QCloseEvent>
#include <QMessageBox>

#include <cstdio>

namespace {

constexpr int StatusBarHeight = 19;

QFont designFont(int pixelSize)
{
    // "宋体" where it exists, else a CJK font of the same pixel height.
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TFormGetcolor::TFormGetcolor(DesktopServices services, QWidget *parent)
    : SkinnedWindow(parent, Qt::WindowStaysOnTopHint), m_ui(std::make_unique<Ui::TFormGetcolor>()),
      m_services(std::move(services)), m_form(new QWidget(client()))
{
    setObjectName(QStringLiteral("FormGetcolor"));
    m_ui->setupUi(m_form);
    m_form->move(0, 0);
    setCaption(m_form->windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/colvane.png")));
    applyDesignFonts();
    m_ui->N2->setIcon(QIcon(QStringLiteral(":/pictures/menu-zoom.png")));

    // QAction flips its own check mark before triggered: that is the toggle.
    connect(m_ui->Montop, &QAction::triggered, this, &TFormGetcolor::MontopClick);
    connect(m_ui->N7, &QAction::triggered, this, &TFormGetcolor::N7Click);
    connect(m_ui->N11, &QAction::triggered, this, &TFormGetcolor::N11Click);

    createControllers();
    setClientSize(DesignedClientSize);
}

TFormGetcolor::~TFormGetcolor() = default;

void TFormGetcolor::createControllers()
{
    const Ui::TFormGetcolor &ui = *m_ui;
    m_sampler = std::make_unique<Sampler>(
        Sampler::Widgets{ui.lab_xy, ui.lab_rgb, ui.img_zoom, ui.Mzoom, ui.M9, ui.Mnot}, m_state,
        m_services.desktop.screen());
    m_sampler->setWatcher(m_services.desktop.watcher());
    m_mixer = std::make_unique<Mixer>(Mixer::Widgets{ui.SB_R, ui.SB_G, ui.SB_B, ui.Shape, ui.lab_r,
                                                     ui.lab_g, ui.lab_b, ui.Button2, ui.bevel},
                                      this);
    m_listHandlers = std::make_unique<ColorListHandlers>(
        ColorListHandlers::Widgets{ui.ListBox, ui.edt_rgb, ui.Button1, ui.combox_rgb, ui.Mopen,
                                   ui.Msave, ui.Mclear},
        m_state, *m_mixer, this);
    m_hotkeyCapture = std::make_unique<HotkeyCapture>(
        HotkeyCapture::Widgets{ui.Mhotkey, ui.MDrag, ui.MSethotkey, ui.Minfo}, m_state,
        m_services.desktop.hotkey(),
        HotkeyCapture::Collaborators{*m_sampler, *m_listHandlers, *m_mixer}, this);
    m_swatches = std::make_unique<Swatches>(
        Swatches::Widgets{
            {ui.img1, ui.img2, ui.img3, ui.img4, ui.img5, ui.img6, ui.img7, ui.img8, ui.img9},
            ui.N3},
        m_state, m_services.desktop.screen(), *m_sampler, *m_hotkeyCapture);
    m_paletteOpener =
        std::make_unique<PaletteOpener>(PaletteOpener::Widgets{ui.Button3, ui.N14}, this);
    m_notices = std::make_unique<NoticeHandlers>(
        NoticeHandlers::Widgets{ui.StatusBar, ui.memads, ui.N12, ui.N13}, m_services.links,
        m_services.noticeBaseAddress);
    if (m_services.noticeInterval > 0)
        m_notices->setInterval(m_services.noticeInterval);

    m_sampler->setFormat(m_listHandlers->formatIndex());
    m_sampler->setHotkeyMethod(m_hotkeyCapture->hotkeyMethod());
    connect(m_listHandlers.get(), &ColorListHandlers::formatChanged, m_sampler.get(),
            &Sampler::setFormat);
    connect(m_hotkeyCapture.get(), &HotkeyCapture::methodChanged, m_sampler.get(),
            &Sampler::setHotkeyMethod);
    connect(m_sampler.get(), &Sampler::liveSampled, m_swatches.get(), &Swatches::showLiveColour);
    connect(m_listHandlers.get(), &ColorListHandlers::listCleared, m_swatches.get(),
            &Swatches::clearSwatches);

    createDesktopControllers();
}

void TFormGetcolor::createDesktopControllers()
{
    const Ui::TFormGetcolor &ui = *m_ui;
    DesktopBackend &desktop = m_services.desktop;
    const DesktopCapabilities can = desktop.capabilities();
    if (can.desktopOwnsHotkey) {
        // The desktop decides the binding, and a failure may come long after start-up.
        m_hotkeyCapture->dialog()->setDesktopOwnsBinding(true);
        connect(m_hotkeyCapture.get(), &HotkeyCapture::registrationFailed, this,
                [this](const QString &line) { showHint(line, waylandHintDetails(), false); });
        connect(m_hotkeyCapture.get(), &HotkeyCapture::awaitingApproval, this,
                [this](const QString &line) { showHint(line, waylandHintDetails()); });
    }
    if (LiveScreen *live = desktop.liveScreen()) {
        auto *follow = new QAction(LiveFollowing::menuText(), this);
        follow->setObjectName(QStringLiteral("MLiveFollow"));
        ui.N1->addAction(follow);
        m_liveFollowing = std::make_unique<LiveFollowing>(LiveFollowing::Widgets{follow}, *live);
        connect(m_liveFollowing.get(), &LiveFollowing::message, this,
                [this](const QString &text) { showHint(text); });
    }
    QAction *pickCommand = nullptr;
    if (can.pickNeedsFrozenScreen) {
        // Only where a pick needs the frozen screen: elsewhere the menus keep their designed
        // tree.
        pickCommand = new QAction(QStringLiteral("冻结屏幕取色(&P)"), this);
        pickCommand->setObjectName(QStringLiteral("MFrozenPick"));
        ui.N1->addAction(pickCommand);
    }
    m_frozenPick = std::make_unique<FrozenPick>(
        FrozenPick::Widgets{pickCommand}, m_state, desktop.snapshot(), desktop.frozen(),
        FrozenPick::Collaborators{*m_sampler, *m_hotkeyCapture, *m_swatches},
        can.pickNeedsFrozenScreen);
    m_frozenPick->setFormat(m_listHandlers->formatIndex());
    connect(m_listHandlers.get(), &ColorListHandlers::formatChanged, m_frozenPick.get(),
            &FrozenPick::setFormat);
    connect(m_frozenPick.get(), &FrozenPick::message, this,
            [this](const QString &text) { showHint(text); });
    if (can.pickNeedsFrozenScreen) {
        // Unless live following reads the screen, the hot key has no pixel to capture.
        m_hotkeyCapture->setLiveScreen(&desktop.screen());
        connect(m_hotkeyCapture.get(), &HotkeyCapture::frozenPickRequested, m_frozenPick.get(),
                &FrozenPick::start);
    }
}

QString TFormGetcolor::waylandHintLine()
{
    return QStringLiteral("Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、"
                          "冻结屏幕取色，或为 colvane --pick 设桌面快捷键");
}

QString TFormGetcolor::waylandHintDetails()
{
    return QStringLiteral(
        "On Wayland this window cannot place itself or stay on top, and it sees the pointer "
        "outside its own windows only through a screen share: on GNOME and KDE, 设置 → "
        "实时跟随指针 asks the desktop once (it remembers the answer) and then follows the "
        "pointer live; the desktop's sharing indicator shows while it runs. The global hot key "
        "works where the desktop offers "
        "global shortcuts through its portal (KDE Plasma 5.27, GNOME 48): the desktop owns the "
        "binding and may change it, and a press picks from a frozen screen unless live "
        "following runs.\n"
        "Pick a colour with 设置 → 冻结屏幕取色, by dragging a swatch (drag method), or with a "
        "desktop shortcut that runs: colvane --pick\n"
        "  sway: bindsym Mod4+c exec colvane --pick\n"
        "  GNOME: Settings → Keyboard → Keyboard Shortcuts → View and Customize Shortcuts → "
        "Custom Shortcuts → +, Command: colvane --pick, then set the shortcut.");
}

void TFormGetcolor::showHint(const QString &line, const QString &details, bool toStandardError)
{
    if (!m_hint) {
        m_hint = new QLabel(client());
        m_hint->setObjectName(QStringLiteral("HintLine"));
        m_hint->setAutoFillBackground(true);
        m_hint->setBackgroundRole(QPalette::ToolTipBase);
        m_hint->setForegroundRole(QPalette::ToolTipText);
        m_hint->setFont(designFont(12));
        m_hint->setContentsMargins(3, 0, 3, 0);
        m_hint->installEventFilter(this);
    }
    const QString whole = details.isEmpty() ? line : line + u'\n' + details;
    m_hint->setProperty("line", line);
    m_hint->setToolTip(whole);
    if (toStandardError)
        printUserMessage(whole);
    placeHint();
    m_hint->show();
    m_hint->raise();
}

QString TFormGetcolor::hintText() const
{
    return m_hint && m_hint->isVisible() ? m_hint->property("line").toString() : QString();
}

void TFormGetcolor::placeHint()
{
    if (!m_hint)
        return;
    const QRect bar = m_ui->StatusBar->geometry();
    m_hint->setGeometry(bar);
    const QString line = m_hint->property("line").toString();
    m_hint->setText(m_hint->fontMetrics().elidedText(line, Qt::ElideRight, bar.width() - 6));
}

bool TFormGetcolor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hint && event->type() == QEvent::MouseButtonRelease) {
        m_hint->hide();
        return true;
    }
    return SkinnedWindow::eventFilter(watched, event);
}

QString TFormGetcolor::captionFor(const QString &fileVersion)
{
    return ApplicationTitle() + fileVersion;
}

TFormGetcolor::StartResult TFormGetcolor::FormCreate()
{
    switch (checkCompanionLibrary(m_services.companionDir)) {
    case CompanionResult::Missing:
        return StartResult::Terminate;
    case CompanionResult::ExportMissing:
        return StartResult::Inert;
    case CompanionResult::Online:
        m_notices->startNoticeTimer();
        break;
    case CompanionResult::Offline:
        break;
    }
    m_state.SelectedIndex = 0;
    m_settings = std::make_unique<IniSettings>(m_services.settingsPath);
    m_state.Settings = m_settings.get();

    m_hotkeyCapture->setHotkeyMethod(m_settings->ReadBool(SettingsKeys::Method));
    move(m_settings->ReadInteger(SettingsKeys::Left), m_settings->ReadInteger(SettingsKeys::Top));
    m_listHandlers->setFormatIndex(m_settings->ReadInteger(SettingsKeys::ComboxIndex));
    m_hotkeyCapture->applyStoredCaptions();
    m_sampler->start();
    m_hotkeyCapture->registerAtStartup();
    m_state.CurrentSlot = 1;
    m_swatches->setupSlots();
    if (m_frozenPick)
        m_frozenPick->setupSlots();
    if (m_liveFollowing)
        m_liveFollowing->start(*m_settings);
    resize(Width, Mixer::CollapsedHeight);
    setCaption(captionFor(FileVersionText()));
    m_running = true;
    return StartResult::Running;
}

void TFormGetcolor::MontopClick()
{
    const bool onTop = m_ui->Montop->isChecked();
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        show(); // changing the flags hides a visible window
}

void TFormGetcolor::N7Click()
{
    close();
}

QString TFormGetcolor::helpText()
{
    return QStringLiteral("欢迎您使用Kevra屏幕取色精灵\r\n"
                          "您可以有两种方法获取屏幕上任一点的颜色\r\n"
                          "\r\n"
                          "1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.\r\n"
                          "2,拖动调色盘上9个色块中的任一个到屏幕一处,\r\n"
                          "释放鼠标取色.");
}

void TFormGetcolor::N11Click()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("帮助"), helpText(), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("HelpBox"));
    box.exec();
}

void TFormGetcolor::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
    QCoreApplication::quit();
}

void TFormGetcolor::FormClose()
{
    if (!m_running)
        return; // an inert window never opened its settings
    m_running = false;
    IniSettings &settings = *m_settings;
    const bool written =
        settings.WriteInteger(SettingsKeys::Left, x()) &&
        settings.WriteInteger(SettingsKeys::Top, y()) &&
        settings.WriteBool(SettingsKeys::Method, m_hotkeyCapture->hotkeyMethod()) &&
        settings.WriteInteger(SettingsKeys::ComboxIndex, m_listHandlers->formatIndex());
    if (!written) {
        // The remaining writes would fail the same way; the hot key is still released
        // and the window still closes.
        QMessageBox::critical(this, ApplicationTitle(), settings.errorString());
    }
    m_hotkeyCapture->unregisterAtShutdown();
    if (m_liveFollowing)
        m_liveFollowing->stop();
}

void TFormGetcolor::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    placeStatusBar();
}

void TFormGetcolor::placeStatusBar()
{
    // The status bar keeps to the bottom of what is visible of the client area.
    const int visibleHeight = client()->height();
    m_form->resize(DesignedClientSize.width(),
                   std::max(DesignedClientSize.height(), visibleHeight));
    m_ui->StatusBar->setGeometry(0, visibleHeight - StatusBarHeight,
                                 std::min(width(), DesignedClientSize.width()), StatusBarHeight);
    m_ui->StatusBar->raise();
    if (m_hint && m_hint->isVisible()) {
        placeHint();
        m_hint->raise();
    }
}

void TFormGetcolor::applyDesignFonts()
{
    for (QLabel *label : {m_ui->lab_xy, m_ui->lab_rgb})
        label->setFont(designFont(12));
    for (QLabel *label : {m_ui->lab_r, m_ui->lab_g, m_ui->lab_b})
        label->setFont(designFont(13));
    // The menu bar keeps its designed height: a desktop's larger menu font would not fit.
    m_ui->bsSkinMainMenuBar1->setFont(designFont(12));
}

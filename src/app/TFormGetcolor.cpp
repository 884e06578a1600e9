#include "TFormGetcolor.h"

#include "ColorListHandlers.h"
#include "CompanionLibrary.h"
#include "FileVersion.h"
#include "HotkeyCapture.h"
#include "IniSettings.h"
#include "Mixer.h"
#include "NoticeHandlers.h"
#include "PaletteOpener.h"
#include "Sampler.h"
#include "Swatches.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {

const QString FormSection = QStringLiteral("Form");
const QString OptionsSection = QStringLiteral("Options");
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
    : SkinnedWindow(parent, Qt::WindowStaysOnTopHint), m_services(std::move(services)),
      m_form(new QWidget(client()))
{
    setObjectName(QStringLiteral("FormGetcolor"));
    ui.setupUi(m_form);
    m_form->move(0, 0);
    setCaption(m_form->windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/colvane.png")));
    applyDesignFonts();
    ui.N2->setIcon(QIcon(QStringLiteral(":/pictures/menu-zoom.png")));
    ui.StatusBar->setPanels({86, 158, 50});
    ui.StatusBar->setPanelText(0, QStringLiteral(" Kevra在线出品"));
    ui.StatusBar->setPanelText(1, QStringLiteral("联系我们: ") + SupportMail());
    ui.Shape->setBrushColor(palette().color(QPalette::Base));
    ui.Shape->setPenColor(palette().color(QPalette::Button));
    ui.ListBox->setModel(&state.List);

    // QAction flips its own check mark before triggered: that is the toggle.
    connect(ui.Montop, &QAction::triggered, this, &TFormGetcolor::MontopClick);
    connect(ui.N7, &QAction::triggered, this, &TFormGetcolor::N7Click);
    connect(ui.N11, &QAction::triggered, this, &TFormGetcolor::N11Click);

    createControllers();
    setClientSize(DesignedClientSize);
}

TFormGetcolor::~TFormGetcolor() = default;

void TFormGetcolor::createControllers()
{
    m_sampler = std::make_unique<Sampler>(ui, state);
    m_sampler->setWatcher(m_services.watcher);
    m_mixer = std::make_unique<Mixer>(ui, this);
    m_listHandlers = std::make_unique<ColorListHandlers>(ui, state, this);
    m_hotkeyCapture = std::make_unique<HotkeyCapture>(ui, state, *m_services.hotkey, this);
    m_swatches = std::make_unique<Swatches>(ui, state, *m_sampler, *m_hotkeyCapture);
    m_paletteOpener = std::make_unique<PaletteOpener>(ui, state, this);
    m_notices = std::make_unique<NoticeHandlers>(ui, state, *m_services.links,
                                                 m_services.noticeBaseAddress);
    if (m_services.noticeInterval > 0)
        m_notices->setInterval(m_services.noticeInterval);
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
    state.SelectedIndex = 0;
    state.VersionNoticePending = true;
    m_settings = std::make_unique<IniSettings>(m_services.settingsPath);
    state.Settings = m_settings.get();

    ui.Mhotkey->setChecked(
        state.Settings->ReadBool(OptionsSection, QStringLiteral("Method"), true));
    ui.MDrag->setChecked(!ui.Mhotkey->isChecked());
    move(state.Settings->ReadInteger(FormSection, QStringLiteral("Left"), 255),
         state.Settings->ReadInteger(FormSection, QStringLiteral("Top"), 280));
    // An index outside the items selects nothing, and -1 is written back at close.
    ui.combox_rgb->setCurrentIndex(
        state.Settings->ReadInteger(OptionsSection, QStringLiteral("ComboxIndex"), 0));
    m_hotkeyCapture->applyStoredCaptions();
    m_sampler->start();
    m_hotkeyCapture->registerAtStartup();
    state.ScreenDC = m_services.screen;
    state.CurrentSlot = 1;
    state.DragSlot = 1;
    state.ZoomRadius = 21;
    state.ZoomOn = true;
    m_swatches->setupSlots();
    resize(Width, CollapsedHeight);
    setCaption(captionFor(FileVersionText()));
    m_running = true;
    return StartResult::Running;
}

void TFormGetcolor::MontopClick()
{
    const bool onTop = ui.Montop->isChecked();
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
    IniSettings &settings = *state.Settings;
    const bool written =
        settings.WriteInteger(FormSection, QStringLiteral("Left"), x()) &&
        settings.WriteInteger(FormSection, QStringLiteral("Top"), y()) &&
        settings.WriteBool(OptionsSection, QStringLiteral("Method"), ui.Mhotkey->isChecked()) &&
        settings.WriteInteger(OptionsSection, QStringLiteral("ComboxIndex"),
                              ui.combox_rgb->currentIndex());
    if (!written) {
        // The remaining writes would fail the same way; the hot key is still released
        // and the window still closes.
        QMessageBox::critical(this, ApplicationTitle(), settings.errorString());
    }
    m_hotkeyCapture->unregisterAtShutdown();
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
    ui.StatusBar->setGeometry(0, visibleHeight - StatusBarHeight,
                              std::min(width(), DesignedClientSize.width()), StatusBarHeight);
    ui.StatusBar->raise();
}

void TFormGetcolor::applyDesignFonts()
{
    for (QLabel *label : {ui.lab_xy, ui.lab_rgb})
        label->setFont(designFont(12));
    for (QLabel *label : {ui.lab_r, ui.lab_g, ui.lab_b})
        label->setFont(designFont(13));
    QFont listFont = ui.ListBox->font();
    listFont.setPixelSize(12);
    ui.ListBox->setFont(listFont);
}

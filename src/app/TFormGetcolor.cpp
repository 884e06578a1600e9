#include "TFormGetcolor.h"
#include "CommandLine.h"
#include "FormWidgets.h"
#include "MenuBarKeys.h"
#include "WindowPlacement.h"
#include "core/Logging.h"
#include "ui_TFormGetcolor.h"

#include "capture/ColorListHandlers.h"
#include "capture/FrozenPick.h"
#include "capture/HistoryKeeper.h"
#include "capture/HotkeyCapture.h"
#include "capture/Mixer.h"
#include "capture/PaletteExchange.h"
#include "capture/Swatches.h"
#include "capture/TFormHotkey.h"
#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "core/PrecisionKeys.h"
#include "delivery/CaptureNotice.h"
#include "delivery/ValueCopy.h"
#include "online/CompanionLibrary.h"
#include "online/NoticeHandlers.h"
#include "palettes/PaletteOpener.h"
#include "platform/DesktopBackend.h"
#include "platform/GlobalHotkey.h"
#include "platform/LiveScreen.h"
#include "platform/PointerMover.h"
#include "platform/ScreenReader.h"
#include "sampling/ColourManagement.h"
#include "sampling/FrozenPicker.h"
#include "sampling/LiveFollowing.h"
#include "sampling/SampleSizeChoice.h"
#include "sampling/Sampler.h"
#include "skin/CaptionBar.h"
#include "skin/DesignFont.h"
#include "skin/HintLine.h"
#include "skin/WindowFit.h"
#include "templates/TemplateEditor.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include <cstdio>

namespace {

constexpr int StatusBarHeight = 19;

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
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
    m_menuBarKeys = new MenuBarKeys(m_ui->bsSkinMainMenuBar1, this);
    connect(&m_services.desktop.hotkey(), &GlobalHotkey::activated, m_menuBarKeys,
            &MenuBarKeys::forgetAlt);
    setClientSize(DesignedClientSize);
    // The keys go to the window itself until a field is chosen, and again after a click on
    // what takes no keys (the magnifier, the texts): the arrows aim the sample there.
    m_form->setFocusPolicy(Qt::ClickFocus);
    m_form->setFocus();
    if (m_services.desktop.pointerMover())
        m_form->setAccessibleDescription(
            tr("方向键将指针移动一个像素（按住 Shift 移动十个），Enter 或空格取色"));
}

TFormGetcolor::~TFormGetcolor() = default;

void TFormGetcolor::createControllers()
{
    const Ui::TFormGetcolor &ui = *m_ui;
    DesktopBackend &desktop = m_services.desktop;
    m_sampler = std::make_unique<Sampler>(FormWidgets::sampler(ui), desktop.screen());
    m_sampler->setWatcher(desktop.watcher());
    m_mixer = std::make_unique<Mixer>(FormWidgets::mixer(ui), this);
    m_listHandlers = std::make_unique<ColorListHandlers>(FormWidgets::list(ui), m_state, this);
    m_hotkeyCapture =
        std::make_unique<HotkeyCapture>(FormWidgets::hotkey(ui), desktop.hotkey(), this);
    m_swatches = std::make_unique<Swatches>(FormWidgets::swatches(ui), desktop.screen());
    // Only where a pick needs the frozen screen does it bring a command: elsewhere the menus
    // keep their designed tree.
    QMenu *frozenPickMenu = desktop.capabilities().pickNeedsFrozenScreen ? ui.N1 : nullptr;
    m_frozenPick = std::make_unique<FrozenPick>(FrozenPick::Widgets{frozenPickMenu},
                                                desktop.snapshot(), desktop.frozen());
    m_paletteOpener = std::make_unique<PaletteOpener>(FormWidgets::paletteOpener(ui), this);
    m_notices = std::make_unique<NoticeHandlers>(
        NoticeHandlers::Widgets{ui.StatusBar, ui.memads, ui.N12, ui.N13}, m_services.links,
        m_services.noticeBaseAddress, m_services.companionDir);
    if (m_services.noticeInterval > 0)
        m_notices->setInterval(m_services.noticeInterval);
    if (LiveScreen *live = desktop.liveScreen())
        m_liveFollowing = std::make_unique<LiveFollowing>(LiveFollowing::Widgets{ui.N1}, *live);
    m_sampleSize = std::make_unique<SampleSizeChoice>(SampleSizeChoice::Widgets{ui.N1});
    m_colourManagement = std::make_unique<ColourManagement>(ColourManagement::Widgets{ui.N1});
    m_templates = std::make_unique<TemplateEditor>(TemplateEditor::Widgets{ui.N1}, this);
    m_valueCopy = std::make_unique<ValueCopy>(ValueCopy::Widgets{ui.N1, this, ui.edt_rgb});
    m_captureNotice = std::make_unique<CaptureNotice>(CaptureNotice::Widgets{ui.N1});
    m_paletteExchange = std::make_unique<PaletteExchange>(PaletteExchange::Widgets{ui.N5, ui.N7},
                                                          m_state.List, this);
    m_history =
        std::make_unique<HistoryKeeper>(HistoryKeeper::Widgets{ui.N1}, m_services.historyPath);
    wireControllers();
}

// The one place where the controllers meet: each tells what happened, and the others
// that care are connected here.
void TFormGetcolor::wireControllers()
{
    Sampler *sampler = m_sampler.get();
    Swatches *swatches = m_swatches.get();
    ColorListHandlers *list = m_listHandlers.get();
    HotkeyCapture *hotkey = m_hotkeyCapture.get();
    FrozenPick *pick = m_frozenPick.get();
    const DesktopCapabilities can = m_services.desktop.capabilities();

    sampler->setFormat(list->formatIndex());
    pick->setFormat(list->formatIndex());
    connect(list, &ColorListHandlers::formatChanged, sampler, &Sampler::setFormat);
    connect(list, &ColorListHandlers::formatChanged, pick, &FrozenPick::setFormat);
    // The templates reach the sampler and the pick before the list, whose answer may be a
    // change of format.
    TemplateEditor *templates = m_templates.get();
    connect(templates, &TemplateEditor::formatsChanged, sampler, &Sampler::setTemplateFormats);
    connect(templates, &TemplateEditor::formatsChanged, pick, &FrozenPick::setTemplateFormats);
    connect(templates, &TemplateEditor::formatsChanged, list,
            &ColorListHandlers::setTemplateFormats);
    connect(templates, &TemplateEditor::message, this,
            [this](const QString &text) { showHint(text); });
    connect(list, &ColorListHandlers::rowChosen, m_mixer.get(), &Mixer::showColour);
    PaletteExchange *exchange = m_paletteExchange.get();
    exchange->setFormatIndex(list->formatIndex());
    connect(list, &ColorListHandlers::formatChanged, exchange, &PaletteExchange::setFormatIndex);
    connect(templates, &TemplateEditor::formatsChanged, exchange,
            &PaletteExchange::setTemplateFormats);
    connect(exchange, &PaletteExchange::rowsImported, list, &ColorListHandlers::insertRowsOnTop);
    connect(list, &ColorListHandlers::listCleared, swatches, &Swatches::clearSwatches);
    HistoryKeeper *history = m_history.get();
    connect(list, &ColorListHandlers::rowsChanged, history, &HistoryKeeper::listChanged);
    connect(history, &HistoryKeeper::historyRead, list, &ColorListHandlers::showHistory);
    connect(history, &HistoryKeeper::changedElsewhere, list,
            &ColorListHandlers::takeChangeFromElsewhere);
    connect(history, &HistoryKeeper::message, this,
            [this](const QString &text) { showHint(text); });
    connect(history, &HistoryKeeper::writeFailed, this, &TFormGetcolor::showSettingsError);

    sampler->setHotkeyMethod(hotkey->hotkeyMethod());
    swatches->setDragMethod(hotkey->dragMethod());
    connect(hotkey, &HotkeyCapture::methodChanged, sampler, &Sampler::setHotkeyMethod);
    connect(hotkey, &HotkeyCapture::methodChanged, swatches,
            [swatches](bool hotkeyMethod) { swatches->setDragMethod(!hotkeyMethod); });

    pick->setZoom(sampler->zoomOn(), sampler->zoomRadius());
    pick->setKeyboardLookup(hotkey->keyboardLookup());
    connect(sampler, &Sampler::zoomChanged, pick, &FrozenPick::setZoom);
    pick->setSampleSize(sampler->sampleSize());
    connect(m_sampleSize.get(), &SampleSizeChoice::sizeChosen, sampler, &Sampler::setSampleSize);
    connect(sampler, &Sampler::sampleSizeChanged, pick, &FrozenPick::setSampleSize);
    connect(m_colourManagement.get(), &ColourManagement::managedChanged, sampler,
            [sampler, &desktop = m_services.desktop](bool managed) {
                // Asked for when first needed: a session that never manages colour watches
                // no profile.
                if (managed)
                    sampler->setDisplayProfiles(&desktop.displayProfiles());
                sampler->setColourManaged(managed);
            });
    connect(m_sampleSize.get(), &SampleSizeChoice::writeFailed, this,
            &TFormGetcolor::showSettingsError);
    connect(m_colourManagement.get(), &ColourManagement::writeFailed, this,
            &TFormGetcolor::showSettingsError);
    connect(m_paletteExchange.get(), &PaletteExchange::writeFailed, this,
            &TFormGetcolor::showSettingsError);
    pick->setShownColour(
        [sampler](QPoint at, COLORREF device) { return sampler->shownColour(at, device); });
    connect(sampler, &Sampler::liveSampled, swatches, &Swatches::showLiveColour);
    connect(sampler, &Sampler::dragSampled, swatches, &Swatches::showDragColour);
    connect(swatches, &Swatches::dragMoved, sampler, &Sampler::sampleDragAt);

    // Every capture, whatever its source, is the sampler's colour in this order: the
    // swatch, the list's new top row, the mixer.
    connect(hotkey, &HotkeyCapture::captureRequested, sampler,
            [sampler] { sampler->capture(CaptureSource::HotKey); });
    connect(swatches, &Swatches::dropped, sampler,
            [sampler] { sampler->capture(CaptureSource::SwatchDrop); });
    connect(pick, &FrozenPick::picked, sampler, [sampler](QPoint at, bool drop) {
        sampler->captureAt(at, drop ? CaptureSource::FrozenDrop : CaptureSource::FrozenPick);
    });
    connect(sampler, &Sampler::colourCaptured, swatches,
            [swatches](COLORREF colour, const QString &, CaptureSource source) {
                swatches->showCaptured(colour, source);
            });
    connect(sampler, &Sampler::colourCaptured, list,
            [list](COLORREF colour, const QString &text) { list->insertCapture(text, colour); });
    connect(sampler, &Sampler::colourCaptured, m_mixer.get(),
            [mixer = m_mixer.get()](COLORREF colour) { mixer->showColour(colour); });
    wireDelivery();

    connect(pick, &FrozenPick::message, this, [this](const QString &text) { showHint(text); });
    connect(sampler, &Sampler::message, this, [this](const QString &text) { showHint(text); });
    connect(sampler, &Sampler::messageWithdrawn, this, &TFormGetcolor::withdrawHint);
    connect(m_notices.get(), &NoticeHandlers::message, this,
            [this](const QString &text) { showHint(text); });
    if (can.pickNeedsFrozenScreen) {
        // A swatch drag picks from the frozen screen.
        swatches->setDragHandedOver(true);
        connect(swatches, &Swatches::dragStarted, pick,
                [pick, swatches](int slot) { pick->startDrag(swatches->slotImage(slot)); });
        // Unless live following reads the screen, the hot key has no pixel to capture.
        hotkey->setLiveScreen(&m_services.desktop.screen());
        connect(hotkey, &HotkeyCapture::frozenPickRequested, pick, &FrozenPick::start);
    }
    // A key another program holds is said in the window, not on standard error alone.
    const QString hotkeyDetails = can.desktopOwnsHotkey ? waylandHintDetails() : QString();
    connect(hotkey, &HotkeyCapture::registrationFailed, this,
            [this, hotkeyDetails](const QString &line) { showHint(line, hotkeyDetails, false); });
    connect(hotkey, &HotkeyCapture::registrationRestored, this, &TFormGetcolor::withdrawHint);
    if (can.desktopOwnsHotkey) {
        // The desktop decides the binding, and a failure may come long after start-up.
        hotkey->setDesktopOwnsBinding(true);
        connect(hotkey, &HotkeyCapture::awaitingApproval, this,
                [this](const QString &line) { showHint(line, waylandHintDetails()); });
    }
    if (m_liveFollowing)
        connect(m_liveFollowing.get(), &LiveFollowing::message, this,
                [this](const QString &text) { showHint(text); });
}

// The clipboard and the notifications take each capture after the window has shown it.
void TFormGetcolor::wireDelivery()
{
    ValueCopy *copy = m_valueCopy.get();
    CaptureNotice *notice = m_captureNotice.get();
    connect(m_sampler.get(), &Sampler::colourCaptured, copy,
            [copy](COLORREF, const QString &text) { copy->captured(text); });
    connect(m_sampler.get(), &Sampler::colourCaptured, notice,
            [notice](COLORREF colour, const QString &text) { notice->captured(colour, text); });
    connect(copy, &ValueCopy::valueCopyAsked, m_listHandlers.get(),
            &ColorListHandlers::Button1Click);
    // A pick asked for by the command line that ends without a capture leaves the next
    // capture as the items say.
    const auto forget = [copy, notice] {
        copy->forgetNextCapture();
        notice->forgetNextCapture();
    };
    connect(&m_frozenPick->picker(), &FrozenPicker::cancelled, copy, forget);
    connect(&m_frozenPick->picker(), &FrozenPicker::failed, copy, forget);
    connect(notice, &CaptureNotice::message, this, [this](const QString &text) { showHint(text); });
    connect(copy, &ValueCopy::writeFailed, this, &TFormGetcolor::showSettingsError);
    connect(notice, &CaptureNotice::writeFailed, this, &TFormGetcolor::showSettingsError);
}

void TFormGetcolor::pickFor(const PickDelivery &delivery)
{
    if (delivery.copy)
        m_valueCopy->copyNextCapture();
    if (delivery.notify)
        m_captureNotice->notifyNextCapture();
    m_frozenPick->start();
}

QString TFormGetcolor::waylandHintLine()
{
    return QCoreApplication::translate(
        "TFormGetcolor", "Wayland：窗口无法定位或置顶。取色：设置 → 实时跟随指针 (GNOME/KDE)、"
                         "冻结屏幕取色，或为 colvane --pick 设桌面快捷键");
}

QString TFormGetcolor::waylandHintDetails()
{
    return QCoreApplication::translate(
        "TFormGetcolor",
        "在 Wayland 下，本窗口无法自行定位，也无法保持在最前；窗口之外的指针位置只能通过屏幕共享"
        "获得：在 GNOME 和 KDE 中，设置 → 实时跟随指针 会向桌面请求一次（桌面会记住您的选择），"
        "之后即可实时跟随指针，共享期间桌面会显示共享提示。桌面通过门户提供全局快捷键时"
        "（KDE Plasma 5.27、GNOME 48）热键可用：绑定由桌面管理，也可在桌面中修改；未开启实时"
        "跟随时，按下热键会冻结屏幕后取色。\n"
        "取色方法：设置 → 冻结屏幕取色、拖动调色盘（拖动取色方式），或设置一个运行 "
        "colvane --pick 的桌面快捷键：\n"
        "  sway：bindsym Mod4+c exec colvane --pick\n"
        "  GNOME：设置 → 键盘 → 键盘快捷键 → 查看及自定义快捷键 → 自定义快捷键 → +，"
        "命令填 colvane --pick，再设置快捷键。");
}

void TFormGetcolor::showHint(const QString &line, const QString &details, bool toStandardError)
{
    if (!m_hint)
        m_hint = new HintLine(client());
    if (toStandardError)
        printUserMessage(details.isEmpty() ? line : line + u'\n' + details);
    m_hint->place(m_ui->StatusBar->geometry());
    m_hint->say(line, details);
}

void TFormGetcolor::withdrawHint(const QString &line)
{
    if (m_hint)
        m_hint->withdraw(line);
}

QString TFormGetcolor::hintText() const
{
    return m_hint ? m_hint->line() : QString();
}

QString TFormGetcolor::captionFor(const QString &fileVersion)
{
    if (fileVersion.isEmpty())
        return ApplicationTitle();
    // The designed caption runs the version on without a space; English puts one in.
    return QCoreApplication::translate("TFormGetcolor", "%1%2")
        .arg(ApplicationTitle(), fileVersion);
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
    m_settings = std::make_unique<IniSettings>(m_services.settingsPath);
    m_hotkeyCapture->setSettings(m_settings.get());
    m_frozenPick->setSettings(m_settings.get());
    m_paletteExchange->setSettings(m_settings.get());

    m_hotkeyCapture->setHotkeyMethod(m_settings->ReadBool(SettingsKeys::Method));
    move(WindowPlacement::placed(
        {m_settings->ReadInteger(SettingsKeys::Left), m_settings->ReadInteger(SettingsKeys::Top)},
        {SettingsKeys::Left.defaultValue, SettingsKeys::Top.defaultValue}, Width,
        CaptionBar::Height, screenAreas()));
    m_templates->load(m_settings.get());
    m_listHandlers->setFormatIndex(
        m_templates->formats().restoredIndex(m_settings->ReadInteger(SettingsKeys::ComboxIndex),
                                             m_settings->ReadString(SettingsKeys::FormatTemplate)));
    // After the format: the kept rows are written in it.
    m_history->load(*m_settings);
    m_sampleSize->load(*m_settings);
    m_colourManagement->load(*m_settings);
    m_valueCopy->load(*m_settings);
    m_captureNotice->load(*m_settings);
    m_hotkeyCapture->applyStoredCaptions();
    // Every read gave the defaults; the file itself stays as it is.
    if (const QString fault = m_settings->readFault(); !fault.isEmpty())
        showHint(fault);
    m_sampler->start();
    m_hotkeyCapture->registerAtStartup();
    m_swatches->setupSlots();
    if (m_liveFollowing)
        m_liveFollowing->start(*m_settings);
    resize(Width, Mixer::CollapsedHeight);
    // The designed place (255, 280) leaves a screen of 1600 x 900 at scale 2, which is
    // 800 x 450 to Qt: the window stays wholly on the screen it opens on.
    keepOnScreenOf(this, this);
    setCaption(captionFor(FileVersionText()));
    m_running = true;
    return StartResult::Running;
}

void TFormGetcolor::showSettingsError(const QString &error)
{
    QMessageBox::critical(this, ApplicationTitle(), error);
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

// The designed text, with the words item 2 needs: a swatch picks only in the drag method.
QString TFormGetcolor::helpText()
{
    return QCoreApplication::translate("TFormGetcolor",
                                       "欢迎您使用Kevra屏幕取色精灵\r\n"
                                       "您可以有两种方法获取屏幕上任一点的颜色\r\n"
                                       "\r\n"
                                       "1,将鼠标移到屏幕一处,通过自定义的热键(缺省键Alt+C)取色.\r\n"
                                       "2,选择 设置 → 取色方式 → 调色盘拖动取色 后,"
                                       "拖动调色盘上9个色块中的任一个到屏幕一处,\r\n"
                                       "释放鼠标取色.");
}

void TFormGetcolor::N11Click()
{
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("TFormGetcolor", "帮助", "the help box's title"),
                    helpText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("HelpBox"));
    box.exec();
}

bool TFormGetcolor::windowHasTheKeys() const
{
    const QWidget *focus = focusWidget();
    return !focus || focus == m_form;
}

// Keys no widget took: where the pointer can be moved and no control has the keys, the
// arrows aim the live sample one device pixel at a time and Enter or Space captures as the
// hot key does. A focused button takes Enter as it takes Space.
void TFormGetcolor::keyPressEvent(QKeyEvent *event)
{
    if (!windowHasTheKeys()) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (button && enter && !(event->modifiers() & ~Qt::KeypadModifier))
            return button->animateClick();
        return SkinnedWindow::keyPressEvent(event);
    }
    PointerMover *mover = m_services.desktop.pointerMover();
    const PrecisionKey precise = PrecisionKeyFor(event->key(), event->modifiers());
    if (!mover || !m_hotkeyCapture->hotkeyMethod() || precise.action == PrecisionKey::Action::None)
        return SkinnedWindow::keyPressEvent(event);
    if (precise.action == PrecisionKey::Action::Move) {
        mover->moveBy(precise.step);
        m_sampler->pointerWarped();
        return;
    }
    // Sampled now, not at the next tick: an arrow pressed just before may have moved it.
    if (const std::optional<QPoint> at = m_services.desktop.screen().pointerPosition())
        m_sampler->captureAt(*at, CaptureSource::HotKey);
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
        settings.WriteInteger(SettingsKeys::ComboxIndex, m_listHandlers->formatIndex()) &&
        writeSelectedTemplate(settings, m_listHandlers->selectedTemplate());
    if (!written) {
        // The remaining writes would fail the same way; the hot key is still released
        // and the window still closes.
        QMessageBox::critical(this, ApplicationTitle(), settings.errorString());
    }
    m_history->flush();
    m_hotkeyCapture->unregisterAtShutdown();
    if (m_liveFollowing)
        m_liveFollowing->stop();
}

// A file that never had a template selected keeps its designed keys alone.
bool TFormGetcolor::writeSelectedTemplate(IniSettings &settings, const QString &name)
{
    if (name.isEmpty() && settings.ReadString(SettingsKeys::FormatTemplate).isEmpty())
        return true;
    return settings.WriteString(SettingsKeys::FormatTemplate, name);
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
        m_hint->place(m_ui->StatusBar->geometry());
        m_hint->raise();
    }
}

void TFormGetcolor::applyDesignFonts()
{
    for (auto *text : {m_ui->lab_xy, m_ui->lab_rgb})
        text->setFont(designFont(12));
    for (QLabel *label : {m_ui->lab_r, m_ui->lab_g, m_ui->lab_b})
        label->setFont(designFont(13));
    // The menu bar keeps its designed height: a desktop's larger menu font would not fit.
    // Nor would the status bar's texts fit their panels.
    m_ui->bsSkinMainMenuBar1->setFont(designFont(12));
    m_ui->StatusBar->setFont(designFont(12));
}

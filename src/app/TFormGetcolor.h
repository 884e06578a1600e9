#pragma once

#include "PickerState.h"
#include "SkinnedWindow.h"
#include "ui_TFormGetcolor.h"

#include <memory>

class GlobalHotkey;
class LinkOpener;
class ScreenReader;
class ScreenWatcher;
class Sampler;
class ColorListHandlers;
class Mixer;
class HotkeyCapture;
class Swatches;
class PaletteOpener;
class NoticeHandlers;

// What the main window needs from the desktop; tests pass fakes.
struct DesktopServices
{
    ScreenReader *screen = nullptr;
    ScreenWatcher *watcher = nullptr; // null: the sampler looks every display frame
    GlobalHotkey *hotkey = nullptr;
    LinkOpener *links = nullptr;
    QString companionDir;      // where libKVline.so is looked for first
    QString settingsPath;      // Colvane.ini
    QString noticeBaseAddress; // "http://host"
    int noticeInterval = 0;    // milliseconds; 0 keeps the standard ten seconds
};

// The main window: every control, the menus, start-up and shutdown. The handlers of
// the other subsystems live in their controllers, created here in start-up order.
class TFormGetcolor : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr int CollapsedHeight = 246;
    static constexpr int Width = 386;
    static constexpr QSize DesignedClientSize{433, 310};

    enum class StartResult
    {
        Running,
        Inert,
        Terminate
    };

    explicit TFormGetcolor(DesktopServices services, QWidget *parent = nullptr);
    ~TFormGetcolor() override;

    // The start-up sequence; runs once before the window is first shown.
    StartResult FormCreate();

    Ui::TFormGetcolor ui;
    PickerState state;

    void MontopClick();
    void N7Click();
    void N11Click();

    static QString captionFor(const QString &fileVersion);
    static QString helpText();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormClose();
    void applyDesignFonts();
    void placeStatusBar();
    void createControllers();

    DesktopServices m_services;
    QWidget *m_form;
    bool m_running = false;
    std::unique_ptr<IniSettings> m_settings;
    std::unique_ptr<Sampler> m_sampler;
    std::unique_ptr<ColorListHandlers> m_listHandlers;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<HotkeyCapture> m_hotkeyCapture;
    std::unique_ptr<Swatches> m_swatches;
    std::unique_ptr<PaletteOpener> m_paletteOpener;
    std::unique_ptr<NoticeHandlers> m_notices;
};

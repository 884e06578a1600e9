#pragma once

#include "core/PickerState.h"
#include "skin/SkinnedWindow.h"

#include <memory>

namespace Ui {
class TFormGetcolor;
}
class DesktopBackend;
class FrozenPick;
class QAction;
class QLabel;
class LinkOpener;
class Sampler;
class ColorListHandlers;
class Mixer;
class HotkeyCapture;
class Swatches;
class PaletteOpener;
class NoticeHandlers;
class IniSettings;
class LiveFollowing;
class MenuBarKeys;
class TemplateEditor;
class SampleSizeChoice;
class ColourManagement;
class ValueCopy;
class CaptureNotice;
struct PickDelivery;
class PaletteExchange;
class HistoryKeeper;
class HintLine;

// What the main window needs from the desktop; tests pass fakes.
struct DesktopServices
{
    DesktopServices(DesktopBackend &desktop, LinkOpener &links) : desktop(desktop), links(links) {}

    DesktopBackend &desktop;
    LinkOpener &links;
    QString companionDir;      // where libKVline.so and libcolvane-fetch.so are looked for first
    QString settingsPath;      // Colvane.ini
    QString historyPath;       // history.kvc; empty keeps no history
    QString noticeBaseAddress; // "http://host"
    int noticeInterval = 0;    // milliseconds; 0 keeps the standard ten seconds
};

// The main window: creates the controllers, each the owner of its widgets, wires them,
// and runs start-up and shutdown. It handles the window's own commands itself.
class TFormGetcolor : public SkinnedWindow
{
    Q_OBJECT
public:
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

    // TFormGetcolor "Kevra屏幕取色精灵": the start-up sequence; runs once before the
    // window is first shown.
    StartResult FormCreate();

    // The generated form, for the window's tests and the test probe.
    const Ui::TFormGetcolor &form() const { return *m_ui; }
    const PickerState &state() const { return m_state; }
    const NoticeHandlers &notices() const { return *m_notices; }
    const Swatches &swatches() const { return *m_swatches; }
    const Sampler &sampler() const { return *m_sampler; }
    const TemplateEditor &templates() const { return *m_templates; }
    FrozenPick *frozenPick() const { return m_frozenPick.get(); }
    // Null where the desktop has no live following to ask for.
    const LiveFollowing *liveFollowing() const { return m_liveFollowing.get(); }

    // One line in the hint area over the status bar (the whole text in its tool tip) and,
    // unless its sender printed it already, the whole text on standard error; the status
    // bar comes back after a while, or at once on a click on the line.
    void showHint(const QString &line, const QString &details = {}, bool toStandardError = true);
    // A line its sender takes back, no longer true: gone from the hint area if it shows there.
    void withdrawHint(const QString &line);
    QString hintText() const;
    // What the hint area says on a Wayland session.
    static QString waylandHintLine();
    static QString waylandHintDetails();

    // `colvane --pick` asked this copy: a pick from the frozen screen, its value also on the
    // clipboard or in a notification where the command says so.
    void pickFor(const PickDelivery &delivery);

    // TFormGetcolor: 设置 → 总在最前.
    void MontopClick();
    // TFormGetcolor: 文件 → 关闭.
    void N7Click();
    // TFormGetcolor: 帮助 → 帮助.
    void N11Click();

    static QString captionFor(const QString &fileVersion);
    static QString helpText();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // TFormGetcolor: stores the position and options, releases the hot key.
    void FormClose();
    static bool writeSelectedTemplate(IniSettings &settings, const QString &name);
    void applyDesignFonts();
    void placeStatusBar();
    void createControllers();
    void wireControllers();
    void wireDelivery();
    void showSettingsError(const QString &error);
    // No control has the keys: the arrows and Enter are the window's own.
    bool windowHasTheKeys() const;

    std::unique_ptr<Ui::TFormGetcolor> m_ui;
    PickerState m_state;
    DesktopServices m_services;
    QWidget *m_form;
    bool m_running = false;
    std::unique_ptr<IniSettings> m_settings;
    std::unique_ptr<Sampler> m_sampler;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<ColorListHandlers> m_listHandlers;
    std::unique_ptr<HotkeyCapture> m_hotkeyCapture;
    std::unique_ptr<Swatches> m_swatches;
    std::unique_ptr<PaletteOpener> m_paletteOpener;
    std::unique_ptr<NoticeHandlers> m_notices;
    std::unique_ptr<FrozenPick> m_frozenPick;
    std::unique_ptr<LiveFollowing> m_liveFollowing;
    std::unique_ptr<SampleSizeChoice> m_sampleSize;
    std::unique_ptr<ColourManagement> m_colourManagement;
    std::unique_ptr<TemplateEditor> m_templates;
    std::unique_ptr<ValueCopy> m_valueCopy;
    std::unique_ptr<CaptureNotice> m_captureNotice;
    std::unique_ptr<PaletteExchange> m_paletteExchange;
    std::unique_ptr<HistoryKeeper> m_history;
    HintLine *m_hint = nullptr;
    MenuBarKeys *m_menuBarKeys;
};

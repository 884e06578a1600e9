#include "TFormHotkey.h"

#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "skin/DesignFont.h"
#include "skin/WindowFit.h"
#include "ui_TFormHotkey.h"

#include <QApplication>
#include <QMessageBox>

TFormHotkey::TFormHotkey(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TFormHotkey>())
{
    ui->setupUi(this);
    setFont(designFont(12));
    // As designed, or wider where the window manager needs room for the whole title.
    setFixedSize(std::max(155, widthForTitle(windowTitle())), 113);
    connect(ui->Button1, &QPushButton::clicked, this, &TFormHotkey::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TFormHotkey::Button2Click);
}

// Defined here because the unique_ptr needs the complete Ui::TFormHotkey to delete it.
TFormHotkey::~TFormHotkey() = default;

void TFormHotkey::Button2Click()
{
    reject();
}

void TFormHotkey::Button1Click()
{
    const TShortCut value = ui->HotKey1->value();
    const QString text = ShortCutToText(value);
    if (m_settings && !m_settings->WriteString(SettingsKeys::Hotkey, text)) {
        // Nothing else happens: the old key stays registered and the dialog stays open.
        QMessageBox::critical(this, ApplicationTitle(), m_settings->errorString());
        return;
    }
    emit hotkeyChosen(value, text);
    accept();
}

void TFormHotkey::FormShow()
{
    const QString stored = m_settings ? m_settings->ReadString(SettingsKeys::Hotkey)
                                      : SettingsKeys::Hotkey.defaultText();
    ui->HotKey1->setValue(TextToShortCut(stored));
    ui->HotKey1->setFocus();
}

void TFormHotkey::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (QWidget *owner = parentWidget())
            placeCentredOn(this, owner);
    }
    QDialog::setVisible(visible);
}

void TFormHotkey::setKeyboardLookup(KeyboardLookup lookup)
{
    ui->HotKey1->setKeyboardLookup(std::move(lookup));
}

void TFormHotkey::setDesktopOwnsBinding(bool owns)
{
    ui->DesktopNote->setVisible(owns);
}

void TFormHotkey::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

#include "TFormTemplates.h"

#include "core/FileVersion.h"
#include "core/IniSettings.h"
#include "skin/WindowFit.h"
#include "ui_TFormTemplates.h"

#include <QMessageBox>
#include <QStyle>

namespace {

// The example every template is shown with while it is typed.
constexpr COLORREF ExampleColour = RGB(70, 130, 180);

} // namespace

TFormTemplates::TFormTemplates(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFormTemplates>())
{
    ui->setupUi(this);
    connect(ui->btn_add, &QPushButton::clicked, this, &TFormTemplates::btn_addClick);
    connect(ui->btn_replace, &QPushButton::clicked, this, &TFormTemplates::btn_replaceClick);
    connect(ui->btn_remove, &QPushButton::clicked, this, &TFormTemplates::btn_removeClick);
    connect(ui->btn_ok, &QPushButton::clicked, this, &TFormTemplates::btn_okClick);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->TemplateList, &QListWidget::currentRowChanged, this,
            &TFormTemplates::TemplateListChange);
    connect(ui->edt_text, &QLineEdit::textEdited, this, &TFormTemplates::showExample);
}

TFormTemplates::~TFormTemplates() = default;

void TFormTemplates::setVisible(bool visible)
{
    // Qt centres a dialog on its owner but may leave it partly off the owner's screen.
    if (visible && !isVisible() && parentWidget())
        placeCentredOn(this, parentWidget());
    QDialog::setVisible(visible);
}

void TFormTemplates::setEntries(const QList<TemplateEntry> &entries)
{
    m_entries = entries;
    fillList(-1);
    ui->edt_name->clear();
    ui->edt_text->clear();
    ui->lab_message->clear();
    ui->edt_name->setFocus();
}

void TFormTemplates::fillList(int currentRow)
{
    const QSignalBlocker quiet(ui->TemplateList);
    ui->TemplateList->clear();
    const QIcon unusable = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int row = 0; row < m_entries.size(); ++row) {
        const TemplateEntry &entry = m_entries.at(row);
        auto *item = new QListWidgetItem(entry.name, ui->TemplateList);
        // As the file is read: an entry is judged against the names before it.
        QStringList before;
        for (int i = 0; i < row; ++i)
            before.append(m_entries.at(i).name);
        if (const auto fault = templateFault(entry, before)) {
            item->setIcon(unusable);
            item->setToolTip(fault->describe());
        }
    }
    ui->TemplateList->setCurrentRow(currentRow);
    ui->btn_replace->setEnabled(currentRow >= 0);
    ui->btn_remove->setEnabled(currentRow >= 0);
}

void TFormTemplates::TemplateListChange()
{
    const int row = ui->TemplateList->currentRow();
    ui->btn_replace->setEnabled(row >= 0);
    ui->btn_remove->setEnabled(row >= 0);
    if (row < 0)
        return;
    const TemplateEntry &entry = m_entries.at(row);
    ui->edt_name->setText(entry.name);
    ui->edt_text->setText(entry.text);
    // An entry the file brought in unusable says why, as a refused one does.
    if (const auto fault = templateFault(entry, namesBut(row)))
        showFault(*fault);
    else
        showExample();
}

TemplateEntry TFormTemplates::typedEntry() const
{
    return {ui->edt_name->text().trimmed(), ui->edt_text->text()};
}

QStringList TFormTemplates::namesBut(int row) const
{
    QStringList names;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (i != row)
            names.append(m_entries.at(i).name);
    }
    return names;
}

bool TFormTemplates::refused(const TemplateEntry &entry, const QStringList &takenNames)
{
    const auto fault = templateFault(entry, takenNames);
    if (fault)
        showFault(*fault);
    return fault.has_value();
}

void TFormTemplates::showFault(const TemplateFault &fault)
{
    ui->lab_message->setText(fault.describe());
    QLineEdit *field = fault.inText ? ui->edt_text : ui->edt_name;
    field->setFocus();
    if (!fault.inText)
        field->selectAll();
    else if (fault.position < field->text().size())
        field->setSelection(int(fault.position), 1);
    else
        field->setCursorPosition(int(fault.position));
}

void TFormTemplates::showExample()
{
    const QString text = ui->edt_text->text();
    const auto compiled = ColourTemplate::compile(text);
    if (const auto *error = std::get_if<ColourTemplate::Error>(&compiled)) {
        ui->lab_message->setText(TemplateFault{true, error->position, error->message}.describe());
        return;
    }
    ui->lab_message->setText(
        text.isEmpty()
            ? QString()
            : tr("Steel blue: %1").arg(std::get<ColourTemplate>(compiled).format(ExampleColour)));
}

void TFormTemplates::btn_addClick()
{
    const TemplateEntry entry = typedEntry();
    if (refused(entry, namesBut(-1)))
        return;
    m_entries.append(entry);
    fillList(int(m_entries.size()) - 1);
    showExample();
}

void TFormTemplates::btn_replaceClick()
{
    const int row = ui->TemplateList->currentRow();
    const TemplateEntry entry = typedEntry();
    if (row < 0 || refused(entry, namesBut(row)))
        return;
    m_entries[row] = entry;
    fillList(row);
    showExample();
}

void TFormTemplates::btn_removeClick()
{
    const int row = ui->TemplateList->currentRow();
    if (row < 0)
        return;
    m_entries.removeAt(row);
    fillList(-1);
    ui->edt_name->clear();
    ui->edt_text->clear();
    ui->lab_message->clear();
}

void TFormTemplates::btn_okClick()
{
    if (m_settings && !writeTemplates(*m_settings, m_entries)) {
        // The dialog stays open with the list as it was edited.
        QMessageBox::critical(this, ApplicationTitle(), m_settings->errorString());
        return;
    }
    emit templatesChosen(m_entries);
    accept();
}

#include "ExportFrameDialog.h"

#include "ui_ExportFrameDialog.h"

ExportFrameDialog::ExportFrameDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ExportFrameDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ExportFrameDialog::~ExportFrameDialog() = default;

void ExportFrameDialog::setTemplateName(const QString &name)
{
    setWindowTitle(tr("Export with the Template \"%1\"").arg(name));
}

void ExportFrameDialog::setFrame(const QString &header, const QString &footer)
{
    m_ui->edt_header->setPlainText(header);
    m_ui->edt_footer->setPlainText(footer);
}

QString ExportFrameDialog::header() const
{
    return m_ui->edt_header->toPlainText();
}

QString ExportFrameDialog::footer() const
{
    return m_ui->edt_footer->toPlainText();
}

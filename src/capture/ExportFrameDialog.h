#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ExportFrameDialog;
}

// The text around the rows of a template's export: a header and a footer, either may be empty.
class ExportFrameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportFrameDialog(QWidget *parent = nullptr);
    ~ExportFrameDialog() override;

    void setTemplateName(const QString &name);
    void setFrame(const QString &header, const QString &footer);
    QString header() const;
    QString footer() const;

private:
    std::unique_ptr<Ui::ExportFrameDialog> m_ui;
};

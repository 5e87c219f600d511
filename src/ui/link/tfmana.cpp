/*
 * Puts a password check in front of further access. The edit is emptied and focused each time the
 * dialog is shown. Button1Click accepts the dialog only when HardwareSettings::gateAccepts
 * approves the typed text against the workspace; otherwise it prompts and the dialog stays open
 * for another try.
 */
#include "ui/link/tfmana.h"

#include "project/hardwaresettings.h"
#include "ui/app/userprompts.h"
#include "ui_tfmana.h"

#include <QShowEvent>

namespace lumetra {

TFMANA::TFMANA(const ControlContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::TFMANA>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFMANA::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TFMANA::~TFMANA() = default;

QLineEdit *TFMANA::passwordEdit() const
{
    return m_ui->Edit1;
}

QPushButton *TFMANA::confirmButton() const
{
    return m_ui->Button1;
}

void TFMANA::showEvent(QShowEvent *event)
{
    // Clearing on every show keeps a password typed at an earlier opening out of the edit.
    QDialog::showEvent(event);
    m_ui->Edit1->clear();
    m_ui->Edit1->setFocus();
}

void TFMANA::Button1Click()
{
    if (!HardwareSettings::gateAccepts(*m_context.workspace, m_ui->Edit1->text())) {
        m_context.prompts().information(this, tr("密码错误,请重新录入。"));
        return;
    }
    accept();
}

void TFMANA::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

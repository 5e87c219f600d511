/*
 * Sends the moving-border switch to the card. Button1Click reads the check box, passes it with the
 * workspace to DisplayControl::Sendlsbk over the port's link and reports the outcome through the
 * context.
 */
#include "ui/link/tflsbk.h"

#include "link/displaycontrol.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui_tflsbk.h"

namespace lumetra {

TF_LSBK::TF_LSBK(const ControlContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::TF_LSBK>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    connect(m_ui->Button1, &QPushButton::clicked, this, &TF_LSBK::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TF_LSBK::~TF_LSBK() = default;

QCheckBox *TF_LSBK::borderBox() const
{
    return m_ui->CheckBox1;
}

QPushButton *TF_LSBK::sendButton() const
{
    return m_ui->Button1;
}

void TF_LSBK::Button1Click()
{
    // The send button is disabled for the length of the send and enabled again before the outcome
    // is reported.
    m_ui->Button1->setEnabled(false);
    const CommandOutcome outcome =
        DisplayControl::Sendlsbk(m_context.port->link(), *m_context.workspace, m_ui->CheckBox1->isChecked());
    m_ui->Button1->setEnabled(true);
    m_context.report(this, outcome, tr("流水边框"));
}

void TF_LSBK::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

/*
 * Sets up the about dialog from its form and fills in the version, the icon and the logo.
 */
#include "ui/app/aboutbox.h"

#include "ui_aboutbox.h"

#include "model/version.h"
#include "ui/project/templatechooser.h"

#include <QApplication>

namespace lumetra {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutBox>())
{
    m_ui->setupUi(this);
    setFixedSize(384, 226);
    // Fills the lowest %N placeholder of the label's form text with the version.
    m_ui->Version->setText(m_ui->Version->text().arg(QLatin1String(Version)));
    m_ui->ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    m_ui->Logo->setPixmap(QPixmap::fromImage(TemplateChooser::templatePicture(4)));
    connect(m_ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() = default;

void AboutBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Retranslating restores the label's form text with its placeholder, so the version must
        // be filled in again.
        m_ui->Version->setText(m_ui->Version->text().arg(QLatin1String(Version)));
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

/*
 * A plain date and time picker. The caller seeds the calendar and time edit through the accessors,
 * runs the dialog and reads them back only when it was accepted, as TF_usb::Button1Click does.
 */
#include "ui/link/tfseltime.h"

#include "ui_tfseltime.h"

#include "ui/app/pickerinput.h"

namespace lumetra {

TF_seltime::TF_seltime(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TF_seltime>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    PickerInput::selectSectionOnClick(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TF_seltime::~TF_seltime() = default;

QCalendarWidget *TF_seltime::calendar() const
{
    return m_ui->MonthCalendar1;
}

QTimeEdit *TF_seltime::timePicker() const
{
    return m_ui->DateTimePicker2;
}

void TF_seltime::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

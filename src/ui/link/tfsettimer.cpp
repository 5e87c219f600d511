/*
 * Shows the computer's clock, ticking once a second while the dialog is visible, and edits the
 * power-on and power-off times seeded from the display record. pickedTimes reads both pickers.
 * Button3Click stores the times in the default project, and Button1Click stores them, then sends
 * them to the card with one reading of m_clock. setClock replaces the clock source, and both the
 * panel and the send use it.
 */
#include "ui/link/tfsettimer.h"

#include "link/displaycontrol.h"
#include "model/coretext.h"
#include "model/error.h"
#include "ui/app/pickerinput.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui_tfsettimer.h"

#include <QTimer>

namespace lumetra {

TFSETTIMER::TFSETTIMER(const ControlContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::TFSETTIMER>()),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    m_ui->setupUi(this);
    setFixedSize(size());
    PickerInput::selectSectionOnClick(this);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // 1000 ms gives the one-second tick; the timer is a child of the dialog and is deleted with
    // it.
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &TFSETTIMER::Timer1Timer);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFSETTIMER::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TFSETTIMER::Button3Click);

    const DisplayRecord &d = m_context.workspace->display();
    m_ui->DateTimePicker2->setTime(QTime(d.PowerOnHour, d.PowerOnMinute, 0));
    m_ui->DateTimePicker3->setTime(QTime(d.PowerOffHour, d.PowerOffMinute, 0));
}

TFSETTIMER::~TFSETTIMER() = default;

QLabel *TFSETTIMER::clockPanel() const
{
    return m_ui->Panel1;
}

QTimeEdit *TFSETTIMER::powerOnPicker() const
{
    return m_ui->DateTimePicker2;
}

QTimeEdit *TFSETTIMER::powerOffPicker() const
{
    return m_ui->DateTimePicker3;
}

QPushButton *TFSETTIMER::sendButton() const
{
    return m_ui->Button1;
}

QPushButton *TFSETTIMER::saveButton() const
{
    return m_ui->Button3;
}

void TFSETTIMER::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Painting once before starting fills the panel at once instead of after the first second.
    Timer1Timer();
    m_timer1->start();
}

void TFSETTIMER::hideEvent(QHideEvent *event)
{
    // Stopping on hide keeps the panel from updating while the dialog is hidden; showEvent starts
    // the timer again.
    m_timer1->stop();
    QDialog::hideEvent(event);
}

void TFSETTIMER::Timer1Timer()
{
    m_ui->Panel1->setText(CoreText::translate(DisplayControl::clockPanelText(*m_context.workspace, m_clock())));
}

PowerTimes TFSETTIMER::pickedTimes() const
{
    PowerTimes times;
    times.OnHour = m_ui->DateTimePicker2->time().hour();
    times.OnMinute = m_ui->DateTimePicker2->time().minute();
    times.OffHour = m_ui->DateTimePicker3->time().hour();
    times.OffMinute = m_ui->DateTimePicker3->time().minute();
    return times;
}

bool TFSETTIMER::Button3Click()
{
    try {
        DisplayControl::saveTimer(*m_context.workspace, m_context.defaultProject, pickedTimes());
    } catch (const Error &e) {
        // The default project file could not be written.
        m_context.prompts().information(this, e.text());
        return false;
    }
    return true;
}

void TFSETTIMER::Button1Click()
{
    // A failed save returns here, so nothing is sent that could not be stored.
    if (!Button3Click())
        return;
    m_ui->Button1->setEnabled(false);
    const CommandOutcome outcome =
        DisplayControl::SendTimer(m_context.port->link(), *m_context.workspace, m_clock(), pickedTimes());
    m_ui->Button1->setEnabled(true);
    m_context.report(this, outcome, tr("开关机及校准时间"));
}

void TFSETTIMER::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Redraws the panel in the new language at once rather than at the next tick.
        Timer1Timer();
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

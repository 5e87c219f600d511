/*
 * Runs the display search dialog. Showing it starts an automatic search over the window's port
 * list, narrowed by PortSettings::searchPorts. DisplaySearch reports back into the bar, the label
 * and the port box. The manual button instead opens PortSetupDialog and applies the chosen port.
 * Both paths change the workspace through the context and end by refreshing the status panels from
 * it.
 */
#include "ui/link/tfcom.h"

#include "link/displaysearch.h"
#include "link/portsettings.h"
#include "model/coretext.h"
#include "model/error.h"
#include "model/gbk.h"
#include "ui/app/statuspanels.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui/link/portsetupdialog.h"
#include "ui_tfcom.h"

#include <QComboBox>
#include <QShowEvent>

namespace lumetra {

TF_com::TF_com(const ControlContext &context, QComboBox *ports, StatusPanels *panels, QWidget *parent)
    : QDialog(parent), m_context(context), m_ports(ports), m_panels(panels), m_ui(std::make_unique<Ui::TF_com>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    connect(m_ui->Button1, &QPushButton::clicked, this, &TF_com::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TF_com::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &QDialog::reject);
}

TF_com::~TF_com() = default;

QLabel *TF_com::label() const
{
    return m_ui->Label1;
}

QProgressBar *TF_com::progressBar() const
{
    return m_ui->ProgressBar1;
}

QPushButton *TF_com::manualButton() const
{
    return m_ui->Button2;
}

void TF_com::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a programmatic show starts a search, not one the window system sends, for example on
    // restore from minimized; so opening the dialog searches once.
    if (!event->spontaneous())
        Button1Click();
}

void TF_com::Button1Click()
{
    QStringList listed;
    for (int i = 0; i < m_ports->count(); ++i)
        listed << m_ports->itemText(i);
    Workspace &ws = *m_context.workspace;
    const QStringList ports = PortSettings::searchPorts(listed, ws.display());
    // Disabled for the run, so a second click cannot start another search inside the progress
    // callbacks; it is enabled again after the run ends or throws Error.
    m_ui->Button1->setEnabled(false);
    try {
        DisplaySearch::run(m_context.port->link(), ws, ports, m_context.defaultProject,
                           [this, &ws](int progress, const QString &label) {
                               m_ui->ProgressBar1->setValue(progress);
                               if (!label.isEmpty())
                                   m_ui->Label1->setText(CoreText::translate(label));
                               // The list shows the port being probed, as the record does.
                               m_ports->setCurrentText(PortSettings::linkPortName(ws.display()));
                           });
    } catch (const Error &e) {
        // The search's error text goes into a box over this dialog rather than the main window.
        m_context.prompts().information(this, e.text());
    }
    m_ui->Button1->setEnabled(true);
    // Refreshed after either outcome, so the panels show the port and link the search left in the
    // record.
    m_panels->refresh(ws);
}

void TF_com::Button2Click()
{
    Workspace &ws = *m_context.workspace;
    DisplayRecord &d = ws.display();
    // The serial port before the choice, put back when the choice is a network name.
    const QByteArray before = d.SerialPort;
    if (!PortSetupDialog::chooseFor(d, *m_ports, m_context.prompts(), this))
        return;
    // The port chosen is the link: a serial one ends "TCP通讯", a device
    // server's name becomes it without taking the serial port's place.
    const QString chosen = fromGbk(d.SerialPort);
    if (NetworkAddress::isNetworkName(chosen))
        d.SerialPort = before;
    PortSettings::choosePort(ws, chosen);
    try {
        // ApplayCom returns the name the list should show; on Error the list and the link panel
        // keep their old text.
        const QString name = PortSettings::ApplayCom(ws, m_context.defaultProject);
        m_ports->setCurrentText(name);
        ws.StatusPanels[PanelLink] = linkTypeName(d.LinkType);
    } catch (const Error &e) {
        m_context.prompts().information(this, e.text());
    }
    m_panels->refresh(ws);
}

void TF_com::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

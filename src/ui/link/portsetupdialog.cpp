/*
 * Builds the modal port dialog and copies its choice into a DisplayRecord. chooseFor lists the
 * window's ports and opens the dialog on the record's GBK port and applied rate. Only on Accept
 * does it write the port back, if it is not blank, and the rate. The constructor seeds an editable
 * port box and a rate box that keeps each rate as item data.
 */
#include "ui/link/portsetupdialog.h"

#include "link/portsettings.h"
#include "model/gbk.h"
#include "ui/app/userprompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumetra {

QList<int> PortSetupDialog::rates()
{
    return {115200, 57600, 38400, 19200, 9600, 4800};
}

bool PortSetupDialog::chooseFor(DisplayRecord &display, const QComboBox &listed, UserPrompts &prompts, QWidget *parent)
{
    QStringList ports;
    for (int i = 0; i < listed.count(); ++i)
        ports << listed.itemText(i);
    // The rate shown is the one usePort would apply to the stored BaudRate, not the raw stored
    // value.
    PortSetupDialog setup(ports, fromGbk(display.SerialPort), PortSettings::appliedBaudRate(display.BaudRate), parent);
    if (prompts.runModal(setup) != QDialog::Accepted)
        return false;
    // A blank port keeps the record's port, but the rate is taken on every Accept.
    if (!setup.portName().isEmpty())
        display.SerialPort = toGbk(setup.portName());
    display.BaudRate = setup.baudRate();
    return true;
}

PortSetupDialog::PortSetupDialog(const QStringList &ports, const QString &port, int baudRate, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PortSetupDialog"));
    setWindowTitle(tr("设置窗体"));
    auto *group = new QGroupBox(tr("串口设置"), this);
    m_port = new QComboBox(group);
    m_port->setObjectName(QStringLiteral("ComboBoxPort"));
    // A port the list does not know (a device path) can be typed.
    m_port->setEditable(true);
    m_port->addItems(ports);
    m_port->setCurrentText(port);
    m_rate = new QComboBox(group);
    m_rate->setObjectName(QStringLiteral("ComboBoxBaudRate"));
    for (int rate : rates())
        m_rate->addItem(QString::number(rate), rate);
    // A rate outside the list, for example 1200, falls back to 9600, so findData always finds an
    // item here.
    const int rateIndex = m_rate->findData(rates().contains(baudRate) ? baudRate : 9600);
    m_rate->setCurrentIndex(rateIndex);
    auto *form = new QFormLayout(group);
    form->addRow(tr("端口"), m_port);
    form->addRow(tr("波特率"), m_rate);

    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The width is fixed at 300, and the height comes from the layout's hint.
    setFixedSize(300, sizeHint().height());
}

QString PortSetupDialog::portName() const
{
    return m_port->currentText().trimmed();
}

int PortSetupDialog::baudRate() const
{
    // Reads the item data, not the text, so the int stored at construction comes back without
    // parsing.
    return m_rate->currentData().toInt();
}

} // namespace lumetra

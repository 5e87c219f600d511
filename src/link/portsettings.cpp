/*
 * Moves the display's link settings between the display record, the workspace's serial settings
 * (ComPort, WorkingSettings, status panels) and the default project file. choosePort takes a name
 * from the user, the command line or the search and updates the record in memory only. ApplayCom
 * then derives the port name and baud rate actually used and writes the link keys to the file.
 * Combo1Change chains the two. availablePorts and searchPorts build the candidate lists, with a
 * usable stored network address placed ahead of the listed ports.
 */
#include "link/portsettings.h"

#include "link/linkmessages.h"
#include "model/displaykeys.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectfile.h"
#include "model/projectkeys.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace lumetra {

// Any other value falls back to 9600: 0, 2400 and 14400 all give 9600.
int32_t PortSettings::appliedBaudRate(int32_t stored)
{
    switch (stored) {
    case 4800:
    case 19200:
    case 38400:
    case 57600:
    case 115200:
        return stored;
    default:
        return 9600;
    }
}

QString PortSettings::ApplayCom(WorkspaceState &state, const QString &defaultProject)
{
    DisplayRecord &d = state.display();
    // The round trip normalises the record too. A stored rate of 2400 becomes 9600 in both ComPort
    // and the record, so the file below holds the rate the port really runs at.
    state.ComPort.PortName = d.SerialPort;
    state.ComPort.BaudRate = appliedBaudRate(d.BaudRate);
    d.SerialPort = state.ComPort.PortName;
    d.BaudRate = state.ComPort.BaudRate;
    const QString portName = linkPortName(d);
    state.ComPort.PortName = portName.toLocal8Bit();

    IniDocument ini = IniDocument::load(defaultProject);
    // Only link type, serial port and baud rate from the record, plus the network keys, are
    // written into the loaded document before it is saved.
    writeDisplayFields(ini, d, {&DisplayRecord::LinkType, &DisplayRecord::SerialPort, &DisplayRecord::BaudRate});
    writeNetworkKeys(ini, d);
    ini.save(defaultProject);

    setPortPanels(state);
    return portName;
}

std::optional<NetworkAddress> PortSettings::storedNetwork(const DisplayRecord &display)
{
    return NetworkAddress::fromParts(fromGbk(display.NetworkHost), display.NetworkPort);
}

QString PortSettings::linkPortName(const DisplayRecord &display)
{
    // Link type 1 is the TCP link. Without a usable stored address it falls back to the serial
    // port.
    if (display.LinkType == 1)
        if (const std::optional<NetworkAddress> address = storedNetwork(display))
            return address->portName();
    return fromGbk(display.SerialPort);
}

void PortSettings::choosePort(WorkspaceState &state, const QString &portName)
{
    DisplayRecord &d = state.display();
    const QString name = portName.trimmed();
    if (const std::optional<NetworkAddress> address = NetworkAddress::parse(name)) {
        d.LinkType = 1;
        d.NetworkHost = toGbk(address->Host);
        d.NetworkPort = address->Port;
    } else if (!NetworkAddress::isNetworkName(name)) {
        // The other link types only name the line in the status bar.
        if (d.LinkType == 1)
            d.LinkType = 0;
        d.SerialPort = toGbk(name);
    }
    // A malformed tcp:// name is used as it is and fails when opened.
    state.WorkingSettings.LinkType = d.LinkType;
    // In all three cases ComPort takes the name as given, not the one linkPortName would build.
    state.ComPort.PortName = name.toLocal8Bit();
    state.ComPort.BaudRate = appliedBaudRate(d.BaudRate);
    state.StatusPanels[PanelLink] = linkTypeName(d.LinkType);
}

QStringList PortSettings::searchPorts(const QStringList &listed, const DisplayRecord &display)
{
    QStringList ports;
    // The stored address goes first. A listed port that repeats it is skipped, so no name appears
    // twice.
    if (const std::optional<NetworkAddress> address = storedNetwork(display))
        ports << address->portName();
    for (const QString &port : listed)
        if (!ports.contains(port))
            ports << port;
    return ports;
}

QString PortSettings::Combo1Change(WorkspaceState &state, const QStringList &ports, const QString &selected,
                                   const QString &defaultProject)
{
    // With no ports nothing is applied or written, and the empty string is returned.
    if (ports.isEmpty())
        return QString();
    // Until UiReady is positive the selection is ignored and only the stored settings are applied.
    if (state.UiReady > 0) {
        // "串口" or the network keys reach the file with the other port
        // settings below.
        choosePort(state, selected);
    }
    return ApplayCom(state, defaultProject);
}

void PortSettings::requirePorts(const QStringList &ports)
{
    if (ports.isEmpty())
        throw Error(noSerialPortMessage());
}

QString PortSettings::virtualSignLink(const QString &home)
{
    return home + QStringLiteral("/virtual-sign");
}

QStringList PortSettings::availablePorts(const QString &home)
{
    QStringList ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports << info.systemLocation();
    // exists() follows the link: a link left by a stopped card is not listed.
    const QString link = virtualSignLink(home);
    // An empty home skips the check, so no "/virtual-sign" path relative to the current directory
    // is tried.
    if (!home.isEmpty() && QFileInfo::exists(link))
        ports << link;
    return ports;
}

} // namespace lumetra

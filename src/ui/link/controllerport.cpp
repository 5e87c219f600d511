/*
 * Builds the window's port from a transport, a PortTransport unless one is given, and a
 * ControllerLink over it and the workspace; usePort then points them at a named port.
 */
#include "ui/link/controllerport.h"

#include "link/portsettings.h"

namespace lumetra {

ControllerPort::ControllerPort(Workspace &workspace, std::unique_ptr<Transport> transport, QObject *parent)
    : QObject(parent), m_workspace(workspace),
      m_transport(transport ? std::move(transport) : std::make_unique<PortTransport>())
{
    // Built in the body once m_transport is set, because the link is handed the transport by
    // reference.
    m_link = std::make_unique<ControllerLink>(m_workspace, *m_transport);
}

void ControllerPort::usePort(const QString &name)
{
    // Kept in the display record too, which every selection copies back.
    if (!name.trimmed().isEmpty())
        PortSettings::choosePort(m_workspace, name);
    // Runs even for a blank name, so the current port still takes the display's rate.
    m_workspace.ComPort.BaudRate = PortSettings::appliedBaudRate(m_workspace.display().BaudRate);
}

} // namespace lumetra

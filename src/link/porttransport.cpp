/*
 * Wraps one inner Transport and forwards open, write, close and the state queries to it, relaying
 * its received and dropped signals as its own. open replaces the inner transport only when there
 * is none yet or the port name switches between the network and serial kinds. Otherwise it reopens
 * the same object under the new name, so a caller can move between both kinds of port through one
 * object.
 */
#include "link/porttransport.h"

#include "link/linkmessages.h"
#include "link/networkaddress.h"
#include "link/serialtransport.h"
#include "link/tcptransport.h"
#include "model/error.h"

namespace lumetra {

PortTransport::PortTransport(QObject *parent) : Transport(parent) {}

PortTransport::~PortTransport()
{
    // Closing here lets the inner transport shut its port before the unique_ptr destroys it.
    close();
}

std::unique_ptr<Transport> PortTransport::forPort(const QByteArray &portName)
{
    if (NetworkAddress::isNetworkName(portName))
        return std::make_unique<TcpTransport>();
    return std::make_unique<SerialTransport>();
}

void PortTransport::open(const QByteArray &portName, int baudRate)
{
    const bool network = NetworkAddress::isNetworkName(portName);
    // The old transport is closed before being replaced. Signals are connected once per inner
    // object, so reopening the same kind does not duplicate them.
    if (!m_current || network != m_network) {
        close();
        m_current = forPort(portName);
        m_network = network;
        connect(m_current.get(), &Transport::received, this, &Transport::received);
        connect(m_current.get(), &Transport::dropped, this, &Transport::dropped);
    }
    m_current->open(portName, baudRate);
}

void PortTransport::write(QByteArrayView frame)
{
    // Writing before any open throws the send-failed message instead of dereferencing an empty
    // pointer.
    if (!m_current)
        throw Error(sendFailedMessage(), QStringLiteral("no port is open"));
    m_current->write(frame);
}

void PortTransport::close()
{
    if (m_current)
        m_current->close();
}

bool PortTransport::isOpen() const
{
    return m_current && m_current->isOpen();
}

bool PortTransport::keepsConnection() const
{
    return m_current && m_current->keepsConnection();
}

} // namespace lumetra

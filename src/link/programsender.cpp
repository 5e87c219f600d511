#include "link/programsender.h"

#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/programstream.h"

#include <algorithm>

namespace lumetra {

ProgramSender::ProgramSender(Workspace &workspace, ControllerLink &link, ProgramPreparation &preparation)
    : m_workspace(workspace), m_link(link), m_preparation(preparation)
{
}

void ProgramSender::report(const TransferProgress &p) const
{
    if (progress)
        progress(p);
}

void ProgramSender::tell(int program, const QString &text) const
{
    if (message && !text.isEmpty())
        message(program, text);
}

void ProgramSender::transdata()
{
    const std::vector<PreparedProgram> programs = m_preparation.snapshot(m_workspace, m_link.selectors());
    for (const PreparedProgram &program : programs)
        for (const QString &text : program.messages)
            tell(program.number, text);
    for (const PreparedProgram &program : programs)
        sendProgram(program);
}

void ProgramSender::sendProgram(const PreparedProgram &program)
{
    const AddressSelectors &selectors = m_link.selectors();
    const int n = program.number;
    const ProgramStream &stream = program.stream;
    // The program is named before its index frame goes out.
    TransferProgress p{n, 0, stream.bytes().size()};
    report(p);
    m_link.runCommand(CommandKind::ProgramIndex, program.indexFrame);
    const int blocks = stream.blockCount();
    for (int i = 0; i < blocks; ++i) {
        const int number = ProgramStream::blockNumber(i);
        m_link.runCommand(CommandKind::ProgramData, programDataFrame(selectors, n, number, stream.block(i)), number);
        p.position = std::min<qint64>(qint64(i + 1) * DataBlockSize, p.maximum);
        report(p);
    }

    // An answered last block (or an A-class card) ends this pause at once.
    m_link.WaitForReply(1000);
    const CommandOutcome loaded =
        m_link.runCommand(CommandKind::TransferLoad, transferLoadFrame(selectors, n, stream.finalBlockValue()));
    tell(n, loaded.Message);
}

} // namespace lumetra

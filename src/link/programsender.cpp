/*
 * Sends prepared programs to a card over a ControllerLink. transdata snapshots every program
 * through ProgramPreparation and passes on their render messages before any byte goes out. send
 * then opens one session and hands each program to sendProgram, which sends the index frame, the
 * numbered data blocks and the transfer-load frame. Progress and messages go to the optional
 * callbacks.
 */
#include "link/programsender.h"

#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/programstream.h"

#include <algorithm>

namespace lumetra {

ProgramSender::ProgramSender(Workspace &workspace, ControllerLink &link, ProgramPreparation &preparation)
    : m_workspace(&workspace), m_link(link), m_preparation(&preparation)
{
}

// Leaves the workspace and preparation null, so only send may be used; transdata asserts on them.
ProgramSender::ProgramSender(ControllerLink &link) : m_link(link) {}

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

int ProgramSender::transdata()
{
    Q_ASSERT(m_workspace && m_preparation);
    const std::vector<PreparedProgram> programs = m_preparation->snapshot(*m_workspace, m_link.selectors());
    for (const PreparedProgram &program : programs)
        for (const QString &text : program.messages)
            tell(program.number, text);
    return send(programs).unanswered;
}

ProgramSender::Sent ProgramSender::send(const std::vector<PreparedProgram> &programs)
{
    // One connection for the whole send where the transport keeps one.
    const ControllerLink::Session session(m_link);
    Sent sent;
    for (const PreparedProgram &program : programs) {
        const bool answered = sendProgram(program);
        // An unanswered program still counts as sent, and may then end the loop.
        ++sent.programs;
        if (!answered) {
            ++sent.unanswered;
            if (stopWhenUnanswered)
                break;
        }
    }
    return sent;
}

bool ProgramSender::sendProgram(const PreparedProgram &program)
{
    const AddressSelectors &selectors = m_link.selectors();
    const int n = program.number;
    const ProgramStream &stream = program.stream;
    // The program is named before its index frame goes out.
    TransferProgress p{n, 0, stream.bytes().size()};
    report(p);
    m_link.runCommand(FrameKind::ProgramIndex, withTarget(program.indexFrame, selectors));
    const int blocks = stream.blockCount();
    for (int i = 0; i < blocks; ++i) {
        const int number = ProgramStream::blockNumber(i);
        m_link.runCommand(FrameKind::ProgramData, programDataFrame(selectors, n, number, stream.block(i)), number);
        // The last block is zero-padded, so the position is capped: 1300 bytes make 3 blocks, and
        // after the third 3 × 512 = 1536 is cut to 1300.
        p.position = std::min<qint64>(qint64(i + 1) * DataBlockSize, p.maximum);
        report(p);
    }

    // An answered last block (or an A-class card) ends this pause at once.
    m_link.WaitForReply(1000);
    const CommandOutcome loaded =
        m_link.runCommand(FrameKind::TransferLoad, transferLoadFrame(selectors, n, stream.finalBlockValue()));
    // tell drops an empty message, so only a load that raised one is shown.
    tell(n, loaded.Message);
    return loaded.Answered;
}

} // namespace lumetra

#pragma once

#include "link/programpreparation.h"

#include <QString>

#include <functional>

namespace lumetra {

class ControllerLink;

// How far a send or an export is: program n (1-based) with position bytes
// of maximum packed; reported at the start, after every block and at the end.
struct TransferProgress
{
    int program = 0;
    qint64 position = 0;
    qint64 maximum = 0;

    // position × 100 ÷ maximum; 0 for an empty program.
    int percent() const { return maximum > 0 ? int(position * 100 / maximum) : 0; }
};

// transdata: every program of the display to the card, in order: the index
// frame, the data blocks with their waits, the transfer-load frame.
class ProgramSender
{
public:
    ProgramSender(Workspace &workspace, ControllerLink &link, ProgramPreparation &preparation);
    // Sends only what was prepared elsewhere (send), as a fleet shares one
    // snapshot among its signs.
    explicit ProgramSender(ControllerLink &link);

    std::function<void(const TransferProgress &)> progress;
    // The messages the window shows, with the program (1-based) they concern:
    // a renderer's overflow (all of them before the first byte goes out), a
    // transfer-load without an answer (once per program).
    std::function<void(int program, const QString &)> message;

    // A card that did not answer a program's transfer-load gets no further
    // programs (a fleet moves on instead of waiting out every program).
    bool stopWhenUnanswered = false;

    // Prepares every program, tells the renderers' messages, then sends them.
    // Throws Error when the port fails; the programs before stay sent.
    // Returns how many programs' transfer-load no B- or C-class card
    // answered (A-class cards count as answered).
    int transdata();

    struct Sent
    {
        int programs = 0;   // went out (the last one possibly unanswered)
        int unanswered = 0; // of those, transfer-loads the card did not answer
    };
    // Sends prepared programs over one session of the link, each index frame
    // addressed to the link's target; throws Error when the port fails.
    Sent send(const std::vector<PreparedProgram> &programs);

private:
    bool sendProgram(const PreparedProgram &program);
    void report(const TransferProgress &p) const;
    void tell(int program, const QString &text) const;

    Workspace *m_workspace = nullptr;
    ControllerLink &m_link;
    ProgramPreparation *m_preparation = nullptr;
};

} // namespace lumetra

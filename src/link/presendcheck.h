#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QTextDocument;

namespace lumetra {

struct WorkspaceState;

// One thing of a project that will not reach the sign as the editor shows it.
struct SendFinding
{
    int program = 0; // 1-based
    int zone = 0;    // 0: the program as a whole
    QString text;    // what happens and what to do

    // "节目1 分区2：…" or "节目1：…", the line the window lists and
    // lumetra-cli prints.
    QString line() const;
};

// Looks over every program of the display before a send or an export,
// without drawing: pages a zone has beyond the screens the program sends, a
// character cell taller than its zone, a clock wider or taller than its zone,
// content cut at the card's row limits, a timed program that can never play,
// a content file that is missing. The send goes on regardless; the operator
// decides.
class PreSendCheck
{
public:
    // today: the day the schedule is judged against (the computer's date).
    // document: where picture zones are laid out to count their pages (one of
    // the caller's; a fresh one when null).
    static QList<SendFinding> run(const WorkspaceState &state, const QDate &today, QTextDocument *document = nullptr);
};

} // namespace lumetra

#pragma once

#include "link/controllerlink.h"
#include "link/fleetfile.h"
#include "link/programpreparation.h"
#include "model/workspace.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace lumetra {

// What one sign's command came to.
struct FleetResult
{
    int Index = 0; // in the fleet
    FleetSign Sign;
    bool Ok = false;
    QString Message;   // why it failed
    int Programs = -1; // programs sent, for a send
    double Seconds = 0;
};

// Runs one command on every sign of a fleet at once. Each port gets a thread
// of its own with its own event loop, its own copy of the display state, its
// own transport and link; signs that share a port take turns on it.
//
// Why threads: a transaction waits for its answer in a local event loop (so
// the window repaints during a wait). On one thread such waits nest and can
// only end innermost first, so a sign whose answer came would wait for every
// sign that started waiting after it. On threads of their own the very same
// transaction and send code runs for each sign and the waits truly overlap.
// Only the prepared programs (read-only, implicitly shared bytes) and the
// results cross threads; everything else a sign uses is made, used and
// destroyed on its thread.
class FleetRun : public QObject
{
    Q_OBJECT

public:
    // At most this many ports are talked to at once; the rest wait their turn.
    static constexpr int MaxThreads = 64;

    // Posts a progress text for the sign to the calling thread.
    using Note = std::function<void(const QString &)>;
    // The command of one sign, run on the sign's thread: link and state are
    // the sign's own, set to its port and address. It fills Ok, Message and
    // Programs; an Error it throws fails the sign with its text.
    using Job = std::function<void(ControllerLink &link, WorkspaceState &state, const Note &note, FleetResult &result)>;

    FleetRun(const WorkspaceState &base, const QList<FleetSign> &signs, QObject *parent = nullptr);

    // The send of programs prepared once to each sign, with "正在下载节目N"
    // as its progress. A sign fails on a port error, or at its first program
    // whose transfer-load went unanswered (its other programs are not sent).
    static Job sendJob(const std::vector<PreparedProgram> &programs);

    // Called on the calling thread: a sign's progress, and each result as the
    // sign finishes.
    std::function<void(const FleetSign &, const QString &)> progress;
    std::function<void(const FleetResult &)> finished;

    // Runs the job for every sign and returns when all have finished, the
    // results in fleet order. The calling thread's event loop runs meanwhile.
    QList<FleetResult> run(const Job &job);

private:
    void runSign(int index, const Job &job);
    void startNext();

    const WorkspaceState &m_base;
    QList<FleetSign> m_signs;
    QList<QList<int>> m_groups; // sign indices per port, in fleet order
    int m_nextGroup = 0;
    int m_running = 0;
    int m_done = 0;
    QList<FleetResult> m_results;
    const Job *m_job = nullptr;
    std::function<void()> m_allDone;
};

} // namespace lumetra

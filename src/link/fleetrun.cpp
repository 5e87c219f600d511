/*
 * Runs one job on every sign of a fleet, with a worker thread per port group and at most
 * MaxThreads groups running at once. The constructor groups sign indices by portKey. run starts
 * the first groups and then runs a local event loop. Each finished thread starts the next group,
 * and the loop quits once none is left running. A sign's job runs with its own copy of the base
 * state, transport and link. Notes and results are posted back by queued calls, so m_results and
 * the callbacks are only touched on the FleetRun's thread.
 */
#include "link/fleetrun.h"

#include "link/portsettings.h"
#include "link/porttransport.h"
#include "link/programsender.h"
#include "model/error.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QThread>

#include <exception>

namespace lumetra {

FleetRun::FleetRun(const WorkspaceState &base, const QList<FleetSign> &signs, QObject *parent)
    : QObject(parent), m_base(base), m_signs(signs)
{
    // Groups keep first-seen order: for ports A, B, A the groups are {0, 2} and {1}.
    QHash<QString, int> groupOf;
    for (int i = 0; i < int(m_signs.size()); ++i) {
        const QString key = FleetFile::portKey(m_signs.at(i).Port);
        auto it = groupOf.constFind(key);
        if (it == groupOf.constEnd()) {
            it = groupOf.insert(key, int(m_groups.size()));
            m_groups.append(QList<int>());
        }
        m_groups[*it].append(i);
    }
}

FleetRun::Job FleetRun::sendJob(const std::vector<PreparedProgram> &programs)
{
    // programs is captured by reference, so the vector must outlive every run that uses this job.
    return [&programs](ControllerLink &link, WorkspaceState &, const Note &note, FleetResult &result) {
        ProgramSender sender(link);
        // A card that does not take a program will not take the next one.
        sender.stopWhenUnanswered = true;
        QStringList unanswered;
        sender.message = [&unanswered](int program, const QString &text) {
            unanswered << QStringLiteral("节目%1: %2").arg(program).arg(text);
        };
        sender.progress = [&note](const TransferProgress &p) {
            if (p.position == 0)
                note(QStringLiteral("正在下载节目%1").arg(p.program));
        };
        result.Programs = sender.send(programs).programs;
        // Ok means no program went unanswered; a thrown error fails the sign in runSign instead.
        result.Ok = unanswered.isEmpty();
        result.Message = unanswered.join(QStringLiteral("; "));
    };
}

QList<FleetResult> FleetRun::run(const Job &job)
{
    m_job = &job;
    // One default result per sign, filled in by index, so the fleet's order holds whatever order
    // signs finish in.
    m_results = QList<FleetResult>(m_signs.size());
    m_nextGroup = 0;
    m_running = 0;
    m_done = 0;
    if (m_signs.isEmpty())
        return m_results;
    QEventLoop loop;
    m_allDone = [&loop] { loop.quit(); };
    while (m_running < MaxThreads && m_nextGroup < m_groups.size())
        startNext();
    loop.exec();
    m_allDone = nullptr;
    m_job = nullptr;
    return m_results;
}

void FleetRun::startNext()
{
    // Copied, because the thread's lambda outlives this call.
    const QList<int> group = m_groups.at(m_nextGroup++);
    ++m_running;
    QThread *thread = QThread::create([this, group] {
        for (int index : group)
            runSign(index, *m_job);
    });
    // Gone with the run at the latest, whether or not an event loop comes.
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, thread] {
        // Runs on the FleetRun's thread; the freed slot goes straight to the next group, and the
        // last thread to finish ends run's loop.
        thread->wait();
        thread->deleteLater();
        --m_running;
        if (m_nextGroup < m_groups.size())
            startNext();
        else if (m_running == 0 && m_allDone)
            m_allDone();
    });
    thread->start();
}

// On the sign's thread.
void FleetRun::runSign(int index, const Job &job)
{
    QElapsedTimer clock;
    clock.start();
    const FleetSign &sign = m_signs.at(index);
    FleetResult result;
    result.Index = index;
    result.Sign = sign;
    {
        // The scope closes before the elapsed time is read, so destroying the transport and link
        // counts toward the sign's seconds.
        WorkspaceState state = m_base;
        DisplayRecord &d = state.display();
        d.CardAddress = sign.Address;
        state.ComPort.PortName = sign.Port.toLocal8Bit();
        state.ComPort.BaudRate = PortSettings::appliedBaudRate(d.BaudRate);
        state.resetReplies();
        PortTransport transport;
        ControllerLink link(state, transport);
        // The selector index is zero-based: address 1 is index 0.
        link.selectors().TargetIndex = sign.Address - 1;
        const Note note = [this, sign](const QString &text) {
            QMetaObject::invokeMethod(
                this,
                [this, sign, text] {
                    if (progress)
                        progress(sign, text);
                },
                Qt::QueuedConnection);
        };
        try {
            job(link, state, note, result);
        } catch (const Error &e) {
            result.Ok = false;
            result.Message = e.subject().isEmpty() ? e.text() : QStringLiteral("%1 (%2)").arg(e.text(), e.subject());
        } catch (const std::exception &e) {
            result.Ok = false;
            result.Message = QString::fromLocal8Bit(e.what());
        }
    }
    result.Seconds = double(clock.elapsed()) / 1000.0;
    QMetaObject::invokeMethod(
        this,
        [this, result] {
            m_results[result.Index] = result;
            ++m_done;
            if (finished)
                finished(result);
        },
        Qt::QueuedConnection);
}

} // namespace lumetra

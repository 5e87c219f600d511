/*
 * Runs one FleetRun over five signs and uses the timings and thread ids recorded in the work
 * callback. It checks that signs on different ports overlap, while two signs on one port run one
 * after the other on a single worker thread. Each call of the work gets a link and a state already
 * set up for its sign, plus a note function for progress, and the test stores what it sees in one
 * Visit slot per sign. Results come back in sign order, a thrown Error becomes a failed result,
 * and the finished callback fires on the test's own thread.
 */
#include "link/fleetrun.h"
#include "link/linkmessages.h"
#include "model/error.h"

#include <QEventLoop>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>

using namespace lumetra;

namespace {

// Filled on the sign's worker thread; times are milliseconds since the test began.
struct Visit
{
    int index = -1;
    qint64 startMs = 0, endMs = 0;
    Qt::HANDLE thread = nullptr;
    int cardAddress = 0;
    int targetIndex = -1;
    QByteArray port;
};

} // namespace

// Every sign of a fleet on a thread of its own; signs on one port in turn.
class TestFleetRun : public QObject
{
    Q_OBJECT

private slots:
    void signsRunAtOnceAndShareAPortInTurn()
    {
        WorkspaceState base;
        base.display().DisplayName = "sign";
        // b and c name the same TCP port in different scheme case, so they share a port key and
        // must take turns; COM10 is the sign whose work throws.
        const QList<FleetSign> signs{{"tcp://127.0.0.1:1", 1, "a", 1},
                                     {"tcp://127.0.0.1:2", 5, "b", 2},
                                     {"TCP://127.0.0.1:2", 6, "c", 3},
                                     {"COM9", 1, "d", 4},
                                     {"COM10", 1, "broken", 5}};
        const auto zero = std::chrono::steady_clock::now();
        auto ms = [zero] {
            return qint64(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - zero).count());
        };
        QMutex lock;
        // Sized up front so the workers only assign to slots that already exist, each under the
        // lock.
        QList<Visit> visits(signs.size());
        FleetRun run(base, signs);
        QList<int> finishedOrder;
        QStringList notes;
        run.finished = [&](const FleetResult &r) {
            // The finished callback must run on the test object's thread, even though the work ran
            // elsewhere.
            QCOMPARE(QThread::currentThread(), thread());
            finishedOrder << r.Index;
        };
        run.progress = [&](const FleetSign &sign, const QString &text) { notes << sign.Name + " " + text; };
        const QList<FleetResult> results =
            run.run([&](ControllerLink &link, WorkspaceState &state, const FleetRun::Note &note, FleetResult &r) {
                Visit v;
                v.index = r.Index;
                v.startMs = ms();
                v.thread = QThread::currentThreadId();
                // The per-sign state and link reflect the sign's address: the card address as
                // given, the target index one less, and the port in local 8-bit form.
                v.cardAddress = state.display().CardAddress;
                v.targetIndex = link.selectors().TargetIndex;
                v.port = state.ComPort.PortName;
                note(QStringLiteral("started"));
                // Waits as a transaction does: on the thread's own event loop.
                QEventLoop wait;
                // The 300 ms wait gives every pair of separate ports time to overlap, and it makes
                // each result's Seconds at least 0.3.
                QTimer::singleShot(300, &wait, &QEventLoop::quit);
                wait.exec();
                v.endMs = ms();
                {
                    QMutexLocker locked(&lock);
                    visits[r.Index] = v;
                }
                if (r.Sign.Name == QLatin1String("broken"))
                    throw Error(sendFailedMessage(), QStringLiteral("COM10: gone"));
                r.Ok = true;
                r.Programs = 3;
            });

        QCOMPARE(results.size(), signs.size());
        for (int i = 0; i < int(signs.size()); ++i) {
            QCOMPARE(results[i].Index, i);
            QCOMPARE(results[i].Sign, signs[i]);
            // Only index 4, the broken sign, fails.
            QCOMPARE(results[i].Ok, i != 4);
            QVERIFY(results[i].Seconds >= 0.3);
            QCOMPARE(visits[i].cardAddress, signs[i].Address);
            QCOMPARE(visits[i].targetIndex, signs[i].Address - 1);
            QCOMPARE(visits[i].port, signs[i].Port.toLocal8Bit());
            QVERIFY(visits[i].thread != QThread::currentThreadId());
        }
        QCOMPARE(results[4].Message, sendFailedMessage() + " (COM10: gone)");
        QCOMPARE(finishedOrder.size(), signs.size());
        QCOMPARE(notes.size(), signs.size());

        // a, b, d and broken overlap; c waited for b, its port's other sign.
        const QList<int> apart{0, 1, 3, 4};
        // Two visits overlap when each starts before the other ends; looping over every ordered
        // pair checks both directions.
        for (int x : apart)
            for (int y : apart)
                if (x != y)
                    QVERIFY(visits[x].startMs < visits[y].endMs);
        // c starts only after b has ended, and on b's thread, so the signs of one port share a
        // worker.
        QVERIFY(visits[2].startMs >= visits[1].endMs);
        QCOMPARE(visits[2].thread, visits[1].thread);
    }
};

QTEST_GUILESS_MAIN(TestFleetRun)
#include "tst_fleetrun.moc"

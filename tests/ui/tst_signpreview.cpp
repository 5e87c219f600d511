/*
 * Drives the editor's preview command, which starts a local `lumetra-sign` process and sends the
 * project to it instead of the real card. `frameLog` reads the frame log that process keeps in its
 * output folder; counting transfer-load and program-data entries shows how far a send has come.
 * The first test checks several things: the first preview starts the sign, a second one reuses the
 * same process, the stored ports stay unchanged, and closing the window ends the process. The
 * second test kills the sign during a send and checks the failure report, the restored actions,
 * and that a later preview starts a new process.
 */
#include "uifixture.h"

#include "ui/app/commandtable.h"
#include "ui/link/sendcommands.h"
#include "ui/link/signpreview.h"
#include "ui/link/tfdown.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Returns an empty array until the sign has written the log, so counts read 0 before the first
// frame.
QByteArray frameLog(const SignPreview &preview)
{
    QFile f(preview.outDir() + QStringLiteral("/frames.jsonl"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Captures each action's enabled flag in list order, so two snapshots can be compared as lists.
QList<bool> states(const QList<QAction *> &actions)
{
    QList<bool> out;
    for (QAction *action : actions)
        out << action->isEnabled();
    return out;
}

// Checks for the process's `/proc` entry. A pid of 0 or below never counts as gone.
bool processGone(qint64 pid)
{
    return pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

class TestSignPreview : public QObject
{
    Q_OBJECT

private slots:
    void previewPlaysTheProjectAndEndsWithTheEditor()
    {
        WindowFixture f;
        const QByteArray port = f.ws().ComPort.PortName;
        const QByteArray storedPort = f.ws().display().SerialPort;
        const int programs = f.ws().display().ProgramCount;
        QVERIFY(programs > 0);
        CommandTable &c = *f.window().commands();
        QVERIFY(c.controllerActions().contains(c.toolPreview));
        QCOMPARE(c.menuPreview->text(), QStringLiteral("模拟显示"));

        c.menuPreview->trigger();

        // The preview object is held by the send commands, so `preview` stays the same object
        // across triggers.
        SignPreview *preview = f.window().sendCommands()->preview();
        QVERIFY(preview);
        QVERIFY(preview->isRunning());
        // The preview's link lies under the fixture home, not on a device port.
        QVERIFY(preview->link().startsWith(f.home()));
        // No question, no message: nothing goes to the real card.
        QCOMPARE(f.prompts().shown, QStringList{});
        QVERIFY(c.toolSend->isEnabled());
        QVERIFY(!f.window().sendCommands()->progressWindow()->isVisible());
        // One transfer-load frame per program means the whole project reached the preview sign.
        QTRY_COMPARE(frameLog(*preview).count("\"frame\":\"transfer-load\""), programs);
        for (int k = 1; k <= programs; ++k)
            QVERIFY2(QFileInfo::exists(preview->outDir() + QStringLiteral("/program-%1.png").arg(k)),
                     qPrintable(QString::number(k)));
        // The real card's port is the one kept.
        QCOMPARE(f.ws().ComPort.PortName, port);
        QCOMPARE(f.ws().display().SerialPort, storedPort);

        // A second preview reuses the running sign and sends again.
        const qint64 pid = preview->processId();
        // The second trigger keeps the same process. The log grows, so the count doubles to 2 ×
        // programs.
        c.toolPreview->trigger();
        QCOMPARE(preview->processId(), pid);
        QTRY_COMPARE(frameLog(*preview).count("\"frame\":\"transfer-load\""), 2 * programs);

        // With the project marked unchanged, the close goes ahead, and closing must end the
        // preview process.
        f.ws().ModifiedFlag = 0;
        QVERIFY(f.window().close());
        QVERIFY(!preview->isRunning());
        QVERIFY(processGone(pid));
    }

    void signGoneInTheMiddleOfASend()
    {
        WindowFixture f;
        CommandTable &c = *f.window().commands();
        const QList<bool> before = states(c.controllerActions());
        // Start the sign, then send again and kill it once the first data
        // block of that send is in its log.
        c.toolPreview->trigger();
        SignPreview *preview = f.window().sendCommands()->preview();
        QVERIFY(preview && preview->isRunning());
        QTRY_VERIFY(frameLog(*preview).contains("\"frame\":\"transfer-load\""));
        // Program-data frames already in the log are counted now, so the timer reacts only to a
        // block of the next send.
        const int blocksBefore = frameLog(*preview).count("\"frame\":\"program-data\"");
        const qint64 pid = preview->processId();
        bool killed = false;
        QTimer watch;
        // `killed` is checked right after `trigger` returns, so this 1 ms timer can only have
        // fired while the send was still running the event loop.
        connect(&watch, &QTimer::timeout, [&] {
            if (!killed && frameLog(*preview).count("\"frame\":\"program-data\"") > blocksBefore) {
                ::kill(pid_t(pid), SIGKILL);
                killed = true;
            }
        });
        watch.start(1);
        c.menuPreview->trigger();
        watch.stop();

        QVERIFY(killed);
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("串口数据发送失败。")});
        // After the failure, the controller actions are back to the enabled states seen before the
        // first preview.
        QCOMPARE(states(c.controllerActions()), before);
        QVERIFY(!f.window().sendCommands()->progressWindow()->isVisible());

        // The window still works: the project saves, and the preview starts
        // a new sign that receives it all.
        const int programs = f.ws().display().ProgramCount;
        QVERIFY(f.window().saveFromToolbar());
        const QStringList shownBefore = f.prompts().shown;
        // The old log is removed so the new sign's count of transfer-load frames starts from zero.
        QFile::remove(preview->outDir() + QStringLiteral("/frames.jsonl"));
        c.toolPreview->trigger();
        QVERIFY(preview->isRunning());
        // A different pid shows the preview started a new sign rather than reusing the dead one.
        QVERIFY(preview->processId() != pid);
        QTRY_COMPARE(frameLog(*preview).count("\"frame\":\"transfer-load\""), programs);
        // A successful send to the new sign adds no prompt.
        QCOMPARE(f.prompts().shown, shownBefore);
    }
};

QTEST_MAIN(TestSignPreview)
#include "tst_signpreview.moc"

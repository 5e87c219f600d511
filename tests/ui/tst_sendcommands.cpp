/*
 * Drives the main window's send and USB-export commands end to end, checking the results against a
 * VirtualSign fake card. A WindowFixture builds the window and its prompts object: it records
 * every message text, detail and error, and supplies scripted answers and handlers for modal
 * dialogs. Each test makes a fresh sign and fixture, points SendCommands at the sign's port or
 * link, and triggers a toolbar or menu action. It then checks the prompts shown, the enabled state
 * of the controller actions, the progress window and the sign's log of "transfer-load" frames. The
 * state during a send is read by timers that fire while the triggered action is still running.
 */
#include "support/virtualsign.h"
#include "uifixture.h"

#include "model/gbk.h"
#include "ui/app/commandtable.h"
#include "ui/app/inputlock.h"
#include "ui/app/statuspanels.h"
#include "ui/link/sendcheckwindow.h"
#include "ui/link/sendcommands.h"
#include "ui/link/tfdown.h"
#include "ui/link/tfusb.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Exact text of the confirmation prompt, including the CRLF. Tests compare prompts().shown against
// it, so the send command's wording and this string must change together.
const QString SendQuestion = QStringLiteral("请确定是否发送当前这些节目到显示屏内?\r\n发送按'Yes',不发送按'NO'.");

} // namespace

class TestSendCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs the send test twice, once per port kind: the sign started on a pseudo-terminal through
    // start(), and the sign as a listening device server through startListening().
    void sendToTheVirtualCard_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("pseudo-terminal") << false;
        QTest::newRow("device server") << true;
    }
    void sendToTheVirtualCard()
    {
        QFETCH(bool, network);
        VirtualSign sign;
        QVERIFY(network ? sign.startListening() : sign.start());
        WindowFixture f;
        SendCommands *send = f.window().sendCommands();
        send->selectPort(sign.port());
        QAction *sendAction = f.window().commands()->toolSend;

        // While it runs: items off, the progress window up and counting.
        bool disabledDuring = false, shownDuring = false;
        QString panelDuring;
        // Single-shot probe 5 ms after start. It can only observe mid-send state because trigger()
        // does not return until the send is over, so the lambda runs inside the send's own event
        // processing.
        QTimer probe;
        probe.setSingleShot(true);
        connect(&probe, &QTimer::timeout, [&] {
            disabledDuring = !sendAction->isEnabled() && !f.window().commands()->toolUsb->isEnabled();
            shownDuring = send->progressWindow()->isVisible();
            panelDuring = send->progressWindow()->panel(0)->text();
        });
        probe.start(5);
        f.window().commands()->menuSend->trigger();

        QCOMPARE(f.prompts().shown, QStringList{SendQuestion});
        QVERIFY(disabledDuring);
        QVERIFY(shownDuring);
        QVERIFY(panelDuring.startsWith(QStringLiteral("正在下载节目")));
        QVERIFY(sendAction->isEnabled());
        QVERIFY(!send->progressWindow()->isVisible());
        // After the send, the first panel keeps the label of the last program and the second reads
        // 100%. The three transfer-load frames are one per program of the default project.
        // QTRY_COMPARE lets the sign's log catch up.
        QCOMPARE(send->progressWindow()->panel(0)->text(), QStringLiteral("正在下载节目3"));
        QCOMPARE(send->progressWindow()->panel(1)->text(), QStringLiteral("100%"));
        QTRY_COMPARE(sign.log().count("\"frame\":\"transfer-load\""), 3);
        // The selection is the one the tree and the panels show: program 1.
        QCOMPARE(f.ws().CurrentProgram, 1);
        QCOMPARE(f.window().tree()->currentItem(), node(f.window(), QStringLiteral("节目1")));
        QVERIFY(f.window().properties()->schedulePanelShown());
    }

    // Keys, clicks and typing during the card's waits change nothing of what
    // goes out, nor the model; the window takes input again afterwards.
    void inputDuringTheSendChangesNothing()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.window().sendCommands()->selectPort(sign.link());
        // Reads the .blocks and .png file the sign wrote for each of programs 1 to 3, six entries
        // in all. An unreadable file becomes an empty array, so the check on the line after the
        // first send catches any missing file.
        auto received = [&sign] {
            QList<QByteArray> files;
            for (int k = 1; k <= 3; ++k)
                for (const char *kind : {".blocks", ".png"}) {
                    QFile file(sign.out() + QStringLiteral("/program-%1").arg(k) + QLatin1String(kind));
                    files << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
                }
            return files;
        };
        f.window().commands()->toolSend->trigger();
        QTRY_COMPARE(sign.log().count("\"frame\":\"transfer-load\""), 3);
        const QList<QByteArray> quiet = received();
        QVERIFY(!quiet.contains(QByteArray()));
        // Snapshot of the display record, compared with == after the disturbed send to prove the
        // model was not touched.
        const DisplayRecord before = f.ws().display();

        ProgramTree *tree = f.window().tree();
        QWidget *memo = f.window().findChild<QWidget *>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        int rounds = 0;
        QTimer meddle;
        // Fires every 2 ms but acts only while the input lock is engaged, that is, during the
        // send. Each round releases Return on the tree and clicks a program node chosen by rounds
        // % 3 + 1: round 1 picks 节目2, round 2 picks 节目3 and round 3 picks 节目1. It then types X
        // into Memo1.
        connect(&meddle, &QTimer::timeout, [&] {
            if (!f.window().inputLock()->engaged())
                return;
            ++rounds;
            // The Enter that answered the question lets go on the tree.
            QTest::sendKeyEvent(QTest::Release, tree, Qt::Key_Return, QString(), Qt::NoModifier);
            clickNode(f.window(), node(f.window(), QStringLiteral("节目%1").arg(rounds % 3 + 1)));
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_X, QStringLiteral("X"), Qt::NoModifier);
        });
        meddle.start(2);
        f.window().commands()->toolSend->trigger();
        meddle.stop();
        QTRY_COMPARE(sign.log().count("\"frame\":\"transfer-load\""), 6);
        // More than five rounds proves the input really arrived while the lock was held, so the
        // equality checks below are not vacuous.
        QVERIFY(rounds > 5);
        QCOMPARE(received(), quiet);
        QVERIFY(f.ws().display() == before);
        QVERIFY(!f.window().inputLock()->engaged());

        // Afterwards the tree answers again.
        clickNode(f.window(), node(f.window(), QStringLiteral("节目2")));
        QCOMPARE(f.ws().CurrentProgram, 2);
    }

    // What will not reach the sign is listed beside the question; the send goes on.
    void checkListedBeforeTheQuestion()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        // The fixture's setup callback gets the home directory. Here it overwrites program 1's
        // zone text with 24 'A' bytes.
        WindowFixture f([](const QString &home) {
            QFile text(home + QStringLiteral("/Project/Project0-0-1.txt"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write(QByteArray(24, 'A')); // two pages over a one-screen clock
        });
        SendCommands *send = f.window().sendCommands();
        send->selectPort(sign.link());
        QStringList listed;
        // The hook runs when the question appears and copies the check list at that moment. An
        // entry is therefore only seen if the check window is filled and visible before the
        // prompt.
        f.prompts().onQuestion = [&] {
            if (send->checkWindow()->isVisible())
                for (int i = 0; i < send->checkWindow()->list()->count(); ++i)
                    listed << send->checkWindow()->list()->item(i)->text();
        };
        f.window().commands()->toolSend->trigger();
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed.first().startsWith(QStringLiteral("节目1 分区1：有2页，但节目只发送1屏")));
        // Non-modal, so the question can be answered with the list still open. The three frames
        // show the send went on regardless.
        QVERIFY(!send->checkWindow()->isModal());
        QTRY_COMPARE(sign.log().count("\"frame\":\"transfer-load\""), 3);
    }

    void noAnswersNothingSent()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.window().sendCommands()->selectPort(sign.link());
        // Scripted replies are consumed in order, and false answers No. The selection and the
        // schedule panel stay as they were. qWait(50) gives any stray traffic time to reach the
        // sign's log before it is checked for emptiness.
        f.prompts().answers = {false};
        f.window().commands()->toolSend->trigger();
        QCOMPARE(f.prompts().shown, QStringList{SendQuestion});
        QCOMPARE(f.ws().CurrentProgram, 1);
        QVERIFY(f.window().properties()->schedulePanelShown());
        QTest::qWait(50);
        QVERIFY(sign.log().isEmpty());
    }

    void noProgramsStillAsks()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.window().sendCommands()->selectPort(sign.link());
        // With ProgramCount set to zero the question is still asked, but the progress window never
        // appears and nothing reaches the sign.
        f.ws().display().ProgramCount = 0;
        f.window().commands()->toolSend->trigger();
        QCOMPARE(f.prompts().shown, QStringList{SendQuestion});
        QVERIFY(!f.window().sendCommands()->progressWindow()->isVisible());
        QTest::qWait(50);
        QVERIFY(sign.log().isEmpty());
    }

    void portErrorIsReportedAndItemsComeBack()
    {
        // A path inside an empty temporary directory, so opening the port fails with the system's
        // "No such file or directory". The detail is built as the path plus ": " plus that reason.
        QTemporaryDir dir;
        WindowFixture f;
        f.window().sendCommands()->selectPort(dir.filePath(QStringLiteral("no-such-port")));
        // Hidden items count as disabled: compare with the states before.
        QList<bool> before;
        // Snapshot of every controller action's state. before.contains(true) makes sure at least
        // one action can visibly come back enabled after the failure.
        for (QAction *action : f.window().commands()->controllerActions())
            before << action->isEnabled();
        QVERIFY(before.contains(true));
        f.window().commands()->toolSend->trigger();
        QCOMPARE(f.prompts().shown, (QStringList{SendQuestion, QStringLiteral("串口数据发送失败。")}));
        // The port and the system's reason as the box's detail.
        QCOMPARE(f.prompts().details, QStringList{dir.filePath(QStringLiteral("no-such-port")) +
                                                  QStringLiteral(": No such file or directory")});
        QVERIFY(!f.window().sendCommands()->progressWindow()->isVisible());
        QList<bool> after;
        for (QAction *action : f.window().commands()->controllerActions())
            after << action->isEnabled();
        QCOMPARE(after, before);
    }

    // A sign the planes cannot hold is refused before the question and
    // before the export dialog.
    void impossibleScreenIsRefused()
    {
        WindowFixture f([](const QString &home) {
            const QString path = home + QStringLiteral("/Project/Project.zvp");
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            // The project file is stored in GBK, so the width key and value are encoded with toGbk
            // before replacing 128 by 30000. Both commands must then refuse with a message naming
            // 30000×32, without ever opening a modal dialog, and the send action stays enabled.
            bytes.replace(toGbk(u"显示屏宽度=128"), toGbk(u"显示屏宽度=30000"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        });
        bool dialogShown = false;
        f.prompts().modal = [&](QDialog &) {
            dialogShown = true;
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolSend->trigger();
        f.window().commands()->toolUsb->trigger();
        QCOMPARE(f.prompts().shown.size(), 2);
        for (const QString &text : std::as_const(f.prompts().shown))
            QVERIFY2(text.contains(QStringLiteral("30000×32")), qPrintable(text));
        QVERIFY(!dialogShown);
        QVERIFY(f.window().commands()->toolSend->isEnabled());
    }

    void noPortNoSend()
    {
        WindowFixture f;
        QComboBox *ports = f.window().statusPanels()->portSelector();
        // Emptying both the list and the edit text leaves no port. The send stops with its single
        // message and never asks the question.
        ports->clear();
        ports->setEditText(QString());
        f.window().commands()->toolSend->trigger();
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("电脑可能没有串口请检查后再操作。")});
    }

    // The second row puts the volume path under a regular file, so the export's output directory
    // cannot be created there.
    void usbExport_data()
    {
        QTest::addColumn<bool>("underPlainFile");
        QTest::newRow("to the disk") << false;
        QTest::newRow("under a plain file") << true;
    }
    void usbExport()
    {
        QFETCH(bool, underPlainFile);
        QTemporaryDir disk;
        QString volume = disk.path();
        if (underPlainFile) {
            volume = disk.filePath(QStringLiteral("plain"));
            QFile plain(volume);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        WindowFixture f;
        bool disabledDuring = false;
        bool emptyAtOpen = true;
        // Any dialog other than TF_usb is rejected. Inside TF_usb, the handler checks that toolUsb
        // is disabled and all three status panels are blank, fills the drive, ticks the border box
        // and clicks save. The outcome is checked after the dialog closes, so saving completes
        // within the click.
        f.prompts().modal = [&](QDialog &dialog) {
            auto *usb = qobject_cast<TF_usb *>(&dialog);
            if (!usb)
                return int(QDialog::Rejected);
            disabledDuring = !f.window().commands()->toolUsb->isEnabled();
            // No progress is shown before "保存".
            for (int i = 0; i < 3; ++i)
                emptyAtOpen = emptyAtOpen &&
                              usb->findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(i))->text().isEmpty();
            usb->drives()->setEditText(volume);
            usb->borderBox()->setChecked(true);
            usb->saveButton()->click();
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolUsb->trigger();

        QVERIFY(disabledDuring);
        QVERIFY(emptyAtOpen);
        QVERIFY(f.window().commands()->toolUsb->isEnabled());
        // The export lands at volume/qelto/qelto.zv. On failure, only the error prompt appears and
        // no file is created.
        const QString file = volume + QStringLiteral("/qelto/qelto.zv");
        if (underPlainFile) {
            QCOMPARE(f.prompts().errors, QStringList{QStringLiteral("数据没有导入成功。")});
            QVERIFY(!QFileInfo::exists(file));
            return;
        }
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("数据导入到") + volume + QStringLiteral("盘。")});
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Compares the first eight bytes of the written file against the expected header.
        QVERIFY(written.read(8) == "01033130");
        // Back on zone 1 of the first program.
        QCOMPARE(f.ws().CurrentProgram, 1);
        QCOMPARE(f.ws().CurrentZone, 1);
    }

    // Roots under /media, /run/media and /mnt count as removable and must all come before any
    // other root. fixedSeen turns true at the first other root, and any removable root after it
    // fails with its path as the message. Each root must also be an existing directory.
    void volumesRemovableFirst()
    {
        bool fixedSeen = false;
        for (const QString &root : TF_usb::volumes()) {
            const bool removable = root.startsWith(QLatin1String("/media/")) ||
                                   root.startsWith(QLatin1String("/run/media/")) ||
                                   root.startsWith(QLatin1String("/mnt/"));
            QVERIFY2(!(removable && fixedSeen), qPrintable(root));
            fixedSeen = fixedSeen || !removable;
            QVERIFY(QFileInfo(root).isDir());
        }
    }

    void clockChoiceEnablesTimeEditing()
    {
        WindowFixture f;
        SendCommands *send = f.window().sendCommands();
        // Default clock time before any editing: 16:00.
        QCOMPARE(send->UsbClockTime(), QTime(16, 0, 0));
        f.prompts().modal = [&](QDialog &dialog) {
            if (auto *usb = qobject_cast<TF_usb *>(&dialog)) {
                // Rejects untouched if editing is already enabled. The date check would then fail,
                // so this also asserts that ticking the clock box is what enables the button.
                if (usb->editTimeButton()->isEnabled())
                    return int(QDialog::Rejected);
                usb->clockBox()->setChecked(true);
                usb->editTimeButton()->click();
                return int(QDialog::Rejected);
            }
            // The time dialog: pick a date and time, then "确认".
            dialog.findChild<QWidget *>(QStringLiteral("MonthCalendar1"))
                ->setProperty("selectedDate", QDate(2009, 5, 7));
            dialog.findChild<QWidget *>(QStringLiteral("DateTimePicker2"))->setProperty("time", QTime(8, 30, 0));
            return int(QDialog::Accepted);
        };
        f.window().commands()->toolUsb->trigger();
        QCOMPARE(send->UsbClockDate(), QDate(2009, 5, 7));
        QCOMPARE(send->UsbClockTime(), QTime(8, 30, 0));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestSendCommands)
#include "tst_sendcommands.moc"

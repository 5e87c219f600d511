/*
 * Drives the main window's controller commands, port search and settings dialogs. Most tests run
 * against a VirtualSign child process, reached through its pseudo-terminal link or a loopback TCP
 * port. The rest use port paths in an empty temporary folder, where nothing answers. Each test
 * installs a prompts().modal handler that works the dialog a command opens and returns its result.
 * Outcomes are read from the virtual card's frame log, the status panels, the input lock, the
 * actions' enabled state, the workspace records and the project INI file on disk.
 */
#include "support/virtualsign.h"
#include "uifixture.h"

#include "model/apphome.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "ui/app/commandtable.h"
#include "ui/app/inputlock.h"
#include "ui/app/statuspanels.h"
#include "ui/link/controlcommands.h"
#include "ui/link/portsetupdialog.h"
#include "ui/link/sendcommands.h"
#include "ui/link/tfcom.h"
#include "ui/link/tflight.h"
#include "ui/link/tflsbk.h"
#include "ui/link/tfmana.h"
#include "ui/link/tfsettimer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// The order must match the actions array in successSaysSoInTheStatusBar, which is indexed by these
// values. The last three commands open a dialog.
enum Command { PowerOn, PowerOff, Pause, Resume, Brightness, Timer, Border };

// Loads the project INI from disk on each call, so it sees only what was actually written. Section
// and key are looked up GBK-encoded, and a missing key gives an empty QByteArray.
QByteArray displayKey(const QString &home, const char16_t *key)
{
    IniDocument ini = IniDocument::load(AppHome::defaultProjectPath(home));
    return ini.value(toGbk(u"显示屏参数"), toGbk(QStringView(key)), QByteArray());
}

// Like displayKey, but for the serial port section.
QByteArray serialKey(const QString &home, const char16_t *key)
{
    IniDocument ini = IniDocument::load(AppHome::defaultProjectPath(home));
    return ini.value(toGbk(u"显示屏串口"), toGbk(QStringView(key)), QByteArray());
}

// "查找显示屏" over the listed ports: the search window's label and progress
// when it closes.
struct SearchSeen
{
    QString label;
    // Stays -1 when no search window opened.
    int progress = -1;
};

SearchSeen searchOver(WindowFixture &f, const QStringList &listed)
{
    // The status bar's port selector is emptied and refilled with exactly the given ports before
    // the search.
    QComboBox *ports = f.window().statusPanels()->portSelector();
    ports->clear();
    ports->addItems(listed);
    SearchSeen seen;
    // Only a TF_com is worked: it is shown, read and closed within its modal call. Any other
    // dialog just gets Rejected.
    f.prompts().modal = [&](QDialog &dialog) {
        if (auto *search = qobject_cast<TF_com *>(&dialog)) {
            search->show();
            seen.label = search->label()->text();
            seen.progress = search->progressBar()->value();
            search->close();
        }
        return int(QDialog::Rejected);
    };
    // The trigger returns after the modal call, so seen already holds what was read inside it.
    f.window().commands()->toolFind->trigger();
    return seen;
}

} // namespace

class TestControlCommands : public QObject
{
    Q_OBJECT

private slots:
    void powerOffSendsItsFrameAndItemsComeBack()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.window().sendCommands()->selectPort(sign.link());
        // The enabled state of every controller action before the command; the command must leave
        // them as they were.
        QList<bool> before;
        for (QAction *action : f.window().commands()->controllerActions())
            before << action->isEnabled();
        f.window().commands()->toolPowerOff->trigger();
        QVERIFY(f.prompts().shown.isEmpty());
        // QTRY_VERIFY keeps processing events and polling until the card's log holds a power frame
        // or the timeout ends.
        QTRY_VERIFY(sign.log().contains("\"frame\":\"power\""));
        QList<bool> after;
        for (QAction *action : f.window().commands()->controllerActions())
            after << action->isEnabled();
        QCOMPARE(after, before);
    }

    void portErrorIsReported()
    {
        QTemporaryDir dir;
        WindowFixture f;
        // A path in an empty temporary folder, so opening the port fails.
        f.window().sendCommands()->selectPort(dir.filePath(QStringLiteral("no-such-port")));
        const bool before = f.window().commands()->menuPowerOn->isEnabled();
        QVERIFY(before);
        f.window().commands()->menuPause->trigger();
        // Exactly one message box with this text. Power-on stays enabled and no status note is
        // set.
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("串口数据发送失败。")});
        QCOMPARE(f.window().commands()->menuPowerOn->isEnabled(), before);
        QCOMPARE(f.window().statusPanels()->note(), QString());
    }

    void successSaysSoInTheStatusBar_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("cardClass");
        QTest::addColumn<QString>("note");
        // B- and C-class cards answer, so their notes end in 控制卡已应答. The A-class rows expect 已发送
        // instead.
        QTest::newRow("强制开机") << int(PowerOn) << "B"
                                  << "强制开机：控制卡已应答";
        QTest::newRow("强制关机, C-class") << int(PowerOff) << "C"
                                           << "强制关机：控制卡已应答";
        QTest::newRow("暂停显示") << int(Pause) << "B"
                                  << "暂停显示：控制卡已应答";
        QTest::newRow("继续显示, A-class") << int(Resume) << "A"
                                           << "继续显示：已发送";
        QTest::newRow("亮度调节: 发送") << int(Brightness) << "B"
                                        << "亮度调节：控制卡已应答";
        QTest::newRow("开关机及校准时间: 发送") << int(Timer) << "B"
                                                << "开关机及校准时间：控制卡已应答";
        QTest::newRow("流水边框: 发送, A-class") << int(Border) << "A"
                                                 << "流水边框：已发送";
    }
    void successSaysSoInTheStatusBar()
    {
        QFETCH(int, command);
        QFETCH(QString, cardClass);
        QFETCH(QString, note);
        VirtualSign sign;
        QVERIFY(sign.start(cardClass));
        WindowFixture f;
        // The class letter plus 类卡, GBK-encoded, so the window and the virtual card assume the
        // same class.
        f.ws().display().CardModel = toGbk(cardClass + QStringLiteral("类卡"));
        f.window().sendCommands()->selectPort(sign.link());
        StatusPanels *panels = f.window().statusPanels();
        QString noteInDialog;
        // For the three dialog commands, the handler clicks Send and records the note while the
        // dialog is still open. Every dialog is then rejected.
        f.prompts().modal = [&](QDialog &dialog) {
            QPushButton *send = nullptr;
            if (auto *light = qobject_cast<TFLight *>(&dialog))
                send = light->sendButton();
            else if (auto *timer = qobject_cast<TFSETTIMER *>(&dialog))
                send = timer->sendButton();
            else if (auto *border = qobject_cast<TF_LSBK *>(&dialog))
                send = border->sendButton();
            if (send) {
                send->click();
                noteInDialog = panels->note();
            }
            return int(QDialog::Rejected);
        };
        CommandTable &c = *f.window().commands();
        QAction *actions[] = {c.menuPowerOn,    c.menuPowerOff, c.menuPause, c.menuResume,
                              c.menuBrightness, c.menuTimer,    c.toolBorder};
        // The actions are laid out in Command order, so the row's value picks its action.
        actions[command]->trigger();
        // No box, the input back, and the note over panel 6.
        QCOMPARE(f.prompts().shown, QStringList());
        QVERIFY(!f.window().inputLock()->engaged());
        QCOMPARE(panels->note(), note);
        QCOMPARE(panels->panel(6)->text(), note);
        // Commands from Brightness onward go through a dialog, and their note must already show
        // while it is open.
        if (command >= Brightness)
            QCOMPARE(noteInDialog, note);
    }

    void dialogNoteStaysAfterTheDialog()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.ws().display().CardModel = toGbk(u"B类卡");
        f.window().sendCommands()->selectPort(sign.link());
        StatusPanels *panels = f.window().statusPanels();
        const QString note = QStringLiteral("流水边框：控制卡已应答");
        // The wait inside runs past ResultNoteMilliseconds, yet the note must still be there once
        // the dialog returns.
        f.prompts().modal = [&](QDialog &dialog) {
            if (auto *border = qobject_cast<TF_LSBK *>(&dialog)) {
                border->sendButton()->click();
                // The operator stays in the dialog longer than a note lasts.
                QTest::qWait(StatusPanels::ResultNoteMilliseconds + 500);
            }
            return int(QDialog::Rejected);
        };
        // Panel 6's text before the command; it must come back once the note clears.
        const QString panelText = panels->panel(6)->text();
        f.window().commands()->toolBorder->trigger();
        QCOMPARE(panels->note(), note);
        // The note must then clear within ResultNoteMilliseconds plus one second after the dialog
        // closes.
        QTRY_COMPARE_WITH_TIMEOUT(panels->note(), QString(), StatusPanels::ResultNoteMilliseconds + 1000);
        QCOMPARE(panels->panel(6)->text(), panelText);
    }

    void timerSaveWritesTheFourKeys()
    {
        WindowFixture f;
        bool disabledDuring = false;
        QString panel;
        f.prompts().modal = [&](QDialog &dialog) {
            auto *timer = qobject_cast<TFSETTIMER *>(&dialog);
            if (!timer)
                return int(QDialog::Rejected);
            // Read inside the handler: the Timer tool action must be disabled while its dialog is
            // open.
            disabledDuring = !f.window().commands()->toolTimer->isEnabled();
            // setClock gives the dialog a fixed time source, and Timer1Timer is called directly to
            // refresh the clock panel without waiting for a tick.
            timer->setClock([] { return QDateTime(QDate(2009, 5, 7), QTime(8, 6, 1)); });
            timer->Timer1Timer();
            panel = timer->clockPanel()->text();
            timer->powerOnPicker()->setTime(QTime(7, 30, 0));
            timer->powerOffPicker()->setTime(QTime(22, 15, 0));
            timer->saveButton()->click();
            return int(QDialog::Rejected);
        };
        f.window().commands()->menuTimer->trigger();
        QCOMPARE(panel, QStringLiteral("2009年5月7日8点6分1秒星期四"));
        QVERIFY(disabledDuring);
        QVERIFY(f.window().commands()->toolTimer->isEnabled());
        // Save updates both the display record and WorkingSettings, and writes the hour and minute
        // keys to the INI.
        QCOMPARE(f.ws().display().PowerOnHour, 7);
        QCOMPARE(f.ws().WorkingSettings.PowerOffMinute, 15);
        QCOMPARE(displayKey(f.home(), u"开机时间小时"), QByteArray("7"));
        QCOMPARE(displayKey(f.home(), u"开机时间分钟"), QByteArray("30"));
        QCOMPARE(displayKey(f.home(), u"关机时间小时"), QByteArray("22"));
        QCOMPARE(displayKey(f.home(), u"关机时间分钟"), QByteArray("15"));
    }

    void brightnessStoresTheLevels()
    {
        WindowFixture f;
        int entries = 0;
        f.prompts().modal = [&](QDialog &dialog) {
            auto *light = qobject_cast<TFLight *>(&dialog);
            if (!light)
                return int(QDialog::Rejected);
            // Index 199 is stored as 200 and index 0 as 1: the stored level is the list index plus
            // one.
            entries = light->dayLevels()->count();
            light->dayLevels()->setCurrentIndex(199);
            light->nightLevels()->setCurrentIndex(0);
            light->saveButton()->click();
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolBrightness->trigger();
        QCOMPARE(entries, 200);
        QCOMPARE(f.ws().display().DayBrightness, 200);
        QCOMPARE(f.ws().display().NightBrightness, 1);
        QCOMPARE(f.ws().WorkingSettings.DayBrightness, 200);
        QCOMPARE(displayKey(f.home(), u"白天亮度"), QByteArray("200"));
        QCOMPARE(displayKey(f.home(), u"晚上亮度"), QByteArray("1"));
    }

    void borderKeepsItsCheckBox()
    {
        WindowFixture f;
        QList<bool> seen;
        f.prompts().modal = [&](QDialog &dialog) {
            auto *border = qobject_cast<TF_LSBK *>(&dialog);
            if (!border)
                return int(QDialog::Rejected);
            // Records the box at each opening. The check set in the first opening must carry over
            // to the second even though that dialog was rejected.
            seen << border->borderBox()->isChecked();
            border->borderBox()->setChecked(true);
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolBorder->trigger();
        f.window().commands()->toolBorder->trigger();
        QCOMPARE(seen, (QList<bool>{false, true}));
    }

    void searchFindsTheCardOnTheSecondPort()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        QTemporaryDir dir;
        WindowFixture f;
        f.ws().display().CardModel = toGbk(u"B类卡");
        // The first and third ports do not exist; the card answers on the second.
        const SearchSeen seen = searchOver(
            f, {dir.filePath(QStringLiteral("gone-1")), sign.link(), dir.filePath(QStringLiteral("gone-3"))});
        QCOMPARE(seen.label, QStringLiteral("已经找到显示屏在") + sign.link());
        QCOMPARE(seen.progress, 100);
        // The port where the card was found becomes the display's SerialPort.
        QCOMPARE(fromGbk(f.ws().display().SerialPort), sign.link());
    }

    // The stored address of a serial device server is probed before the
    // listed ports; found, it becomes the link of every command.
    void searchFindsTheStoredNetworkCard()
    {
        VirtualSign sign;
        QVERIFY(sign.startListening(QStringLiteral("B")));
        QTemporaryDir dir;
        WindowFixture f;
        DisplayRecord &d = f.ws().display();
        d.CardModel = toGbk(u"B类卡");
        d.LinkType = 0;
        d.NetworkHost = "127.0.0.1";
        d.NetworkPort = sign.port().mid(sign.port().lastIndexOf(':') + 1).toInt();
        // Neither listed serial port exists, so only the stored network address can answer.
        const SearchSeen seen =
            searchOver(f, {dir.filePath(QStringLiteral("gone-1")), dir.filePath(QStringLiteral("gone-2"))});
        QCOMPARE(seen.label, QStringLiteral("已经找到显示屏在") + sign.port());
        // Finding the network card switches LinkType from 0 to 1 and puts the tcp address in the
        // port selector.
        QCOMPARE(d.LinkType, 1);
        QCOMPARE(f.window().statusPanels()->portSelector()->currentText(), sign.port());
        QCOMPARE(f.window().statusPanels()->panel(3)->text(), QStringLiteral("TCP通讯"));
        // A later pause goes over TCP: its frame reaches the card's log and no prompt appears.
        f.window().commands()->menuPause->trigger();
        QTRY_VERIFY(sign.log().contains("\"frame\":\"pause\""));
        QVERIFY(f.prompts().shown.isEmpty());
    }

    void searchWithNobodyAnswering()
    {
        QTemporaryDir dir;
        WindowFixture f;
        f.ws().display().CardModel = toGbk(u"C类卡");
        const SearchSeen seen =
            searchOver(f, {dir.filePath(QStringLiteral("gone-1")), dir.filePath(QStringLiteral("gone-2"))});
        QCOMPARE(seen.label, QStringLiteral("没有找到显示屏,请检查硬件和通讯线。"));
        // Without an answer, SerialPort is left at the last listed port.
        QCOMPARE(fromGbk(f.ws().display().SerialPort), dir.filePath(QStringLiteral("gone-2")));
    }

    void manualPortChoice_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("linkType"); // before
        QTest::newRow("确定") << true << 0;
        QTest::newRow("取消") << false << 0;
        // A serial port chosen by hand ends the network link.
        QTest::newRow("确定 after TCP") << true << 1;
        QTest::newRow("取消 after TCP") << false << 1;
    }
    void manualPortChoice()
    {
        QFETCH(bool, confirm);
        QFETCH(int, linkType);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("ttyManual"));
        WindowFixture f;
        DisplayRecord &d = f.ws().display();
        d.CardModel = toGbk(u"B类卡");
        // Known starting values, so a cancel can be seen to keep them.
        d.SerialPort = "COM3";
        d.BaudRate = 19200;
        d.LinkType = f.ws().WorkingSettings.LinkType = linkType;
        // No ports listed and no address to probe: the automatic search ends at once.
        f.window().statusPanels()->portSelector()->clear();
        // The INI's baud rate before the dialog; a cancel must leave it as it was.
        const QByteArray fileBefore = serialKey(f.home(), u"波特率");
        QString caption;
        // Two dialogs open in turn. The search window's manual button opens PortSetupDialog within
        // the same handler, which picks the port and 38400 and answers Accepted or Rejected
        // according to the row.
        f.prompts().modal = [&](QDialog &dialog) {
            if (auto *setup = qobject_cast<PortSetupDialog *>(&dialog)) {
                caption = setup->windowTitle();
                setup->portBox()->setCurrentText(chosen);
                setup->rateBox()->setCurrentIndex(setup->rateBox()->findText(QStringLiteral("38400")));
                return int(confirm ? QDialog::Accepted : QDialog::Rejected);
            }
            if (auto *search = qobject_cast<TF_com *>(&dialog)) {
                search->show();
                search->manualButton()->click();
                search->close();
            }
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolFind->trigger();
        QCOMPARE(caption, QStringLiteral("设置窗体"));
        QCOMPARE(fromGbk(d.SerialPort), confirm ? chosen : QStringLiteral("COM3"));
        QCOMPARE(d.BaudRate, confirm ? 38400 : 19200);
        QCOMPARE(serialKey(f.home(), u"波特率"), confirm ? QByteArray("38400") : fileBefore);
        // Confirmed, LinkType becomes 0 even after TCP; cancelled, it keeps the row's value.
        QCOMPARE(d.LinkType, confirm ? 0 : linkType);
        // On confirm, the port is written under 串口, panels 4 and 5 show port and rate, and panel 3
        // switches to serial.
        if (confirm) {
            QCOMPARE(fromGbk(serialKey(f.home(), u"串口")), chosen);
            QCOMPARE(f.window().statusPanels()->panel(4)->text(), chosen);
            QCOMPARE(f.window().statusPanels()->panel(5)->text(), QStringLiteral("38400"));
            QCOMPARE(f.window().statusPanels()->panel(3)->text(), QStringLiteral("本地串口通讯"));
            QCOMPARE(f.window().statusPanels()->portSelector()->currentText(), chosen);
        }
    }

    void gateAsksForTheStoredPassword()
    {
        WindowFixture f;
        // The stored password is 947. Inside one modal call, the gate gets a wrong entry first and
        // then the right one.
        f.ws().display().Password = "947";
        bool stayedOpen = false;
        f.prompts().modal = [&](QDialog &dialog) {
            auto *gate = qobject_cast<TFMANA *>(&dialog);
            if (!gate)
                return int(QDialog::Rejected);
            gate->show();
            gate->passwordEdit()->setText(QStringLiteral("946"));
            gate->confirmButton()->click();
            // After the wrong entry the gate must still be visible and not accepted.
            stayedOpen = gate->isVisible() && gate->result() != QDialog::Accepted;
            gate->passwordEdit()->setText(QStringLiteral("947"));
            gate->confirmButton()->click();
            // The result after the right entry becomes TBXItem16Click's return value, which is
            // checked to be true.
            return gate->result();
        };
        QVERIFY(f.window().controlCommands()->TBXItem16Click());
        QVERIFY(stayedOpen);
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("密码错误,请重新录入。")});
    }

    void searchRefusedForClassA()
    {
        WindowFixture f;
        // With an A-class card, the search is refused with one information prompt before any
        // dialog opens.
        f.ws().display().CardModel = toGbk(u"A类卡");
        bool opened = false;
        f.prompts().modal = [&](QDialog &) {
            opened = true;
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolFind->trigger();
        QVERIFY(!opened);
        QCOMPARE(f.prompts().captions, QStringList{QStringLiteral("信息提示")});
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("A类卡不支持这个功能，只有B类卡和C类卡支持。")});
    }
};

QTEST_MAIN(TestControlCommands)
#include "tst_controlcommands.moc"

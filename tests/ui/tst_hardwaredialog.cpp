/*
 * Drives the password-gated hardware dialog from the main window and checks what it shows, what it
 * stores in the workspace and in the default project file, and what it sends to a VirtualSign.
 * openHardware installs a modal hook on the fixture. That hook feeds the gate a password and, when
 * the hardware dialog opens, runs the test's callback on it while it is modal. Tests then read the
 * workspace records, the status panels, the prompts the fixture recorded, and keys from the
 * default project through fileKey, which loads the file anew on each call. Tests that use a link
 * start the VirtualSign before selecting its link as the port, then check the frames it logged.
 */
#include "support/virtualsign.h"
#include "uifixture.h"

#include "model/apphome.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectfile.h"
#include "ui/app/commandtable.h"
#include "ui/app/statuspanels.h"
#include "ui/link/controlcommands.h"
#include "ui/link/portsetupdialog.h"
#include "ui/link/sendcommands.h"
#include "ui/link/tfmana.h"
#include "ui/link/tfset1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// The prompt the tests expect after hardware settings are saved, whether by save, by send or by
// read; it is compared exactly, CR LF break included.
const QString SizeMessage = QStringLiteral("该注意显示屏的大小改变,系统对各节目做自适应调整,请\r\n"
                                           "查看一下当前节目表中的所有节目的分区大小和信息是否还符合你的要求。");
// The prompt expected when the card does not answer.
const QString NoAnswer = QStringLiteral("可能没有连接到控制卡或通讯线接触不好，请检查一下后重新操作。");

// Finds a control by object name anywhere below the dialog; qFatal aborts the whole run instead of
// returning null, so a renamed control stops the suite at once.
template <class T> T *control(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Radio items are named group, underscore, index: RadioGroup1 with item 3 looks up RadioGroup1_3.
bool checked(QWidget &dialog, const char *group, int item)
{
    return control<QRadioButton>(dialog, QByteArray(group).append('_').append(QByteArray::number(item)).constData())
        ->isChecked();
}

void click(QWidget &dialog, const char *name)
{
    control<QPushButton>(dialog, name)->click();
}

// Reads the default project from disk, not the workspace, so it shows what was actually written;
// section and key go through toGbk, and a missing key gives an empty array.
QByteArray fileKey(const QString &home, const char16_t *section, const char16_t *key)
{
    const IniDocument ini = IniDocument::load(AppHome::defaultProjectPath(home));
    return ini.value(toGbk(QStringView(section)), toGbk(QStringView(key)), QByteArray());
}

// "硬件配置" from the menu: the gate gets the password, and when the
// dialog opens it is handed to use. True when the dialog opened.
bool openHardware(WindowFixture &f, const QString &password, const std::function<void(TF_SET1 &)> &use = {})
{
    // Stays false when the gate refuses, because the hook then never sees a TF_SET1.
    bool opened = false;
    f.prompts().modal = [&](QDialog &dialog) {
        if (auto *gate = qobject_cast<TFMANA *>(&dialog)) {
            // Preset to Rejected, so the result reads Rejected unless confirming the entry accepts
            // it.
            gate->setResult(QDialog::Rejected);
            gate->show();
            gate->passwordEdit()->setText(password);
            gate->confirmButton()->click();
            gate->hide();
            // The returned value stands in for exec's result and decides whether the hardware
            // dialog comes next.
            return gate->result();
        }
        if (auto *hardware = qobject_cast<TF_SET1 *>(&dialog)) {
            opened = true;
            // use runs before the hook returns, while the hardware dialog is still the modal one;
            // whatever it does, the hook still returns Rejected.
            if (use)
                use(*hardware);
        }
        return int(QDialog::Rejected);
    };
    f.window().commands()->menuHardware->trigger();
    return opened;
}

// A 128 x 32 sign with one template-2 program whose slot 1 is 16 high.
void twoZoneProgram(Workspace &ws)
{
    DisplayRecord &d = ws.display();
    // Both the working settings and the display record get the size, so the dialog opens on 128 x
    // 32 and adaptation starts from that.
    ws.WorkingSettings.ScreenWidth = d.ScreenWidth = 128;
    ws.WorkingSettings.ScreenHeight = d.ScreenHeight = 32;
    d.ProgramCount = 1;
    ws.WorkingProgramCount = 1;
    ProgramRecord &p = d.Programs[1];
    p.Template = 2;
    p.ZoneCount = 2;
    // Each zone is reset before its fields are set, so no geometry from the fixture's project
    // carries over; zone 1 is the top half and zone 2 the bottom half, starting at Y 16.
    p.Zones[1] = ZoneRecord{};
    p.Zones[1].Width = 128;
    p.Zones[1].Height = 16;
    p.Zones[2] = ZoneRecord{};
    p.Zones[2].Y = 16;
    p.Zones[2].Width = 128;
    p.Zones[2].Height = 16;
}

} // namespace

class TestHardwareDialog : public QObject
{
    Q_OBJECT

private slots:
    void gate_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("button"); // pressed in the dialog first, if any
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opens");
        // A wrong entry is refused with the wrong-password prompt.
        QTest::newRow("wrong password") << "947"
                                        << ""
                                        << "946" << false;
        QTest::newRow("empty entry, password set") << "947"
                                                   << ""
                                                   << "" << false;
        // After the dialog's BitBtn61, an empty entry opens the gate and the old password no
        // longer does.
        QTest::newRow("cancelled, empty entry") << "1234"
                                                << "BitBtn61"
                                                << "" << true;
        QTest::newRow("cancelled, old password") << "1234"
                                                 << "BitBtn61"
                                                 << "1234" << false;
        // After BitBtn9, the factory password opens the gate and the old one no longer does.
        QTest::newRow("factory, 947") << "1234"
                                      << "BitBtn9"
                                      << "947" << true;
        QTest::newRow("factory, old password") << "1234"
                                               << "BitBtn9"
                                               << "1234" << false;
    }
    void gate()
    {
        QFETCH(QString, stored);
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(bool, opens);
        WindowFixture f;
        // The same password goes into the display record and the working settings, so both start
        // from it.
        f.ws().display().Password = stored.toLatin1();
        f.ws().WorkingSettings.Password = stored.toLatin1();
        if (!button.isEmpty()) {
            // The first opening uses the stored password just to reach the dialog and press the
            // button; panel 9 then shows the registered user the button left behind.
            QVERIFY(openHardware(f, stored, [&](TF_SET1 &d) { click(d, button.toLatin1().constData()); }));
            QCOMPARE(f.window().statusPanels()->panel(9)->text(), QStringLiteral("注册用户:947"));
        }
        // The first opening must leave no prompt, so the comparison below sees only what the
        // second gate produces.
        QVERIFY(f.prompts().shown.isEmpty());
        QCOMPARE(openHardware(f, entry), opens);
        // A refused entry gives exactly one wrong-password prompt; an accepted one gives none.
        QCOMPARE(f.prompts().shown, opens ? QStringList() : QStringList{QStringLiteral("密码错误,请重新录入。")});
        // The controller items come back whichever way the gate went.
        QVERIFY(f.window().commands()->menuPowerOn->isEnabled());
    }

    void userTab()
    {
        WindowFixture f;
        f.ws().display().Password = "947";
        f.ws().WorkingSettings.UserName = "947";
        f.ws().WorkingSettings.Password = "947";
        QVERIFY(openHardware(f, "947", [&](TF_SET1 &d) {
            // Both password fields mask what is typed.
            QCOMPARE(control<QLineEdit>(d, "old_password")->echoMode(), QLineEdit::Password);
            QCOMPARE(control<QLineEdit>(d, "new_password")->echoMode(), QLineEdit::Password);
            control<QLineEdit>(d, "old_user")->setText("947");
            // A wrong old password: the save is refused with one prompt and the stored password
            // stays as it was.
            control<QLineEdit>(d, "old_password")->setText("946");
            control<QLineEdit>(d, "new_user")->setText(QStringLiteral("店长"));
            control<QLineEdit>(d, "new_password")->setText("2468");
            click(d, "BitBtn10");
            QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("用户信息录入不正确.")});
            QCOMPARE(f.ws().display().Password, QByteArray("947"));
            // With the right old password, the second click saves the new user name and password.
            control<QLineEdit>(d, "old_password")->setText("947");
            click(d, "BitBtn10");
        }));
        // Still one prompt: the successful save adds none of its own.
        QCOMPARE(f.prompts().shown.size(), 1);
        QCOMPARE(f.window().statusPanels()->panel(9)->text(), QStringLiteral("注册用户:店长"));
        // The workspace's project path is the file the dialog saved into.
        const IniDocument ini = IniDocument::load(f.ws().ProjectPath);
        QCOMPARE(ini.value(toGbk(u"用户信息"), toGbk(u"用户名"), {}), toGbk(u"店长"));
        QCOMPARE(ini.value(toGbk(u"用户信息"), toGbk(u"密码"), {}), QByteArray("2468"));
        // The old password is refused and the new one opens the gate, so the gate checks the saved
        // password.
        QVERIFY(!openHardware(f, "947"));
        QVERIFY(openHardware(f, "2468"));
    }

    void openingFillsTheControls_data()
    {
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("gray");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("cardModel");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("oe");
        QTest::addColumn<int>("linkType");
        QTest::addColumn<int>("cardItem");
        // Types 1 and 2 clear both logic boxes as the group is set: the stored
        // levels must still win, as they are filled afterwards.
        QTest::newRow("A, indoor") << 0 << 100 << 128 << 16 << 0 << 0 << 127 << "A类卡" << 1 << false << true << true
                                   << 0 << 0;
        // Own levels: data logic on and OE off.
        QTest::newRow("B, P16, own levels")
            << 1 << 60 << 256 << 32 << 1 << 2 << 90 << "B类卡" << 7 << true << true << false << 1 << 1;
        // Address 129 selects list index 128, which controlRanges shows is the all-cards item.
        QTest::newRow("C, all cards") << 3 << 255 << 2048 << 128 << 2 << 4 << 10 << "C类卡" << 129 << false << false
                                      << true << 3 << 2;
        // A class outside A, B and C has to select item 2, the C item, and keep refresh 20 and
        // width 16, the spin box minimums.
        QTest::newRow("other class reads as C")
            << 2 << 20 << 16 << 16 << 0 << 1 << 255 << "D类卡" << 128 << true << false << false << 2 << 2;
    }
    void openingFillsTheControls()
    {
        QFETCH(int, board);
        QFETCH(int, refresh);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, color);
        QFETCH(int, gray);
        QFETCH(int, threshold);
        QFETCH(QString, cardModel);
        QFETCH(int, address);
        QFETCH(bool, usb);
        QFETCH(bool, data);
        QFETCH(bool, oe);
        QFETCH(int, linkType);
        QFETCH(int, cardItem);
        WindowFixture f;
        f.ws().display().Password.clear();
        // Starting at 9600 shows whether opening changed the rate: it stays for class A and
        // becomes 19200 for B and C.
        f.ws().display().BaudRate = 9600;
        WorkingSettingsRecord &w = f.ws().WorkingSettings;
        w.UnitBoardType = board;
        w.RefreshRate = refresh;
        w.ScreenWidth = width;
        w.ScreenHeight = height;
        w.ColorType = color;
        w.GrayLevel = gray;
        w.ColorThreshold = threshold;
        w.CardModel = toGbk(cardModel);
        w.CardAddress = address;
        w.UsbCarriesSettings = usb ? 1 : 0;
        w.DataLogic = data ? 1 : 0;
        w.OeLogic = oe ? 1 : 0;
        w.LinkType = linkType;
        // The display password was cleared above, so an empty entry passes the gate.
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QVERIFY(checked(d, "RadioGroup1", board));
            QCOMPARE(control<QSpinBox>(d, "SpinEdit2")->value(), refresh);
            QCOMPARE(control<QSpinBox>(d, "edit12")->value(), width);
            QCOMPARE(control<QSpinBox>(d, "SpinEdit1")->value(), height);
            QCOMPARE(control<QComboBox>(d, "ComboBox5")->currentIndex(), color);
            QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentIndex(), gray);
            QCOMPARE(control<QSpinBox>(d, "SpinEdit3")->value(), threshold);
            // The address list is zero-based: address 1 is index 0 and address 129 is index 128.
            QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentIndex(), address - 1);
            QCOMPARE(control<QCheckBox>(d, "CheckBox1")->isChecked(), usb);
            QCOMPARE(control<QCheckBox>(d, "CheckBox4")->isChecked(), data);
            QCOMPARE(control<QCheckBox>(d, "CheckBox11")->isChecked(), oe);
            QVERIFY(checked(d, "RadioGroup3", cardItem));
            QVERIFY(checked(d, "RadioGroup2", linkType));
            // ComboBox3 starts on the first item whatever the stored address.
            QCOMPARE(control<QComboBox>(d, "ComboBox3")->currentText(), QStringLiteral("1"));
            // Filling the controls from the record must not count as a change; 0 means nothing to
            // save, and edits set 200, as the later tests show.
            QCOMPARE(d.modifiedFlag(), 0);
            // The read button belongs to B and C cards; opening one sets its rate at once.
            QCOMPARE(!control<QPushButton>(d, "BitBtn5")->isHidden(), cardItem != 0);
        }));
        // Opening a B or C card sets 19200 at once and writes it to the default project; class A
        // keeps the 9600 set above and writes nothing, so no key is checked for it.
        const int baud = cardItem == 0 ? 9600 : 19200;
        QCOMPARE(f.ws().display().BaudRate, baud);
        if (cardItem != 0)
            QCOMPARE(fileKey(f.home(), u"显示屏串口", u"波特率"), QByteArray::number(baud));
    }

    void controlRanges()
    {
        WindowFixture f;
        f.ws().display().Password.clear();
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("硬件配置"));
            // Each row holds a spin box with its minimum, maximum and step; for example, the width
            // box edit12 goes from 16 to 2048 in steps of 16.
            const struct
            {
                const char *name;
                int min, max, step;
            } spins[] = {{"SpinEdit2", 20, 255, 5},
                         {"edit12", 16, 2048, 16},
                         {"SpinEdit1", 16, 128, 8},
                         {"SpinEdit3", 10, 255, 1}};
            for (const auto &s : spins) {
                auto *spin = control<QSpinBox>(d, s.name);
                QCOMPARE(spin->minimum(), s.min);
                QCOMPARE(spin->maximum(), s.max);
                QCOMPARE(spin->singleStep(), s.step);
            }
            for (const char *list : {"ComboBox2", "ComboBox3"}) {
                // 129 items: addresses 1 to 128 at indices 0 to 127, then the all-cards item at
                // 128.
                QCOMPARE(control<QComboBox>(d, list)->count(), 129);
                QCOMPARE(control<QComboBox>(d, list)->itemText(128), QStringLiteral("所有卡"));
                QCOMPARE(control<QComboBox>(d, list)->itemText(0), QStringLiteral("1"));
            }
            // Index 4 is the highest grey level.
            QCOMPARE(control<QComboBox>(d, "ComboBox1")->itemText(4), QStringLiteral("65536等级灰度"));
            QCOMPARE(control<QRadioButton>(d, "RadioGroup1_3")->text(), QStringLiteral("12接口（P10）"));
        }));
    }

    void moduleTypeSetsBothLevels_data()
    {
        QTest::addColumn<int>("board");
        QTest::addColumn<bool>("level");
        // level is the state both logic boxes must take for that module type: checked for types 0
        // and 3, cleared for 1 and 2.
        QTest::newRow("F5, F3.75") << 0 << true;
        QTest::newRow("P16") << 1 << false;
        QTest::newRow("08 P10") << 2 << false;
        QTest::newRow("12 P10") << 3 << true;
    }
    void moduleTypeSetsBothLevels()
    {
        QFETCH(int, board);
        QFETCH(bool, level);
        WindowFixture f;
        f.ws().display().Password.clear();
        // Start on a type whose levels are the opposite, with the boxes as stored.
        f.ws().WorkingSettings.UnitBoardType = level ? 1 : 0;
        // Each box starts opposite to what the clicked type sets, so the comparison below proves
        // that the click changed it.
        f.ws().WorkingSettings.DataLogic = level ? 0 : 1;
        f.ws().WorkingSettings.OeLogic = level ? 0 : 1;
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QCOMPARE(d.modifiedFlag(), 0);
            // mouseClick emits clicked, which setChecked would not, so the dialog's own handler
            // runs.
            QTest::mouseClick(control<QRadioButton>(d, QByteArray("RadioGroup1_").append(QByteArray::number(board))),
                              Qt::LeftButton);
            QCOMPARE(control<QCheckBox>(d, "CheckBox4")->isChecked(), level);
            QCOMPARE(control<QCheckBox>(d, "CheckBox11")->isChecked(), level);
            // The click has to mark the settings unsaved.
            QCOMPARE(d.modifiedFlag(), 200);
        }));
    }

    void cardClassSetsTheRate_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("model");
        // Class A brings 4800 and B or C bring 19200; each row starts from a different class, so
        // the click is a real change.
        QTest::newRow("B to A") << "B类卡" << 0 << 4800 << "A类卡";
        QTest::newRow("A to B") << "A类卡" << 1 << 19200 << "B类卡";
        QTest::newRow("A to C") << "A类卡" << 2 << 19200 << "C类卡";
    }
    void cardClassSetsTheRate()
    {
        QFETCH(QString, from);
        QFETCH(int, item);
        QFETCH(int, baud);
        QFETCH(QString, model);
        WindowFixture f;
        f.ws().display().Password.clear();
        f.ws().display().CardModel = toGbk(from);
        f.ws().WorkingSettings.CardModel = toGbk(from);
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QTest::mouseClick(control<QRadioButton>(d, QByteArray("RadioGroup3_").append(QByteArray::number(item))),
                              Qt::LeftButton);
            // The read button is shown for B and C and hidden for A.
            QCOMPARE(!control<QPushButton>(d, "BitBtn5")->isHidden(), item != 0);
            QCOMPARE(d.modifiedFlag(), 200);
            // Panel 5 already shows the new rate while the dialog is still open.
            QCOMPARE(f.window().statusPanels()->panel(5)->text(), QString::number(baud));
        }));
        // The dialog closed as Rejected without a save, yet the rate and model reached the display
        // record and the file: a class change is stored at once.
        QCOMPARE(f.ws().display().BaudRate, baud);
        QCOMPARE(f.ws().display().CardModel, toGbk(model));
        QCOMPARE(fileKey(f.home(), u"显示屏串口", u"波特率"), QByteArray::number(baud));
    }

    void saveFitsTheZonesAndWritesTheDefaultProject()
    {
        WindowFixture f;
        f.ws().display().Password.clear();
        twoZoneProgram(f.ws());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // Height, colour, threshold and module type change; BitBtn4 saves them and resets
            // modifiedFlag.
            control<QSpinBox>(d, "SpinEdit1")->setValue(48);
            control<QComboBox>(d, "ComboBox5")->setCurrentIndex(1);
            control<QSpinBox>(d, "SpinEdit3")->setValue(99);
            QTest::mouseClick(control<QRadioButton>(d, "RadioGroup1_3"), Qt::LeftButton);
            QCOMPARE(d.modifiedFlag(), 200);
            click(d, "BitBtn4");
            QCOMPARE(d.modifiedFlag(), 0);
        }));
        QCOMPARE(f.prompts().shown, QStringList{SizeMessage});
        const ProgramRecord &p = f.ws().display().Programs[1];
        // The sign grows from 32 to 48 high: the top zone keeps its 16 and the bottom zone grows
        // from 16 to 32, filling the 16 new rows.
        QCOMPARE(p.Zones[1].Height, 16);
        QCOMPARE(p.Zones[2].Height, 32);
        QCOMPARE(f.ws().WorkingSettings.ScreenHeight, 48);
        // The panels follow the saved values: size as height*width, then the colour and module
        // captions.
        QCOMPARE(f.window().statusPanels()->panel(0)->text(), QStringLiteral("显示屏大小:48*128"));
        QCOMPARE(f.window().statusPanels()->panel(1)->text(), QStringLiteral("双色"));
        QCOMPARE(f.window().statusPanels()->panel(2)->text(), QStringLiteral("P10单元板"));
        // The saved values are read back from the default project file on disk.
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏高度"), QByteArray("48"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏颜色类型"), QByteArray("1"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"颜色阀值"), QByteArray("99"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"单元板接口类型"), QByteArray("3"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏"), toGbk(u"显示屏-1"));
        // The program's section in the file carries the adapted zone heights, 16 and 32.
        QCOMPARE(fileKey(f.home(), u"节目1", u"上分区高度"), QByteArray("16"));
        QCOMPARE(fileKey(f.home(), u"节目1", u"左分区高度"), QByteArray("32"));
    }

    // The selected zone's boxes show its adapted geometry, not the one before.
    void panelsShowTheAdaptedZone()
    {
        WindowFixture f;
        f.ws().display().Password.clear();
        // A reference into the workspace; the check below relies on the fixture's current zone
        // spanning the full 128 width.
        const ZoneRecord &zone = f.ws().currentZone();
        QCOMPARE(zone.Width, 128);
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // Widening the sign to 192 widens the current zone with it when the settings are
            // saved.
            control<QSpinBox>(d, "edit12")->setValue(192);
            click(d, "BitBtn4");
        }));
        QCOMPARE(f.ws().currentZone().Width, 192);
        // E_W is the main window's width box for the selected zone; it has to show 192 and not the
        // 128 from before the save.
        QCOMPARE(f.window().findChild<QSpinBox *>(QStringLiteral("E_W"))->value(), 192);
    }

    void sendSavesUnsavedChangesFirst()
    {
        // The sign is started before the fixture, and its link is selected as the port below.
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        f.ws().display().Password.clear();
        f.ws().display().CardModel = toGbk(u"B类卡");
        f.ws().WorkingSettings.CardModel = toGbk(u"B类卡");
        // Every command from here on goes to the virtual sign.
        f.window().sendCommands()->selectPort(sign.link());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // Untouched: sent as it is, without the message.
            click(d, "BitBtn2");
            QVERIFY(f.prompts().shown.isEmpty());
            QCOMPARE(f.window().statusPanels()->note(), QStringLiteral("发送到控制卡：控制卡已应答"));
            // The button is enabled again once the send has finished.
            QVERIFY(control<QPushButton>(d, "BitBtn2")->isEnabled());
            control<QSpinBox>(d, "edit12")->setValue(192);
            // After an edit, sending saves first, which brings the size prompt, and then sends the
            // new width.
            click(d, "BitBtn2");
        }));
        QCOMPARE(f.prompts().shown, QStringList{SizeMessage});
        QCOMPARE(f.ws().display().ScreenWidth, 192);
        // QTRY_VERIFY keeps processing events until the sign has logged the frame or time runs
        // out.
        QTRY_VERIFY(sign.log().contains("\"width\":192"));
        // Two screen-set frames, one for each press of BitBtn2.
        QCOMPARE(sign.log().count("\"frame\":\"screen-set\""), 2);
    }

    void thresholdAloneIsSavedBeforeSending()
    {
        VirtualSign sign;
        QVERIFY(sign.start());
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"B类卡");
        ws.display().ColorThreshold = ws.WorkingSettings.ColorThreshold = 127;
        f.window().sendCommands()->selectPort(sign.link());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // Only the threshold changes, and the sign keeps its size.
            control<QSpinBox>(d, "SpinEdit3")->setValue(60);
            click(d, "BitBtn2");
        }));
        // Otherwise the card would get the old threshold without a word.
        QCOMPARE(f.prompts().shown, QStringList{SizeMessage});
        // The new threshold reaches the display record, which is what gets sent, and the file.
        QCOMPARE(ws.display().ColorThreshold, 60);
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"颜色阀值"), QByteArray("60"));
        QTRY_VERIFY(sign.log().contains("\"frame\":\"screen-set\""));
    }

    void sendWithoutACard()
    {
        QTemporaryDir dir;
        WindowFixture f;
        f.ws().display().Password.clear();
        // A path inside a fresh temporary folder does not exist, so opening the port fails.
        f.window().sendCommands()->selectPort(dir.filePath(QStringLiteral("no-such-port")));
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) { click(d, "BitBtn2"); }));
        // Only the serial failure prompt appears: the unchanged settings give no size prompt.
        QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("串口数据发送失败。")});
    }

    void readFillsTheDialogFromTheCard()
    {
        // 192 x 48 (width byte 24), refresh 80, two colours, grey 2, module
        // byte 3 (type 2, which clears both levels) with data logic on.
        QByteArray block = QByteArray::fromHex("01 01 10 50 ff 18 30 02 ff 01 02 ff ff 03 01 00 10"
                                               "07 00 07 00 96 96 ff 07 00 13 00 ff ff ff");
        VirtualSign sign;
        // The sign starts as a class C card that answers the read with this block.
        QVERIFY(sign.startWithParameters(QStringLiteral("C"), block));
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        twoZoneProgram(ws);
        // The workspace starts as class B so the read button is shown; the read switches it to C.
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"B类卡");
        // All cards: the card answers as 0xFF, which reads back as 129.
        ws.display().CardAddress = ws.WorkingSettings.CardAddress = 129;
        // Programs were set to 128 x 32 above, so the read's 192 x 48 also has to adapt the zones.
        f.window().sendCommands()->selectPort(sign.link());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QVERIFY(!control<QPushButton>(d, "BitBtn5")->isHidden());
            // BitBtn5 reads the settings from the card and fills the controls with them.
            click(d, "BitBtn5");
            QCOMPARE(control<QSpinBox>(d, "edit12")->value(), 192);
            QCOMPARE(control<QSpinBox>(d, "SpinEdit1")->value(), 48);
            QCOMPARE(control<QSpinBox>(d, "SpinEdit2")->value(), 80);
            QCOMPARE(control<QComboBox>(d, "ComboBox5")->currentIndex(), 1);
            QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentIndex(), 2);
            // Index 128 is the all-cards item.
            QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentIndex(), 128);
            QVERIFY(checked(d, "RadioGroup1", 2));
            QVERIFY(control<QCheckBox>(d, "CheckBox4")->isChecked());
            QVERIFY(!control<QCheckBox>(d, "CheckBox11")->isChecked());
            QVERIFY(checked(d, "RadioGroup3", 2));
            QVERIFY(control<QPushButton>(d, "BitBtn5")->isEnabled());
            // What was read is saved at once.
            QCOMPARE(d.modifiedFlag(), 0);
        }));
        // Saving what was read brings the same size prompt as a manual save.
        QCOMPARE(f.prompts().shown, QStringList{SizeMessage});
        QCOMPARE(f.window().statusPanels()->note(), QStringLiteral("读控制卡内设置：控制卡已应答"));
        // The stored address stays 129.
        QCOMPARE(ws.display().CardAddress, 129);
        QCOMPARE(ws.WorkingSettings.ScreenWidth, 192);
        QCOMPARE(ws.WorkingSettings.UnitBoardType, 2);
        // The class answered by the card replaces the B that was stored.
        QCOMPARE(ws.display().CardModel, toGbk(u"C类卡"));
        // The power and brightness times come from the card into the record only.
        QCOMPARE(int(ws.display().DayBrightness), 0x96);
        // Zone 2 grew from 16 to 32 when the height went from 32 to 48, so the read also adapts
        // the programs.
        QCOMPARE(ws.display().Programs[1].Zones[2].Height, 32);
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏宽度"), QByteArray("192"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"控制卡型号"), toGbk(u"C类卡"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"控制卡地址"), QByteArray("129"));
        QVERIFY(sign.log().contains("\"frame\":\"read-parameters\""));
    }

    void readKeepsWhatTheControlsCannotShow()
    {
        // Colour 7, grey 9 and module byte 0 (type -1) have no item.
        QByteArray block = QByteArray::fromHex("01 01 10 64 ff 10 20 02 ff 07 09 ff ff 00 01 01 10"
                                               "07 00 07 00 96 96 ff 07 00 13 00 ff ff ff");
        VirtualSign sign;
        QVERIFY(sign.startWithParameters(QStringLiteral("B"), block));
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"B类卡");
        ws.display().CardAddress = ws.WorkingSettings.CardAddress = 1;
        // Stored values that the card's block cannot replace, because its bytes have no matching
        // item.
        ws.WorkingSettings.ColorType = 1;
        ws.WorkingSettings.GrayLevel = 0;
        ws.WorkingSettings.UnitBoardType = 3;
        f.window().sendCommands()->selectPort(sign.link());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            click(d, "BitBtn5");
            // The controls keep colour 1, grey 0 and module type 3.
            QCOMPARE(control<QComboBox>(d, "ComboBox5")->currentIndex(), 1);
            QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentIndex(), 0);
            QVERIFY(checked(d, "RadioGroup1", 3));
            QVERIFY(checked(d, "RadioGroup3", 1));
        }));
        // The file keeps the stored values as well.
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏颜色类型"), QByteArray("1"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"显示屏灰度"), QByteArray("0"));
        QCOMPARE(fileKey(f.home(), u"显示屏参数", u"单元板接口类型"), QByteArray("3"));
        QCOMPARE(ws.display().UnitBoardType, 3);
    }

    void readFailures_data()
    {
        QTest::addColumn<bool>("portExists");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        // A silent card: nothing is saved and only the no-answer prompt shows.
        QTest::newRow("no answer") << true << NoAnswer << false;
        // A port error: the failure prompt is followed by the size prompt, because the settings
        // are saved all the same.
        QTest::newRow("port error") << false << QStringLiteral("串口数据发送失败。") << true;
    }
    void readFailures()
    {
        QFETCH(bool, portExists);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        VirtualSign sign;
        QVERIFY(sign.start(QStringLiteral("B")));
        QTemporaryDir dir;
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"B类卡");
        // The card sits at address 1 and keeps quiet for address 9.
        ws.display().CardAddress = ws.WorkingSettings.CardAddress = 9;
        // Either the running sign's link or a path that does not exist.
        f.window().sendCommands()->selectPort(portExists ? sign.link() : dir.filePath(QStringLiteral("gone")));
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            click(d, "BitBtn5");
            QVERIFY(control<QPushButton>(d, "BitBtn5")->isEnabled());
        }));
        QStringList expected{message};
        if (saved)
            expected << SizeMessage;
        // Both rows expect the failure prompt first.
        QCOMPARE(f.prompts().shown, expected);
        // The note stays empty after a failed read, unlike the answered note after a successful
        // one.
        QCOMPARE(f.window().statusPanels()->note(), QString());
    }

    void readRefusedForClassA()
    {
        VirtualSign sign;
        QVERIFY(sign.start(QStringLiteral("A")));
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"A类卡");
        f.window().sendCommands()->selectPort(sign.link());
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            QVERIFY(control<QPushButton>(d, "BitBtn5")->isHidden());
            // The slot is called directly because a hidden button cannot be clicked; it must
            // neither prompt nor send the read frame.
            d.BitBtn5Click();
        }));
        QVERIFY(f.prompts().shown.isEmpty());
        // No read-parameters frame reached the sign.
        QVERIFY(!sign.log().contains("read-parameters"));
    }

    void linkTests_data()
    {
        QTest::addColumn<QString>("signClass"); // "" for a port nobody holds
        QTest::addColumn<QString>("cardModel");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shown");
        const QString info = QStringLiteral("信息提示");
        // A B card that answers: one prompt with the information caption.
        QTest::newRow("link, B answers") << "B"
                                         << "B类卡" << 1 << "Button2" << QStringList{info}
                                         << QStringList{QStringLiteral("通讯测试,通讯正常。")};
        // A class A card gives no answer to check, so the prompt asks the user to look at the sign
        // instead.
        QTest::newRow("link, A never fails")
            << "A"
            << "A类卡" << 1 << "Button2" << QStringList{info}
            << QStringList{QStringLiteral("A类卡请查看显示屏上是不是显示《通讯测试》,如果是通讯正常。")};
        // A C card at an address it does not hold stays silent, and the no-answer prompt shows.
        QTest::newRow("link, C silent") << "C"
                                        << "C类卡" << 9 << "Button2" << QStringList() << QStringList{NoAnswer};
        // With address 129 for all cards, silence brings no prompt at all.
        QTest::newRow("link, all cards silent") << "C"
                                                << "C类卡" << 129 << "Button2" << QStringList() << QStringList();
        // A port error on the communication test shows nothing.
        QTest::newRow("link, port error") << ""
                                          << "B类卡" << 1 << "Button2" << QStringList() << QStringList();
        // Button4 runs the unit board test; a B card that answers confirms the connection.
        QTest::newRow("unit board, B answers")
            << "B"
            << "B类卡" << 1 << "Button4" << QStringList() << QStringList{QStringLiteral("通讯连接正常。")};
        // The unit board test on a class A card shows no prompt.
        QTest::newRow("unit board, A") << "A"
                                       << "A类卡" << 1 << "Button4" << QStringList() << QStringList();
        QTest::newRow("unit board, silent") << "B"
                                            << "B类卡" << 9 << "Button4" << QStringList() << QStringList{NoAnswer};
        // On the unit board test, a port error shows the serial failure prompt.
        QTest::newRow("unit board, port error")
            << ""
            << "B类卡" << 1 << "Button4" << QStringList() << QStringList{QStringLiteral("串口数据发送失败。")};
    }
    void linkTests()
    {
        QFETCH(QString, signClass);
        QFETCH(QString, cardModel);
        QFETCH(int, address);
        QFETCH(QString, button);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shown);
        VirtualSign sign;
        // When the class is empty the sign never starts, yet its link is still selected below.
        if (!signClass.isEmpty())
            QVERIFY(sign.start(signClass));
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(cardModel);
        ws.display().CardAddress = ws.WorkingSettings.CardAddress = address;
        f.window().sendCommands()->selectPort(sign.link());
        QString caption;
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            click(d, button.toLatin1().constData());
            // Read after the test ends: the button must carry the test caption again.
            caption = control<QPushButton>(d, "Button2")->text();
        }));
        QCOMPARE(caption, QStringLiteral("通讯测试"));
        QCOMPARE(f.prompts().captions, captions);
        QCOMPARE(f.prompts().shown, shown);
        if (!signClass.isEmpty())
            QTRY_VERIFY(sign.log().contains(button == "Button2" ? "communication-test" : "unit-board-test"));
    }

    void localPortSettings_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("confirm");
        // Button1 opens the port setup, confirmed or cancelled.
        QTest::newRow("set up, 确定") << "Button1" << true;
        QTest::newRow("set up, 取消") << "Button1" << false;
        // BitBtn12 saves the current link without opening the setup.
        QTest::newRow("save") << "BitBtn12" << true;
    }
    void localPortSettings()
    {
        QFETCH(QString, button);
        QFETCH(bool, confirm);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("ttyChosen"));
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"A类卡");
        ws.display().SerialPort = "COM1";
        ws.display().BaudRate = 9600;
        ws.WorkingSettings.LinkType = 0;
        QString setupCaption;
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // A nested hook takes over for dialogs opened from inside the hardware dialog; any
            // dialog other than the port setup is rejected.
            f.prompts().modal = [&](QDialog &dialog) {
                auto *setup = qobject_cast<PortSetupDialog *>(&dialog);
                if (!setup)
                    return int(QDialog::Rejected);
                setupCaption = setup->windowTitle();
                setup->portBox()->setCurrentText(chosen);
                setup->rateBox()->setCurrentIndex(setup->rateBox()->findText("57600"));
                // Accepted stands for confirming the setup; the port and rate chosen above then
                // apply.
                return int(confirm ? QDialog::Accepted : QDialog::Rejected);
            };
            click(d, button.toLatin1().constData());
        }));
        // The port and rate change only on a confirmed setup, while the file and panels are
        // written on a confirmed setup or a save.
        const bool changed = button == "Button1" && confirm;
        const bool stored = confirm;
        if (button == "Button1")
            QCOMPARE(setupCaption, QStringLiteral("设置窗体"));
        QCOMPARE(fromGbk(ws.display().SerialPort), changed ? chosen : QStringLiteral("COM1"));
        QCOMPARE(ws.display().BaudRate, changed ? 57600 : 9600);
        if (stored) {
            QCOMPARE(fileKey(f.home(), u"显示屏串口", u"波特率"), QByteArray(changed ? "57600" : "9600"));
            QCOMPARE(fromGbk(fileKey(f.home(), u"显示屏串口", u"串口")), changed ? chosen : QStringLiteral("COM1"));
            QCOMPARE(fileKey(f.home(), u"通讯方式", u"通讯类型"), QByteArray("0"));
            QCOMPARE(f.window().statusPanels()->panel(3)->text(), QStringLiteral("本地串口通讯"));
            // Panel 5 shows the serial rate for a local link.
            QCOMPARE(f.window().statusPanels()->panel(5)->text(), changed ? QStringLiteral("57600") : "9600");
            QCOMPARE(f.window().statusPanels()->portSelector()->currentText(),
                     changed ? chosen : QStringLiteral("COM1"));
        }
        // None of these paths prompts the user.
        QVERIFY(f.prompts().shown.isEmpty());
    }

    // "通讯方式" offers the local port and TCP with its address; what is
    // saved reaches the default project, comes back with it, and every
    // command goes there.
    void networkLinkIsStoredAndUsed()
    {
        VirtualSign card;
        QVERIFY(card.startListening(QStringLiteral("B")));
        // The port number after the last colon of the sign's address; for example, host:5000 gives
        // 5000.
        const QString port = card.port().mid(card.port().lastIndexOf(':') + 1);
        WindowFixture f;
        Workspace &ws = f.ws();
        ws.display().Password.clear();
        ws.display().CardModel = ws.WorkingSettings.CardModel = toGbk(u"B类卡");
        ws.display().SerialPort = "COM1";
        bool offered = false;
        QVERIFY(openHardware(f, "", [&](TF_SET1 &d) {
            // The tab is not the current one: what counts is what is hidden.
            offered = !control<QGroupBox>(d, "RadioGroup2")->isHidden() &&
                      control<QGroupBox>(d, "RadioGroup2")->isEnabled() &&
                      !control<QRadioButton>(d, "RadioGroup2_0")->isHidden() &&
                      !control<QRadioButton>(d, "RadioGroup2_1")->isHidden() &&
                      control<QRadioButton>(d, "RadioGroup2_2")->isHidden() &&
                      control<QRadioButton>(d, "RadioGroup2_3")->isHidden() && checked(d, "RadioGroup2", 0) &&
                      !control<QLineEdit>(d, "TcpHost")->isEnabled();
            // TCP without a host is refused and changes nothing.
            control<QRadioButton>(d, "RadioGroup2_1")->click();
            // A save with TCP chosen and no host brings the address prompt and stores nothing.
            click(d, "BitBtn12");
            control<QLineEdit>(d, "TcpHost")->setText(QStringLiteral("127.0.0.1"));
            control<QSpinBox>(d, "TcpPort")->setValue(port.toInt());
            click(d, "BitBtn12");
            click(d, "Button2"); // the communication test goes over TCP now
        }));
        QVERIFY(offered);
        // Exactly the refusal prompt and the successful test's prompt, in that order.
        QCOMPARE(f.prompts().shown, (QStringList{QStringLiteral("请输入TCP通讯的地址（IP地址或主机名）和端口。"),
                                                 QStringLiteral("通讯测试,通讯正常。")}));
        QTRY_VERIFY(card.log().contains("communication-test"));
        QCOMPARE(fileKey(f.home(), u"通讯方式", u"通讯类型"), QByteArray("1"));
        QCOMPARE(fileKey(f.home(), u"网络通讯", u"地址"), QByteArray("127.0.0.1"));
        QCOMPARE(fileKey(f.home(), u"网络通讯", u"端口"), port.toLatin1());
        // The serial port stays stored next to the TCP settings.
        QCOMPARE(fileKey(f.home(), u"显示屏串口", u"串口"), QByteArray("COM1"));
        StatusPanels *panels = f.window().statusPanels();
        QCOMPARE(panels->panel(3)->text(), QStringLiteral("TCP通讯"));
        QCOMPARE(panels->panel(4)->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(panels->panel(5)->text(), port);
        // The port selector shows the sign's full address.
        QCOMPARE(panels->portSelector()->currentText(), card.port());

        // The window's own commands take the stored link.
        f.window().commands()->menuPowerOff->trigger();
        // The power-off frame reaches the TCP card.
        QTRY_VERIFY(card.log().contains("\"frame\":\"power\""));
        // The power command adds no prompt to the two from before.
        QCOMPARE(f.prompts().shown.size(), 2);

        // A window started again on the stored default project shows it.
        const QString stored = AppHome::defaultProjectPath(f.home());
        // The second fixture copies the saved default project into its own home before its window
        // starts.
        WindowFixture g([&](const QString &home) {
            const QString target = AppHome::defaultProjectPath(home);
            QFile::remove(target);
            QFile::copy(stored, target);
        });
        QCOMPARE(g.window().statusPanels()->portSelector()->currentText(), card.port());
        QCOMPARE(g.window().statusPanels()->panel(3)->text(), QStringLiteral("TCP通讯"));
        // The password comes from g's own display record, so the gate opens whatever the copied
        // project holds.
        QVERIFY(openHardware(g, fromGbk(g.ws().display().Password), [&](TF_SET1 &d) {
            offered = checked(d, "RadioGroup2", 1) && control<QLineEdit>(d, "TcpHost")->isEnabled() &&
                      control<QLineEdit>(d, "TcpHost")->text() == QStringLiteral("127.0.0.1") &&
                      control<QSpinBox>(d, "TcpPort")->value() == port.toInt();
            // Back to the local port: the address stays stored.
            control<QRadioButton>(d, "RadioGroup2_0")->click();
            // Saving with the local port chosen switches the link back and keeps the TCP address
            // stored.
            click(d, "BitBtn12");
        }));
        QVERIFY(offered);
        // The link type returns to 0 while the address key stays.
        QCOMPARE(fileKey(g.home(), u"通讯方式", u"通讯类型"), QByteArray("0"));
        QCOMPARE(fileKey(g.home(), u"网络通讯", u"地址"), QByteArray("127.0.0.1"));
        QCOMPARE(g.window().statusPanels()->panel(3)->text(), QStringLiteral("本地串口通讯"));
        // The selector shows the serial port again.
        QCOMPARE(g.window().statusPanels()->portSelector()->currentText(), QStringLiteral("COM1"));
    }

    void toolbarItemRunsTheSameGate()
    {
        WindowFixture f;
        f.ws().display().Password = "947";
        bool opened = false;
        bool itemsOff = false;
        // This hook neither shows the gate nor presets its result, unlike the one in openHardware.
        f.prompts().modal = [&](QDialog &dialog) {
            if (auto *gate = qobject_cast<TFMANA *>(&dialog)) {
                gate->passwordEdit()->setText("947");
                gate->confirmButton()->click();
                return gate->result();
            }
            opened = qobject_cast<TF_SET1 *>(&dialog) != nullptr;
            // Read while the hardware dialog is open: the controller items have to be disabled
            // then.
            itemsOff = !f.window().commands()->menuPowerOn->isEnabled();
            return int(QDialog::Rejected);
        };
        f.window().commands()->toolHardware->trigger();
        QVERIFY(opened);
        QVERIFY(itemsOff);
        // Once the dialog closes, the controller items are enabled again.
        QVERIFY(f.window().commands()->menuPowerOn->isEnabled());
    }
};

QTEST_MAIN(TestHardwareDialog)
#include "tst_hardwaredialog.moc"

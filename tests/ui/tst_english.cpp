/*
 * Checks that switching the interface to English leaves no Han characters in the main window or
 * its dialogs, while Chinese keeps its specified captions. walkDialogs drives the dialogs through
 * the fixture's modal hook and the window's commands, and stores the shownTexts of each dialog, or
 * each tab, under a name. The test slots then check that map. initTestCase sends QSettings to a
 * temporary folder, and cleanup applies Chinese after each test, so tests do not inherit each
 * other's language. coreTexts checks CoreText::translate row by row, first under Chinese and then
 * after applying English.
 */
#include "showntexts.h"
#include "uifixture.h"

#include "content/textfaces.h"
#include "model/coretext.h"
#include "model/uilanguage.h"
#include "project/treecaptions.h"
#include "ui/app/commandtable.h"
#include "ui/app/statuspanels.h"
#include "ui/link/controlcommands.h"
#include "ui/link/sendcommands.h"
#include "ui/link/tfdown.h"
#include "ui/link/tflight.h"
#include "ui/link/tfmana.h"
#include "ui/link/tfseltime.h"
#include "ui/link/tfset1.h"
#include "ui/link/tfusb.h"
#include "ui/project/programtree.h"
#include "ui/project/templatechooser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// The captions that hold a Han character, less the language item, which
// reads the same in both languages.
QStringList withHan(const QStringList &texts)
{
    // Static, so the pattern is built once for all calls; \p{Han} matches any Han-script
    // character, so a caption that mixes English with a single Han character is still reported.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    // Only exact equality exempts a text, so a longer caption that merely contains one of these
    // two strings is still reported.
    const QStringList bilingual{QStringLiteral("语言 / Language"), QStringLiteral("中文")};
    QStringList found;
    for (const QString &text : texts)
        if (text.contains(han) && !bilingual.contains(text))
            found << text;
    // Dropping duplicates makes the failure message list each offending caption once, even when
    // several widgets show it.
    found.removeDuplicates();
    return found;
}

// Runs open, which brings up a modal window, and takes that window's texts.
QStringList textsOfModal(const std::function<void()> &open)
{
    QStringList texts;
    // A zero-delay timer fires only when an event loop runs, here the modal loop that open starts;
    // it has to be queued before open, because open does not return until the dialog closes.
    QTimer::singleShot(0, [&texts] {
        // If nothing is modal when the timer fires, texts stays empty, and the size check in
        // everyWindowSpeaksEnglish then fails for that name.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            texts = shownTexts(dialog);
            // Rejecting ends the modal loop, so open returns and the collected texts can be handed
            // back.
            dialog->reject();
        }
    });
    open();
    return texts;
}

// The texts of every dialog of the main window, each under its name.
QMap<QString, QStringList> walkDialogs(WindowFixture &f)
{
    QMap<QString, QStringList> shown;
    TMAINForm &w = f.window();
    // Read before the tree selection is changed for the editor further down, so this entry
    // reflects the window as it opened.
    shown[QStringLiteral("main")] = shownTexts(&w);
    shown[QStringLiteral("about")] = textsOfModal([&w] { w.showAbout(); });

    // The chooser is shown and read directly, with show and hide, rather than through textsOfModal
    // or the modal hook.
    w.templateChooser()->show();
    shown[QStringLiteral("templates")] = shownTexts(w.templateChooser());
    w.templateChooser()->hide();

    // The hardware dialog behind its password gate, each tab in turn.
    f.prompts().modal = [&](QDialog &dialog) {
        // The gate's texts are stored under password, and the typed password is confirmed so that
        // the hardware dialog opens next; returning the gate's own result stands in for exec.
        if (auto *gate = qobject_cast<TFMANA *>(&dialog)) {
            gate->show();
            shown[QStringLiteral("password")] = shownTexts(gate);
            gate->passwordEdit()->setText(QStringLiteral("947"));
            gate->confirmButton()->click();
            gate->hide();
            return gate->result();
        }
        dialog.show();
        const QString name = dialog.objectName();
        // A dialog with tabs is read once per tab under its object name plus the tab index, which
        // is where keys such as TF_SET10 to TF_SET12 and TFLight0 in the expected list come from.
        if (auto *tabs = dialog.findChild<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                shown[name + QString::number(i)] = shownTexts(&dialog);
            }
        } else {
            shown[name] = shownTexts(&dialog);
        }
        dialog.hide();
        // Each dialog is only read: the hook returns Rejected without pressing any of its buttons.
        return int(QDialog::Rejected);
    };
    // Each trigger brings up its dialog through the hook above, so one hook serves the hardware,
    // brightness, timer and border dialogs in turn.
    w.commands()->menuHardware->trigger();
    w.commands()->toolBrightness->trigger();
    w.commands()->toolTimer->trigger();
    w.commands()->toolBorder->trigger();
    // The search is for class B and C cards.
    f.ws().display().CardModel = QByteArray("B\xc0\xe0\xbf\xa8");
    w.commands()->toolFind->trigger();

    // The USB export and its time dialog, opened from it.
    f.prompts().modal = [&](QDialog &dialog) {
        dialog.show();
        shown[dialog.objectName()] = shownTexts(&dialog);
        // Checking CheckBox2 and clicking Button1 opens the time dialog from inside the USB
        // dialog; the same hook runs again for it and stores it under its own object name,
        // TF_seltime in the expected list.
        if (auto *usb = qobject_cast<TF_usb *>(&dialog)) {
            usb->findChild<QAbstractButton *>(QStringLiteral("CheckBox2"))->setChecked(true);
            usb->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        }
        dialog.hide();
        return int(QDialog::Rejected);
    };
    w.commands()->toolUsb->trigger();

    // The progress window is shown and hidden by hand, so no transfer has to run to bring it up.
    TFDown *progress = w.sendCommands()->progressWindow();
    progress->show();
    shown[QStringLiteral("progress")] = shownTexts(progress);
    progress->hide();

    // The rich-text editor on the picture zone of program 3.
    clickNode(w, node(w, ProgramTree::shownCaption(zoneCaption(3, 3)), ProgramTree::shownCaption(programCaption(3))));
    f.prompts().modal = [&](QDialog &editor) {
        editor.show();
        shown[QStringLiteral("editor")] = shownTexts(&editor);
        editor.hide();
        return int(QDialog::Rejected);
    };
    w.BitBtn1Click();
    return shown;
}

} // namespace

class TestEnglish : public QObject
{
    Q_OBJECT

private:
    // A member, so the folder exists for the whole run; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        // The remembered choice goes to a folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    // Runs after every test function and every data row, so a test that applied English does not
    // leave the tests after it in English.
    void cleanup() { UiLanguage::apply(Language::Chinese); }

    void everyWindowSpeaksEnglish()
    {
        // Applied before the fixture exists, so the window and its dialogs are built with English
        // texts from the start.
        QVERIFY(UiLanguage::apply(Language::English));
        WindowFixture f;
        const QMap<QString, QStringList> shown = walkDialogs(f);
        // Taken once so it can be removed from the main window's texts below.
        const QString w_title = f.window().windowTitle();
        const QStringList expected{
            QStringLiteral("main"),       QStringLiteral("about"),    QStringLiteral("templates"),
            QStringLiteral("password"),   QStringLiteral("TF_SET10"), QStringLiteral("TF_SET11"),
            QStringLiteral("TF_SET12"),   QStringLiteral("TFLight0"), QStringLiteral("TFSETTIMER0"),
            QStringLiteral("TF_LSBK"),    QStringLiteral("TF_com"),   QStringLiteral("TF_usb"),
            QStringLiteral("TF_seltime"), QStringLiteral("progress"), QStringLiteral("editor")};
        for (const QString &name : expected) {
            QVERIFY2(shown.contains(name), qPrintable(name + QStringLiteral(" did not open; opened: ") +
                                                      QStringList(shown.keys()).join(QLatin1Char(' '))));
            // Requiring more than one text catches a window that was read empty, which would
            // otherwise pass the Han check with nothing in it.
            QVERIFY2(shown[name].size() > 1, qPrintable(name));
            // The main window's title comes from the project's title.txt.
            QStringList texts = shown[name];
            if (name == QLatin1String("main"))
                texts.removeAll(w_title);
            // The editor's face box lists faces as the documents name them.
            if (name == QLatin1String("editor"))
                for (const QString &face : TextFaces::faceNames())
                    texts.removeAll(face);
            // withHan is called a second time only to build the message, which lists the captions
            // still written in Han.
            QVERIFY2(withHan(texts).isEmpty(),
                     qPrintable(name + QStringLiteral(": ") + withHan(texts).join(QLatin1Char('|'))));
        }
        const QStringList &main = shown[QStringLiteral("main")];
        // Exact captions in the main window, so a window cannot pass by showing neither Chinese
        // nor the expected English.
        for (const char *caption : {"Program 1", "Zone 2*", "Entry effect", "Speed (1 fastest)", "Stay between pages",
                                    "Clear before play", "Send", "Save to USB stick", "Find display"})
            QVERIFY2(main.contains(QLatin1String(caption)), caption);
        QVERIFY(shown[QStringLiteral("TF_SET10")].contains(QStringLiteral("Class A card")));
        // The longer English words still fit the narrow program dock.
        for (int kind = 0; kind < 3; ++kind) {
            // RadioGroup1_0 to RadioGroup1_2; a width below the size hint means the English text
            // would be cut off.
            auto *button = f.window().findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(kind));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }

    void chineseStaysAsSpecified()
    {
        QVERIFY(UiLanguage::apply(Language::Chinese));
        WindowFixture f;
        const QMap<QString, QStringList> shown = walkDialogs(f);
        // Each entry pairs a walkDialogs key with captions that must appear exactly; on a const
        // QMap a missing key yields an empty list, so the check fails instead of crashing.
        const std::pair<const char *, QStringList> specified[] = {
            {"main",
             {QStringLiteral("节目1"), QStringLiteral("分区2*"), QStringLiteral("播放方式"), QStringLiteral("动画速度"),
              QStringLiteral("页间停留"), QStringLiteral("播放前清场"), QStringLiteral("保存到U盘"),
              QStringLiteral("查找显示屏"), QStringLiteral("立即显示向左移动"), QStringLiteral("1(最快档)")}},
            {"TF_SET10", {QStringLiteral("A类卡"), QStringLiteral("发送到控制卡"), QStringLiteral("硬件配置")}},
            {"TFLight0", {QStringLiteral("亮度调节"), QStringLiteral("1(最暗)"), QStringLiteral("200(最亮)")}},
            {"TF_usb", {QStringLiteral("U盘数据保存"), QStringLiteral("请选择U盘所在的设备")}},
            {"editor", {QStringLiteral("超文本编辑区域"), QStringLiteral("插入表格")}},
        };
        for (const auto &[name, texts] : specified)
            for (const QString &text : texts)
                QVERIFY2(shown[QLatin1String(name)].contains(text),
                         qPrintable(QLatin1String(name) + QLatin1Char(' ') + text));
    }

    void switchesWithADialogOpen()
    {
        WindowFixture f;
        TMAINForm &w = f.window();
        // Program 3 is selected while the window is still Chinese, so its node has to be renamed
        // in place to read Program 3 later.
        clickNode(w, node(w, programCaption(3)));
        QStringList during;
        QString programCaptionShown, dayText;
        int dayIndex = -1;
        f.prompts().modal = [&](QDialog &dialog) {
            dialog.show();
            auto *day = dialog.findChild<QComboBox *>(QStringLiteral("ComboBox18"));
            // Index 199 is picked before the switch so the test can tell whether the list keeps
            // its choice when its texts change.
            day->setCurrentIndex(199);
            // As the menu item does; the modal dialog holds the menus.
            w.switchLanguage(Language::English);
            // A second pass delivers the events posted while the first pass was being handled,
            // before anything is read.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            during = shownTexts(&dialog) + shownTexts(&w);
            // Read inside the hook, while the dialog is still open, so the tree caption shows that
            // the rename happened under the modal dialog.
            programCaptionShown = w.tree()->currentItem()->text(0);
            dayIndex = day->currentIndex();
            dayText = day->currentText();
            dialog.hide();
            return int(QDialog::Rejected);
        };
        w.commands()->toolBrightness->trigger();
        during.removeAll(w.windowTitle()); // the project's title.txt
        QVERIFY2(withHan(during).isEmpty(), qPrintable(withHan(during).mid(0, 12).join(QLatin1Char('|'))));
        QVERIFY(during.contains(QStringLiteral("Brightness")));
        // The list keeps its choice through the change.
        QCOMPARE(dayIndex, 199);
        // Index 199 now carries English text, so the item texts changed while the chosen index
        // stayed.
        QCOMPARE(dayText, QStringLiteral("200 (brightest)"));
        QCOMPARE(programCaptionShown, QStringLiteral("Program 3"));
        QCOMPARE(UiLanguage::remembered(), Language::English);

        // The English node still selects its program; the model keeps its names.
        clickNode(w, node(w, QStringLiteral("Program 2")));
        // Selecting a node by its English caption must still select program 2 in the workspace.
        QCOMPARE(f.ws().CurrentProgram, 2);
        // The model's program name is compared as stored bytes: the English caption on screen must
        // not be written back into the record.
        QCOMPARE(f.ws().currentProgram().ProgramName, QByteArray("\xbd\xda\xc4\xbf"
                                                                 "2"));
        clickNode(w, node(w, QStringLiteral("Zone 1*"), QStringLiteral("Program 2")));
        QCOMPARE(f.ws().CurrentZone, 1);

        // Back to Chinese, this time through the menu action with no dialog open.
        w.commands()->languageChinese->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // node returns null when no item has that caption, so this checks that the tree captions
        // went back to Chinese.
        QVERIFY(node(w, QStringLiteral("节目2")));
        QCOMPARE(UiLanguage::remembered(), Language::Chinese);
    }

    void coreTexts_data()
    {
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        // A fixed message translated as a whole.
        QTest::newRow("fixed") << QStringLiteral("串口数据发送失败。")
                               << QStringLiteral("Sending over the serial port failed.");
        // Only the label changes; the size after the colon is kept as it is.
        QTest::newRow("values") << QStringLiteral("显示屏大小:32*128") << QStringLiteral("Sign size: 32*128");
        // The label before the colon stays Chinese, while the card's answer after it is
        // translated.
        QTest::newRow("value that is a text")
            << QStringLiteral("强制开机：控制卡已应答") << QStringLiteral("强制开机: the card answered");
        // The %2 inside the path stays literal in the result; the full-width colon becomes an
        // ASCII one, as in the rows above.
        QTest::newRow("value holding a marker")
            << QStringLiteral("无法读取文件 \"/a/%2\"：gone") << QStringLiteral("Cannot read the file \"/a/%2\": gone");
        // An entry from the sign-size list, translated as a whole.
        QTest::newRow("size entry") << QStringLiteral("单字16个LED灯大小") << QStringLiteral("16-LED characters");
        // Each line is translated on its own and the line break is kept.
        QTest::newRow("line by line") << QStringLiteral("错误\n文件读错误。")
                                      << QStringLiteral("Error\nThe file cannot be read.");
        // Text with no translation comes back unchanged, even in English.
        QTest::newRow("unknown") << QStringLiteral("营业时间") << QStringLiteral("营业时间");
    }
    void coreTexts()
    {
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // cleanup has applied Chinese by the time each row runs, so translate first has to return
        // its input untouched.
        QCOMPARE(CoreText::translate(chinese), chinese);
        QVERIFY(UiLanguage::apply(Language::English));
        QCOMPARE(CoreText::translate(chinese), english);
    }
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"

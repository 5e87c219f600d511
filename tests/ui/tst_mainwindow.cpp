/*
 * Drives the main editor window through QTest and checks the state it leaves behind. Most slots
 * build the window through WindowFixture over a seeded home folder. They act on it through its
 * command actions, the port combo, openFile or close(), then check the workspace, the program
 * tree, the status panels and what the test prompts object recorded. The tests script that
 * object's answers and chosen paths before each action, so questions and file dialogs get their
 * replies without blocking. The data-driven cases pair a _data slot, which adds rows, with the
 * slot of the same name, which fetches those rows.
 */
#include "uifixture.h"

#include "model/apphome.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/projectfile.h"
#include "ui/app/commandtable.h"
#include "ui/app/lumetraapplication.h"
#include "ui/app/splashwindow.h"
#include "ui/app/statuspanels.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumetra;
using namespace lumetra::test;

namespace {
// Throws from its event handler, as a handler whose bitmap cannot be written does.
class ThrowingObject : public QObject
{
public:
    // Only QEvent::User throws; every other type goes to QObject::event, so a second event of
    // another type shows whether delivery goes on after the throw.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw Error(QStringLiteral("无法写入文件 \"/x/ExtFile/0-0-1.bmp\""),
                        QStringLiteral("/x/ExtFile/0-0-1.bmp"));
        return QObject::event(e);
    }
};

// Returns an empty array when the file cannot be opened, so a missing file reads as empty instead
// of failing the test here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These are the exact texts the window hands to the prompt object, CRLF included, because the
// tests compare prompts().shown against them with QCOMPARE.
const QString ExitQuestion = QStringLiteral("请确定是否退出该系统?\r\n退出按'Yes',不退出按'NO'.");
const QString SaveQuestion = QStringLiteral("请确定是否保存信息?\r\n保存按'Yes',不保存按'NO'.");
const QString Saved = QStringLiteral("保存成功!");
} // namespace

// QTest::qExec runs these private slots in declaration order. A slot ending in _data only feeds
// rows to the slot of the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void portChoiceIsApplied();
    void caption_data();
    void caption();
    void startupBuildsTreeAndSelects();
    void startupFillsStatusPanels();
    void startupWithUnreadableProject();
    void startPortShownFromTheFirstPaint();
    void hintsLeaveTheStatusPanels();
    void commandTable_data();
    void commandTable();
    void windowLayout();
    void exitAfterAddAsksToSave();
    void exitWithoutChangesAsksOnce();
    void exitAnsweredNoStaysOpen();
    void menuSaveKeepsFlagToolbarSaveClears();
    void saveAfterNewGoesThroughSaveAs();
    void failedSaveNamesFileAndIsNoSuccess();
    void openBuildsTreeOnProgram1();
    void openUnreadableKeepsProject();
    void openFileGiven_data();
    void openFileGiven();
    void exitWithFailedSaveStaysOpen();
    void newAsksToSaveChanges();
    void splashWindow();
    void splashWithoutPictureIsBlack();
    void aboutBox();
    void gifPicturesReadable();
    void escapedErrorReachesErrorBox();
};

void TestMainWindow::caption_data()
{
    // The value "keep" is a marker, not file contents: the setup lambda leaves the seeded title
    // file alone when it sees it.
    QTest::addColumn<QByteArray>("titleFile"); // GBK bytes; empty: no file
    QTest::addColumn<QString>("caption");
    QTest::newRow("bundled") << QByteArray("keep") << QStringLiteral("Lumetra LED显示屏编辑与下载");
    QTest::newRow("own") << toGbk(u"[标题]\r\ntitle=北门超市\r\n") << QStringLiteral("北门超市");
    // With no title file, the expected caption is the bare product name.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("Lumetra");
}

void TestMainWindow::caption()
{
    QFETCH(QByteArray, titleFile);
    QFETCH(QString, caption);
    // The lambda gets the seeded home folder before the window is built, so whatever it writes or
    // deletes is what the window finds at startup.
    WindowFixture f([&](const QString &home) {
        const QString path = home + QStringLiteral("/Project/ExtFile/title.txt");
        if (titleFile == "keep")
            return;
        QFile::remove(path);
        if (!titleFile.isEmpty()) {
            QFile file(path);
            // A failing QVERIFY here returns only from the lambda: QTest records the failure, but
            // the fixture still builds the window.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(titleFile);
        }
    });
    QCOMPARE(f.window().windowTitle(), caption);
}

void TestMainWindow::startupBuildsTreeAndSelects()
{
    WindowFixture f;
    ProgramTree *tree = f.window().tree();
    QTreeWidgetItem *root = tree->root();
    // The expected zone captions end in a space or an asterisk, and in each program checked here
    // the asterisk is on the last zone.
    QCOMPARE(root->text(0), QStringLiteral("显示屏-1"));
    QCOMPARE(childCaptions(root),
             (QStringList{QStringLiteral("节目1"), QStringLiteral("节目2"), QStringLiteral("节目3")}));
    QCOMPARE(childCaptions(root->child(0)), (QStringList{QStringLiteral("分区1 "), QStringLiteral("分区2*")}));
    QCOMPARE(childCaptions(root->child(1)), QStringList{QStringLiteral("分区1*")});
    QCOMPARE(childCaptions(root->child(2)),
             (QStringList{QStringLiteral("分区1 "), QStringLiteral("分区2 "), QStringLiteral("分区3*")}));
    // Zone images are the zone kinds: 节目3 holds a text, a clock and a picture zone.
    QCOMPARE(root->child(2)->child(1)->data(0, Qt::UserRole).toInt(), int(ClockZone));
    QCOMPARE(root->child(2)->child(2)->data(0, Qt::UserRole).toInt(), int(PictureZone));
    // The first show selects zone 1 of the last program.
    QCOMPARE(f.ws().CurrentProgram, 3);
    QCOMPARE(f.ws().CurrentZone, 1);
    QCOMPARE(tree->currentItem(), root->child(2)->child(0));
    // These are the values the window is expected to hold once startup has finished. The open and
    // new tests compare against the same numbers.
    QCOMPARE(f.ws().UiReady, 200);
    QCOMPARE(f.ws().ModifiedFlag, 0);
    QVERIFY(f.prompts().shown.isEmpty());
    // The text zone's text is in the editor, the template of 节目3 in the preview.
    const QByteArray text = f.ws().program(3).Zones[1].Text;
    QVERIFY(!text.isEmpty());
    QCOMPARE(f.window().findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(), fromGbk(text));
    QVERIFY(f.window().findChild<QWidget *>(QStringLiteral("M4"))->isVisible());
}

void TestMainWindow::startupFillsStatusPanels()
{
    WindowFixture f;
    StatusPanels *status = f.window().statusPanels();
    // Panels are read by fixed index. Panel 4 is left out here because it shows the port, which
    // startPortShownFromTheFirstPaint and portChoiceIsApplied check.
    QCOMPARE(status->panel(0)->text(), QStringLiteral("显示屏大小:32*128"));
    QCOMPARE(status->panel(1)->text(), QStringLiteral("双色"));
    QCOMPARE(status->panel(2)->text(), QStringLiteral("户内屏"));
    QCOMPARE(status->panel(3)->text(), QStringLiteral("本地串口通讯"));
    QCOMPARE(status->panel(5)->text(), QStringLiteral("4800"));
    QCOMPARE(status->panel(9)->text(), QStringLiteral("注册用户:947"));
    QCOMPARE(status->portSelector()->currentText(), QStringLiteral("COM1"));
    // The object name is checked as well because portChoiceIsApplied finds the combo by that name.
    QCOMPARE(status->portSelector()->objectName(), QStringLiteral("Combo1"));
}

// The editor's --port: the list and the port panel agree before any click.
void TestMainWindow::startPortShownFromTheFirstPaint()
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    AppHome::seed(home);
    // The window is built by hand rather than through the fixture, so that setStartPort and the
    // test prompts are in place before show() is called.
    TMAINForm window(home);
    window.setPrompts(std::make_unique<TestPrompts>());
    const QString port = dir.filePath(QStringLiteral("virtual-sign"));
    window.setStartPort(port);
    QString panelAtFirstPaint;
    // The zero-delay timer runs on the first pass of the event loop after show(), which
    // qWaitForWindowExposed spins. It captures panel 4 as first painted, before any later update
    // could change it.
    QTimer::singleShot(0, &window, [&] { panelAtFirstPaint = window.statusPanels()->panel(4)->text(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY_COMPARE keeps processing events until the timer has filled the string or the default
    // timeout runs out.
    QTRY_COMPARE(panelAtFirstPaint, port);
    QCOMPARE(window.statusPanels()->portSelector()->currentText(), port);
    // The workspace keeps the port as bytes, compared here against the local 8-bit encoding of the
    // path.
    QCOMPARE(window.workspace().ComPort.PortName, port.toLocal8Bit());
}

void TestMainWindow::hintsLeaveTheStatusPanels()
{
    WindowFixture f;
    QAction *send = f.window().commands()->toolSend;
    QVERIFY(!send->statusTip().isEmpty());
    // showStatusText sends a status-tip event to the window. The checks expect the panels and the
    // port selector to stay visible, and the status bar's temporary message to stay empty.
    send->showStatusText(&f.window());
    for (int i = 0; i < StatusPanelCount; ++i)
        QVERIFY(f.window().statusPanels()->panel(i)->isVisible());
    QVERIFY(f.window().statusPanels()->portSelector()->isVisible());
    QVERIFY(f.window().statusBar()->currentMessage().isEmpty());
}

void TestMainWindow::startupWithUnreadableProject()
{
    // A width value that is not a number is written before startup, so that loading the project
    // fails.
    WindowFixture f([](const QString &home) {
        QFile file(home + QStringLiteral("/Project/Project.zvp"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(toGbk(u"[显示屏参数]\r\n显示屏宽度=wide\r\n"));
    });
    // Startup is expected to report exactly one error naming the bad key, keep the root with no
    // programs, and keep the default width of 128.
    QCOMPARE(f.prompts().errors.size(), 1);
    QVERIFY(f.prompts().errors.first().contains(QStringLiteral("显示屏宽度")));
    QCOMPARE(f.window().tree()->topLevelItemCount(), 1);
    QCOMPARE(f.window().tree()->root()->childCount(), 0);
    QCOMPARE(f.ws().display().ScreenWidth, 128);
    QCOMPARE(f.ws().UiReady, 200);
}

void TestMainWindow::commandTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // Each row gives the object name, the caption, the tooltip, the portable shortcut text and the
    // expected visibility and enabled state. An empty hint means the tooltip is not checked.
    auto row = [](const char *name, const char16_t *caption, const char16_t *hint, const char *shortcut, bool visible,
                  bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf16(caption) << QString::fromUtf16(hint)
                            << QString::fromLatin1(shortcut) << visible << enabled;
    };
    row("MenuNew", u"新建", u"", "Ctrl+N", true, true);
    row("MenuOpen", u"打开", u"", "Ctrl+O", true, true);
    row("MenuSave", u"保存", u"", "Ctrl+S", true, true);
    row("MenuSaveAs", u"另存为", u"", "", true, true);
    row("MenuAddProgram", u"添加节目", u"", "Ctrl+X", true, true);
    row("MenuDeleteProgram", u"删除节目", u"", "", true, false);
    row("MenuTimer", u"定时开关机设置", u"", "", true, true);
    row("MenuResume", u"继续显示", u"", "", true, true);
    row("ToolNew", u"新建", u"新建一个显示工程", "", false, true);
    row("ToolSave", u"保存", u"保存一个显示工程", "", true, true);
    row("ToolSaveAs", u"另存为", u"另存为一个显示工程", "", false, true);
    row("ToolAdd", u"添加", u"添加一个节目", "", true, true);
    row("ToolDelete", u"删除", u"删除当前选择的节目", "", true, false);
    row("ToolUsb", u"保存到U盘", u"通过U盘把数据导入显示屏", "", true, true);
    row("ToolPowerOff", u"关机", u"强制关闭显示屏", "", false, true);
    row("ToolResume", u"继续显示", u"继续暂停显示屏信息显示", "", false, true);
    row("ToolFind", u"查找显示屏", u"", "", true, true);
    row("ToolExit", u"退出", u"退出软件系统", "", true, true);
}

void TestMainWindow::commandTable()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    // Every row is checked against a window started after the seeded project file has been
    // deleted.
    WindowFixture f([](const QString &home) { QFile::remove(home + QStringLiteral("/Project/Project.zvp")); });
    auto *action = f.window().findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    if (!hint.isEmpty())
        QCOMPARE(action->toolTip(), hint);
    // QKeySequence::toString gives an empty string when no shortcut is set, which matches the rows
    // with "".
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->isVisible(), visible);
    // Qt reports a hidden action as disabled as well.
    if (visible)
        QCOMPARE(action->isEnabled(), enabled);
}

void TestMainWindow::windowLayout()
{
    WindowFixture f;
    // 1016 by 703 is the size the window is expected to open at.
    QCOMPARE(f.window().size(), QSize(1016, 703));
    // It grows: the two panes take the room, the property window keeps its height.
    auto *signPane = f.window().findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
    auto *zonePane = f.window().findChild<QScrollArea *>(QStringLiteral("ScrollBox2"));
    const QSize signBefore = signPane->size();
    const QSize zoneBefore = zonePane->size();
    const int properties = f.window().properties()->height();
    // Resizing can be applied asynchronously by the window system, so the following checks poll
    // with QTRY until the new geometry has reached the panes.
    f.window().resize(1400, 900);
    QTRY_COMPARE(f.window().size(), QSize(1400, 900));
    QTRY_VERIFY(signPane->width() > signBefore.width() && signPane->height() > signBefore.height());
    QVERIFY(zonePane->width() > zoneBefore.width() && zonePane->height() > zoneBefore.height());
    QCOMPARE(f.window().properties()->height(), properties);
    // The pattern takes one digit only, so exactly the ten names StatusPanel0 to StatusPanel9 are
    // counted.
    QCOMPARE(f.window().findChildren<QLabel *>(QRegularExpression(QStringLiteral("^StatusPanel\\d$"))).size(), 10);
    auto *help = f.window().findChild<QMenu *>(QStringLiteral("HelpMenu"));
    // The help menu must exist, but its menu action must be hidden.
    QVERIFY(help && !help->menuAction()->isVisible());
    // QVERIFY2 prints the missing object's name, so a failure says which widget was not found.
    for (const char *name :
         {"OBJECT_TREE", "RadioGroup1", "Panel3",     "Panel4",     "Panel5",   "Panel12",  "Memo1",
          "ScrollBox1",  "ScrollBox2",  "Splitter5",  "Image1",     "Image100", "m1",       "M2",
          "M3",          "M4",          "PopupMenu1", "PopupMenu2", "TF_MODAL", "AboutBox", "BitBtn1"})
        QVERIFY2(f.window().findChild<QObject *>(QString::fromLatin1(name)), name);
}

void TestMainWindow::exitAfterAddAsksToSave()
{
    WindowFixture f;
    // The template chooser is answered before the add command runs, because adding a program asks
    // for a template. menuSaveKeepsFlagToolbarSaveClears shows the chosen number stored as the
    // program's Template.
    answerTemplateChooser(f.window(), 1);
    f.window().commands()->toolAdd->trigger();
    QCOMPARE(f.ws().display().ProgramCount, 4);
    f.prompts().answers = {true, false}; // exit: Yes; save: No
    // close() returns true only when the close event was accepted. Both questions are expected, in
    // order, because the project was changed by the add.
    QVERIFY(f.window().close());
    QCOMPARE(f.prompts().shown, (QStringList{ExitQuestion, SaveQuestion}));
}

void TestMainWindow::exitWithoutChangesAsksOnce()
{
    WindowFixture f;
    QVERIFY(f.window().close());
    QCOMPARE(f.prompts().shown, QStringList{ExitQuestion});
}

void TestMainWindow::exitAnsweredNoStaysOpen()
{
    WindowFixture f;
    f.prompts().answers = {false};
    // Answering No to the exit question makes close() return false, and the window stays shown.
    QVERIFY(!f.window().close());
    QVERIFY(f.window().isVisible());
}

void TestMainWindow::menuSaveKeepsFlagToolbarSaveClears()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 2);
    // Adding a program sets ModifiedFlag to 100, and the two save commands then treat that flag
    // differently.
    f.window().commands()->menuAddProgram->trigger();
    QCOMPARE(f.ws().ModifiedFlag, 100);

    // The menu save writes the file and shows the success message, yet leaves ModifiedFlag at 100.
    f.window().commands()->menuSave->trigger();
    QCOMPARE(f.prompts().shown, QStringList{Saved});
    QCOMPARE(f.ws().ModifiedFlag, 100);
    // A fresh WorkspaceState is loaded from disk to prove the file holds the new fourth program
    // with template 2.
    WorkspaceState saved;
    LoadProject(saved, f.ws().ProjectPath);
    QCOMPARE(saved.display().ProgramCount, 4);
    QCOMPARE(saved.program(4).Template, 2);

    f.window().commands()->toolSave->trigger();
    QCOMPARE(f.ws().ModifiedFlag, 0);
    // The toolbar save shows zone 1 of the program again.
    QCOMPARE(f.ws().CurrentZone, 1);
    QCOMPARE(f.window().tree()->currentItem()->text(0), QStringLiteral("分区1 "));
}

void TestMainWindow::saveAfterNewGoesThroughSaveAs()
{
    WindowFixture f;
    // The path is taken before New, so the later save can be compared with the bytes that were on
    // disk before.
    const QString path = f.ws().ProjectPath;
    const QByteArray before = readAll(path);
    f.window().commands()->menuNew->trigger();
    QCOMPARE(f.window().tree()->topLevelItemCount(), 1);
    QCOMPARE(f.window().tree()->root()->childCount(), 0);
    QCOMPARE(f.ws().display().ProgramCount, 0);

    // An empty savePath makes the save dialog return nothing. Save must then write nothing and
    // show no success message.
    f.prompts().savePath.clear(); // the operator cancels the dialog
    f.window().commands()->menuSave->trigger();
    QCOMPARE(f.prompts().saveDialogs, 1);
    // After New, Save opens the save dialog with Project.zvp as the suggested name.
    QCOMPARE(f.prompts().saveDialogName, QStringLiteral("Project.zvp"));
    QVERIFY(!f.prompts().shown.contains(Saved));
    QCOMPARE(readAll(path), before);

    // Confirmed in the dialog, the old habit still works.
    f.prompts().savePath = path;
    f.window().commands()->menuSave->trigger();
    QCOMPARE(f.prompts().shown, QStringList{Saved});
    WorkspaceState saved;
    LoadProject(saved, path);
    QCOMPARE(saved.display().ProgramCount, 0);
}

void TestMainWindow::failedSaveNamesFileAndIsNoSuccess()
{
    WindowFixture f;
    // The target folder does not exist, so the save cannot succeed. The one error reported is
    // expected to name the folder.
    const QString target = f.home() + QStringLiteral("/no/such/folder/Other.Zvp");
    f.prompts().savePath = target;
    f.window().commands()->menuSaveAs->trigger();
    QCOMPARE(f.prompts().errors.size(), 1);
    QVERIFY2(f.prompts().errors.first().contains(QStringLiteral("/no/such/folder/")),
             qPrintable(f.prompts().errors.first()));
    QVERIFY(!f.prompts().shown.contains(Saved));
    // The open project is still the one before.
    QCOMPARE(f.ws().ProjectFileName, QStringLiteral("Project.zvp"));
}

void TestMainWindow::openBuildsTreeOnProgram1()
{
    WindowFixture f;
    const QString other = f.home() + QStringLiteral("/Other");
    // Save As adds .Zvp when the chosen name has no extension, and an ExtFile folder is expected
    // beside the new file.
    f.prompts().savePath = other; // no extension: .Zvp is added
    f.window().commands()->menuSaveAs->trigger();
    QVERIFY(QFile::exists(other + QStringLiteral(".Zvp")));
    QVERIFY(QFile::exists(f.home() + QStringLiteral("/ExtFile")));

    f.window().commands()->menuNew->trigger();
    QCOMPARE(f.window().tree()->root()->childCount(), 0);
    f.prompts().openPath = other + QStringLiteral(".Zvp");
    // Unlike startup, which selects zone 1 of the last program, Open selects the tree item of
    // program 1.
    f.window().commands()->menuOpen->trigger();
    QCOMPARE(f.window().tree()->root()->childCount(), 3);
    QCOMPARE(f.ws().CurrentProgram, 1);
    QCOMPARE(f.window().tree()->currentItem()->text(0), QStringLiteral("节目1"));
    QCOMPARE(f.ws().ProjectFileName, QStringLiteral("Other.Zvp"));
    QCOMPARE(f.ws().UiReady, 200);
}

void TestMainWindow::openUnreadableKeepsProject()
{
    WindowFixture f;
    const QString bad = f.home() + QStringLiteral("/Bad.Zvp");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A program count that is not a number makes the open fail. The project that was loaded before
    // must stay, with its three programs and its file name.
    file.write(toGbk(u"[显示屏参数]\r\n当前节目数=two\r\n"));
    file.close();
    f.prompts().openPath = bad;
    f.window().commands()->menuOpen->trigger();
    QCOMPARE(f.prompts().errors.size(), 1);
    QVERIFY(f.prompts().errors.first().contains(QStringLiteral("Bad.Zvp")));
    QCOMPARE(f.window().tree()->root()->childCount(), 3);
    QCOMPARE(f.ws().display().ProgramCount, 3);
    QCOMPARE(f.ws().ProjectFileName, QStringLiteral("Project.zvp"));
}

void TestMainWindow::openFileGiven_data()
{
    // "copy" is a marker for copying the seeded project folder. An empty value leaves no Shop.zvp
    // at all.
    QTest::addColumn<QByteArray>("contents"); // "copy": the default project's files; empty: no file
    QTest::addColumn<QString>("openAfter");
    QTest::newRow("project") << QByteArray("copy") << QStringLiteral("Shop.zvp");
    QTest::newRow("invalid") << toGbk(u"[显示屏参数]\r\n当前节目数=two\r\n") << QStringLiteral("Project.zvp");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("Project.zvp");
}

// `lumetra FILE.zvp`: the file opens over the default project, which stays
// when the file cannot be loaded.
void TestMainWindow::openFileGiven()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, openAfter);
    WindowFixture f;
    const QString shop = f.home() + QStringLiteral("/Shop");
    QVERIFY(QDir().mkpath(shop));
    if (contents == "copy") {
        const QDir project(f.home() + QStringLiteral("/Project"));
        for (const QString &name : project.entryList(QDir::Files)) {
            // Only the project file is renamed while copying. Its companion files keep their
            // names, so the copy loads like the seeded project.
            const QString target = name == QLatin1String("Project.zvp") ? QStringLiteral("Shop.zvp") : name;
            QVERIFY(QFile::copy(project.filePath(name), shop + QLatin1Char('/') + target));
        }
    } else if (!contents.isEmpty()) {
        QFile file(shop + QStringLiteral("/Shop.zvp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // openFile is called directly, as the command-line path is, instead of going through the open
    // dialog.
    f.window().openFile(shop + QStringLiteral("/Shop.zvp"));
    QCOMPARE(f.ws().ProjectFileName, openAfter);
    // Both outcomes show three programs with program 1 selected: the copy holds the seeded
    // programs, and a failed load keeps the default project.
    QCOMPARE(f.window().tree()->root()->childCount(), 3);
    QCOMPARE(f.window().tree()->currentItem()->text(0), QStringLiteral("节目1"));
    QCOMPARE(f.ws().UiReady, 200);
    if (openAfter == QLatin1String("Shop.zvp")) {
        QCOMPARE(f.prompts().errors, QStringList());
        // ProjectFolder is stored with a trailing slash.
        QCOMPARE(f.ws().ProjectFolder, shop + QLatin1Char('/'));
    } else {
        QCOMPARE(f.prompts().errors.size(), 1);
        QVERIFY2(f.prompts().errors.first().contains(shop + QStringLiteral("/Shop.zvp")),
                 qPrintable(f.prompts().errors.first()));
        QCOMPARE(f.ws().ProjectFolder, f.home() + QStringLiteral("/Project/"));
    }
}

void TestMainWindow::exitWithFailedSaveStaysOpen()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 1);
    f.window().commands()->toolAdd->trigger();
    // Pointing the project path at a folder that does not exist makes the save requested on exit
    // fail.
    setProjectPath(f.ws(), f.home() + QStringLiteral("/gone/Project.zvp"));
    f.prompts().answers = {true, true}; // exit: Yes; save: Yes
    // A failed save must keep the window open, show no success message and leave ModifiedFlag at
    // 100.
    QVERIFY(!f.window().close());
    QVERIFY(f.window().isVisible());
    QCOMPARE(f.prompts().errors.size(), 1);
    QVERIFY(!f.prompts().shown.contains(Saved));
    QCOMPARE(f.ws().ModifiedFlag, 100);
}

void TestMainWindow::newAsksToSaveChanges()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 1);
    f.window().commands()->toolAdd->trigger();
    // The only question, whether to save, is answered No. New then goes ahead, clearing the
    // programs and resetting ModifiedFlag to 0.
    f.prompts().answers = {false};
    f.window().commands()->menuNew->trigger();
    QCOMPARE(f.prompts().shown, QStringList{SaveQuestion});
    QCOMPARE(f.ws().display().ProgramCount, 0);
    QCOMPARE(f.ws().ModifiedFlag, 0);
    // A clean project is left without a question.
    f.window().commands()->menuNew->trigger();
    QCOMPARE(f.prompts().shown.size(), 1);
}

void TestMainWindow::splashWindow()
{
    QTemporaryDir dir;
    // A plain blue 435 by 315 picture lets the test check both that the splash takes the picture's
    // size and that it shows the picture's pixels.
    QImage picture(435, 315, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    const QString path = dir.path() + QStringLiteral("/SP1.BMP");
    QVERIFY(picture.save(path, "BMP"));
    SplashWindow splash(path);
    QVERIFY(splash.errorText().isEmpty());
    QCOMPARE(splash.size(), QSize(435, 315));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    auto *label = splash.findChild<QLabel *>(QStringLiteral("SplashPicture"));
    QCOMPARE(label->pixmap().toImage().pixel(10, 10), qRgb(0, 0, 255));
}

void TestMainWindow::splashWithoutPictureIsBlack()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/SP1.BMP");
    // The path points to a file that was never written, so the splash must report the path in
    // errorText, leave the picture label empty and paint its background black.
    SplashWindow splash(path);
    QVERIFY(splash.errorText().contains(path));
    QVERIFY(splash.findChild<QLabel *>(QStringLiteral("SplashPicture"))->pixmap().isNull());
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::black));
}

void TestMainWindow::aboutBox()
{
    WindowFixture f;
    auto *about = f.window().findChild<QDialog *>(QStringLiteral("AboutBox"));
    QCOMPARE(about->windowTitle(), QStringLiteral("系统介绍"));
    // The icon is loaded from the Qt resource system, so a null icon means the resource was not
    // built in.
    QVERIFY(!QIcon(QStringLiteral(":/icons/lumetra.png")).isNull());
    QCOMPARE(about->size(), QSize(384, 226));
    // The zero-delay timer is queued before the trigger. It fires from the event loop that runs
    // while the about box is up, and clicks OK so the trigger returns with the box accepted and
    // hidden.
    QTimer::singleShot(0, about, [about] {
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    f.window().commands()->menuAbout->trigger();
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
}

void TestMainWindow::gifPicturesReadable()
{
    // The format list holds lowercase names, so this checks that the gif image plugin can be
    // loaded at run time.
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
}

void TestMainWindow::escapedErrorReachesErrorBox()
{
    auto *app = qobject_cast<LumetraApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    QStringList boxes;
    // The handler only collects the message texts, so no real box appears and the test can count
    // them.
    app->setErrorBox([&boxes](const QString &text) { boxes << text; });
    ThrowingObject object;
    QEvent event(QEvent::User);
    // sendEvent goes through the application's notify. The Error thrown from the handler is
    // expected to end up as exactly one message that contains its file path.
    QCoreApplication::sendEvent(&object, &event);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains(QStringLiteral("/x/ExtFile/0-0-1.bmp")));
    // The program goes on: the next event is delivered as usual.
    QEvent other(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&object, &other);
    QCOMPARE(boxes.size(), 1);
    // The handler is cleared because it captures the local boxes list by reference, and that list
    // is about to go out of scope.
    app->setErrorBox({});
}

void TestMainWindow::portChoiceIsApplied()
{
    WindowFixture f;
    auto *ports = f.window().findChild<QComboBox *>(QStringLiteral("Combo1"));
    QVERIFY(ports);
    const QString device = f.home() + QStringLiteral("/some-port");
    // Setting the edit text and then emitting textActivated imitates an operator typing a device
    // and confirming it.
    ports->setEditText(device);
    emit ports->textActivated(device);
    // One choice is expected to update the stored serial port (GBK bytes), the link's port name
    // and status panel 4, and to write the project file at once.
    QCOMPARE(fromGbk(f.ws().display().SerialPort), device);
    QCOMPARE(fromGbk(f.ws().ComPort.PortName), device);
    QCOMPARE(f.ws().StatusPanels[4], device);
    QFile file(f.home() + QStringLiteral("/Project/Project.zvp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(toGbk(QStringLiteral("串口=") + device)));

    // A typed device server makes the link TCP; the serial port stays stored.
    const QString server = QStringLiteral("tcp://[::1]:10001");
    // A bracketed IPv6 address with a port gives panel 4 the address without brackets and panel 5
    // the port. The link type becomes 1 while SerialPort keeps the earlier device.
    ports->setEditText(server);
    emit ports->textActivated(server);
    QCOMPARE(f.ws().display().LinkType, 1);
    QCOMPARE(fromGbk(f.ws().display().SerialPort), device);
    QCOMPARE(fromGbk(f.ws().ComPort.PortName), server);
    QCOMPARE(f.window().statusPanels()->panel(3)->text(), QStringLiteral("TCP通讯"));
    QCOMPARE(f.window().statusPanels()->panel(4)->text(), QStringLiteral("::1"));
    QCOMPARE(f.window().statusPanels()->panel(5)->text(), QStringLiteral("10001"));
    QCOMPARE(ports->currentText(), server);
    // The file is closed and opened again so that the second read starts at the top of the
    // rewritten file.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    QVERIFY(stored.contains(toGbk(QStringLiteral("[网络通讯]\r\n地址=::1\r\n端口=10001\r\n"))));
    QVERIFY(stored.contains(toGbk(QStringLiteral("通讯类型=1"))));
}

int main(int argc, char **argv)
{
    // The LumetraApplication must exist before the tests run, because escapedErrorReachesErrorBox
    // casts the running instance to this type. argc and argv are passed on so QTest options work.
    LumetraApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"

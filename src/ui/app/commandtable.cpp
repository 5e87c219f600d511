/*
 * Gathers the main form's menu and toolbar actions into named pointers, hides the help menu,
 * appends a language submenu with two checkable, mutually exclusive entries to the settings menu,
 * and gives the toolbar actions icons from the current application style. The table holds plain
 * pointers and owns nothing: the form's widgets own the actions, so the table must not outlive the
 * window the form was set up on. controllerActions builds a fresh list from those pointers on each
 * call.
 */
#include "ui/app/commandtable.h"

#include "ui_tmainform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

namespace lumetra {

// The icon comes from whatever style is current at the call; it is not redone if the style changes
// later.
static QIcon standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

CommandTable::CommandTable(Ui::TMAINForm &form)
{
    menuNew = form.MenuNew;
    menuOpen = form.MenuOpen;
    menuSave = form.MenuSave;
    menuSaveAs = form.MenuSaveAs;
    menuExit = form.MenuExit;
    menuAddProgram = form.MenuAddProgram;
    menuDeleteProgram = form.MenuDeleteProgram;
    menuHardware = form.MenuHardware;
    menuBrightness = form.MenuBrightness;
    menuTimer = form.MenuTimer;
    menuSend = form.MenuSend;
    menuPreview = form.MenuPreview;
    menuClock = form.MenuClock;
    menuPowerOn = form.MenuPowerOn;
    menuPowerOff = form.MenuPowerOff;
    menuPause = form.MenuPause;
    menuResume = form.MenuResume;
    menuHelp = form.MenuHelp;
    menuAbout = form.MenuAbout;
    helpMenu = form.HelpMenu;
    // The help menu exists but is not shown.
    helpMenu->menuAction()->setVisible(false);

    // The separator and the language submenu go after the form's own settings entries.
    form.SettingsMenu->addSeparator();
    languageMenu = form.SettingsMenu->addMenu(QStringLiteral("语言 / Language"));
    languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    // A QActionGroup is exclusive by default, so checking one language unchecks the other; the
    // submenu owns the group. Neither entry is checked here.
    auto *languages = new QActionGroup(languageMenu);
    languageChinese = languageMenu->addAction(QStringLiteral("中文"));
    // Object names let these code-made actions be found with findChild, as the form's actions can
    // be.
    languageChinese->setObjectName(QStringLiteral("MenuLanguageChinese"));
    languageEnglish = languageMenu->addAction(QStringLiteral("English"));
    languageEnglish->setObjectName(QStringLiteral("MenuLanguageEnglish"));
    for (QAction *a : {languageChinese, languageEnglish}) {
        a->setCheckable(true);
        languages->addAction(a);
    }

    toolBar = form.ToolBar;
    toolNew = form.ToolNew;
    toolOpen = form.ToolOpen;
    toolSave = form.ToolSave;
    toolSaveAs = form.ToolSaveAs;
    toolAdd = form.ToolAdd;
    toolDelete = form.ToolDelete;
    toolHardware = form.ToolHardware;
    toolBorder = form.ToolBorder;
    toolBrightness = form.ToolBrightness;
    toolTimer = form.ToolTimer;
    toolSend = form.ToolSend;
    toolPreview = form.ToolPreview;
    toolUsb = form.ToolUsb;
    toolClock = form.ToolClock;
    toolPowerOn = form.ToolPowerOn;
    toolPowerOff = form.ToolPowerOff;
    toolPause = form.ToolPause;
    toolResume = form.ToolResume;
    toolFind = form.ToolFind;
    toolExit = form.ToolExit;

    toolNew->setIcon(standard(QStyle::SP_FileIcon));
    toolOpen->setIcon(standard(QStyle::SP_DirOpenIcon));
    toolSave->setIcon(standard(QStyle::SP_DialogSaveButton));
    // Save and Save As share one icon, as do Power On and Resume.
    toolSaveAs->setIcon(standard(QStyle::SP_DialogSaveButton));
    toolAdd->setIcon(standard(QStyle::SP_FileDialogNewFolder));
    toolDelete->setIcon(standard(QStyle::SP_TrashIcon));
    toolHardware->setIcon(standard(QStyle::SP_ComputerIcon));
    toolBorder->setIcon(standard(QStyle::SP_BrowserReload));
    toolBrightness->setIcon(standard(QStyle::SP_DialogYesButton));
    toolTimer->setIcon(standard(QStyle::SP_BrowserStop));
    toolSend->setIcon(standard(QStyle::SP_ArrowRight));
    toolPreview->setIcon(standard(QStyle::SP_DesktopIcon));
    toolUsb->setIcon(standard(QStyle::SP_DriveHDIcon));
    toolClock->setIcon(standard(QStyle::SP_MediaSeekForward));
    toolPowerOn->setIcon(standard(QStyle::SP_MediaPlay));
    toolPowerOff->setIcon(standard(QStyle::SP_MediaStop));
    toolPause->setIcon(standard(QStyle::SP_MediaPause));
    toolResume->setIcon(standard(QStyle::SP_MediaPlay));
    toolFind->setIcon(standard(QStyle::SP_FileDialogContentsView));
    toolExit->setIcon(standard(QStyle::SP_DialogCloseButton));
}

QList<QAction *> CommandTable::controllerActions() const
{
    // Built anew on each call from the current pointers; the file, program, exit, help and about
    // commands are not in it.
    return {toolHardware, toolBrightness, toolTimer,   toolUsb,      toolBorder,   toolFind,     toolPowerOn,
            toolResume,   toolClock,      toolSend,    toolPowerOff, toolPause,    menuHardware, menuBrightness,
            menuTimer,    menuSend,       menuPowerOn, menuClock,    menuPowerOff, toolPreview,  menuPreview};
}

} // namespace lumetra

#pragma once

#include <QList>

class QAction;
class QMenu;
class QToolBar;

namespace Ui {
class TMAINForm;
}

namespace lumetra {

// The commands of the main window's menu bar and toolbar; their captions,
// hints, shortcuts and states are in the form, their handlers are connected
// by the window.
class CommandTable
{
public:
    explicit CommandTable(Ui::TMAINForm &form);

    // Menu "文件", "节目", "设置", "发送", "帮助".
    QAction *menuNew, *menuOpen, *menuSave, *menuSaveAs, *menuExit;
    QAction *menuAddProgram, *menuDeleteProgram;
    QAction *menuHardware, *menuBrightness, *menuTimer;
    QAction *menuSend, *menuPreview, *menuClock, *menuPowerOn, *menuPowerOff, *menuPause, *menuResume;
    QAction *menuHelp, *menuAbout;
    QMenu *helpMenu;
    // "语言 / Language" under "设置": its captions read the same in both languages.
    QMenu *languageMenu;
    QAction *languageChinese, *languageEnglish;

    // Toolbar.
    QAction *toolNew, *toolOpen, *toolSave, *toolSaveAs, *toolAdd, *toolDelete;
    QAction *toolHardware, *toolBorder, *toolBrightness, *toolTimer, *toolSend, *toolPreview, *toolUsb, *toolClock;
    QAction *toolPowerOn, *toolPowerOff, *toolPause, *toolResume, *toolFind, *toolExit;
    QToolBar *toolBar;

    // The commands disabled while a controller command runs.
    QList<QAction *> controllerActions() const;
};

} // namespace lumetra

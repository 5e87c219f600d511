#pragma once

#include "model/uilanguage.h"
#include "model/workspace.h"
#include "project/zonerenderers.h"
#include "ui/content/tablesizevalues.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QButtonGroup;
class QLabel;
class QMenu;
class QScrollArea;
class QTextDocument;

namespace Ui {
class TMAINForm;
}

namespace lumetra {

class AboutBox;
class CommandTable;
class InputLock;
class ControlCommands;
class ProgramNavigator;
class ProgramTree;
class PropertyWindow;
class SendCommands;
class SavingWindow;
class StatusPanels;
class TemplateChooser;
class TemplatePreview;
class TForm3;
class UserPrompts;
class ZoneLayoutEditor;
class ZoneRendering;
class ZoomView;

// The main window, titled from Project/ExtFile/title.txt ("Lumetra" without
// it): it owns the workspace and every panel, runs the file commands and the
// exit sequence. The tree's behaviour is ProgramNavigator's.
class TMAINForm : public QMainWindow
{
    Q_OBJECT
public:
    // home: the application home holding Project/.
    explicit TMAINForm(const QString &home, QWidget *parent = nullptr);
    ~TMAINForm() override;

    Workspace &workspace() { return m_workspace; }
    ZoneRenderers &renderers() { return m_renderers; }
    ProgramNavigator *navigator() const { return m_navigator; }
    ZoneLayoutEditor *layoutEditor() const { return m_layoutEditor; }
    ZoomView *zoomView() const { return m_zoomView; }
    ProgramTree *tree() const { return m_tree; }
    TemplatePreview *preview() const { return m_preview; }
    PropertyWindow *properties() const { return m_properties; }
    TemplateChooser *templateChooser() const { return m_templateChooser; }
    CommandTable *commands() const { return m_commands.get(); }
    StatusPanels *statusPanels() const { return m_status; }
    UserPrompts &prompts() { return *m_prompts; }
    SendCommands *sendCommands() const { return m_send; }
    ControlCommands *controlCommands() const { return m_control; }
    InputLock *inputLock() const { return m_lock; }
    // The port to use from the start (the editor's --port): the port list and
    // the status bar show it from the first paint; once shown, at once.
    void setStartPort(const QString &port);

    // Tests answer the message boxes and file dialogs here.
    void setPrompts(std::unique_ptr<UserPrompts> prompts);

    // The file commands; false when nothing was saved.
    void fileNew();
    void fileOpen();
    // Opens path as "打开" does once the file is chosen; a file that cannot
    // be read or loaded gives the error box and the project open before stays.
    void openFile(QString path);
    bool saveFromMenu();
    bool saveFromToolbar();
    bool saveAs();
    void showAbout();
    // "语言 / Language": the windows speak it at once, and from the next start.
    void switchLanguage(Language language);

    // BitBtn1Click: "进入编辑", the rich-text editor for the current zone, run
    // through UserPrompts::runModal.
    void BitBtn1Click();
    // Shows the current zone from its content file; for a rich-text zone
    // without its file it opens the editor.
    void Open();
    TForm3 *richTextEditor() const;
    QTextDocument *richTextDocument() const { return m_richText.get(); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWindow();
    void buildPopupMenus();
    void connectCommands();
    void refreshStatus();
    // "硬件配置" from the menu or the toolbar; the selection shown anew when
    // the display's size or colours changed.
    void openHardware(bool fromToolbar);
    // The texts set in code, in the chosen language.
    void retranslate();
    // ApplayCom after every load into the editors; Combo1Change for the
    // status bar's port list.
    void applyPortSettings();
    void Combo1Change(const QString &port);
    bool askToSaveChanges();
    void showFirstProgramAfterOpen();
    // showEvent's filling of the window from the model, the window not ready.
    void fillOnShow();
    void showLoadWarnings(const QStringList &warnings);
    bool runSave(const QString &path, bool asNewPath);

    QString m_home;
    QString m_startPort;
    Workspace m_workspace;
    std::unique_ptr<ZoneRendering> m_rendering;
    ZoneRenderers m_renderers;
    std::unique_ptr<UserPrompts> m_prompts;
    std::unique_ptr<Ui::TMAINForm> m_ui;
    std::unique_ptr<CommandTable> m_commands;
    ProgramTree *m_tree = nullptr;
    QButtonGroup *m_zoneKinds = nullptr;
    TemplatePreview *m_preview = nullptr;
    PropertyWindow *m_properties = nullptr;
    QLabel *m_zoomPicture = nullptr;
    QScrollArea *m_zoomPane = nullptr;
    StatusPanels *m_status = nullptr;
    TemplateChooser *m_templateChooser = nullptr;
    SavingWindow *m_savingWindow = nullptr;
    AboutBox *m_aboutBox = nullptr;
    ProgramNavigator *m_navigator = nullptr;
    ZoneLayoutEditor *m_layoutEditor = nullptr;
    ZoomView *m_zoomView = nullptr;
    QMenu *m_treeMenu = nullptr;
    QMenu *m_zoomMenu = nullptr;
    QMenu *m_signZoomMenu = nullptr;
    // New keeps the path of the project open before; the first save after
    // it goes through Save As so that file is not overwritten unasked.
    bool m_unsavedNewProject = false;
    InputLock *m_lock = nullptr;
    SendCommands *m_send = nullptr;
    ControlCommands *m_control = nullptr;
    std::shared_ptr<QTextDocument> m_richText;
    QPointer<TForm3> m_editorWindow;
    TableSizeValues m_tableSize;
};

} // namespace lumetra

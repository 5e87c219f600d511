#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QWidget;

namespace lumetra {

class ControllerPort;
class InputLock;
class SendCheckWindow;
class ProgramNavigator;
class SignPreview;
class TF_seltime;
class TFDown;
class UserPrompts;
class Workspace;

// The window's send ("发送", "发送节目") and USB export ("保存到U盘")
// commands, with the controller items they disable while they run.
class SendCommands : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *window = nullptr;
        QString home; // the application home, where the preview's sign lives
        Workspace *workspace = nullptr;
        ProgramNavigator *navigator = nullptr;
        QComboBox *ports = nullptr; // Combo1
        QList<QAction *> controllerActions;
        std::function<UserPrompts &()> prompts;
        InputLock *lock = nullptr; // engaged while a controller command runs
    };

    explicit SendCommands(const Parts &parts);
    ~SendCommands() override;

    ControllerPort &port() { return *m_port; }
    TFDown *progressWindow() const { return m_progress; }
    SendCheckWindow *checkWindow() const { return m_check; }
    TF_seltime *timeDialog() const { return m_timeDialog; }
    SignPreview *preview() const { return m_preview; }
    // The clock the exported disk sets ("编辑时间"), kept from one export to the next.
    QDate &UsbClockDate() { return m_usbClockDate; }
    QTime &UsbClockTime() { return m_usbClockTime; }

    // Puts a port into the port list and uses it (the editor's --port).
    void selectPort(const QString &name);

    // "发送" / "发送节目": after the check and the question, every program to the card.
    void TBXItem7Click();
    // Every program of the display rendered and sent through the window's port.
    void transdata();
    // "模拟显示": the project to the virtual sign, whose window shows the play.
    void previewClick();
    // "保存到U盘": the USB export dialog, the selection back on program 1 after it.
    void TBXItem13Click();
    // DISBUTTON / ENBUTTON: the controller commands off (and the window's input
    // held) while a command talks to the card, and on again.
    void DISBUTTON();
    void ENBUTTON();
    // True while a controller command holds the window's input.
    bool busy() const;

    // Lists what will not reach the sign as shown, without blocking.
    void checkBeforeSending();

private:
    void selectFirstProgram();
    void sendThrough(ControllerPort &port);
    void transdata(ControllerPort &port); // through that port (the card's or the preview's)

    Parts m_parts;
    std::unique_ptr<ControllerPort> m_port;
    TFDown *m_progress = nullptr;
    SendCheckWindow *m_check = nullptr;
    TF_seltime *m_timeDialog = nullptr;
    SignPreview *m_preview = nullptr;
    std::unique_ptr<ControllerPort> m_previewPort;
    QDate m_usbClockDate;
    QTime m_usbClockTime;
};

} // namespace lumetra

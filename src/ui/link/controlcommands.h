#pragma once

#include "link/controllerlink.h"
#include "ui/link/controlcontext.h"

#include <QObject>

#include <functional>

class QComboBox;
class QDialog;

namespace lumetra {

class SendCommands;
class StatusPanels;
class TF_LSBK;
class TFMANA;

// The window's control commands: power, pause, the clock and timer, the
// brightness, the moving border and the search for the display.
class ControlCommands : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *window = nullptr;
        Workspace *workspace = nullptr;
        SendCommands *send = nullptr; // the port and the items DISBUTTON turns off
        QComboBox *ports = nullptr;   // Combo1
        StatusPanels *panels = nullptr;
        QString defaultProject;
        std::function<UserPrompts &()> prompts;
    };

    explicit ControlCommands(const Parts &parts);

    TF_LSBK *borderDialog() const { return m_border; }
    TFMANA *gate() const { return m_gate; }

    void powerOn() { power(true); }        // "强制开机", "开机"
    void powerOff() { power(false); }      // "强制关机", "关机"
    void pauseDisplay() { pause(true); }   // "暂停显示"
    void resumeDisplay() { pause(false); } // "继续显示"
    void openTimer();                      // "定时开关机设置", "定时关机", "校准时间", "校时"
    void openBrightness();                 // "亮度设置", "调亮度"
    void openBorder();                     // "流水边框"
    // "查找显示屏": probes the listed ports for a card (refused for an A-class card).
    void TBXItem17Click();
    // "硬件配置": the administrator gate, then the hardware configuration behind
    // it; true when the gate let the operator through.
    bool TBXItem16Click();

private:
    void power(bool on);
    void pause(bool pause);
    // The result of a command of the window itself, once the lock is off.
    void report(const CommandOutcome &outcome, const QString &command);
    void prepareLink();
    void runDialog(QDialog &dialog);
    void reportDone(const QString &command) const;
    ControlContext context() const;

    Parts m_parts;
    TF_LSBK *m_border = nullptr;
    TFMANA *m_gate = nullptr;
};

} // namespace lumetra

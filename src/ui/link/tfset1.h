#pragma once

#include "link/parameterreply.h"
#include "project/hardwaresettings.h"
#include "ui/link/controlcontext.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QComboBox;

namespace Ui {
class TF_SET1;
}

namespace lumetra {

class StatusPanels;

// "硬件配置": the display's hardware parameters, the administrator's user
// and password and the serial port; it also sends the parameters to the card,
// reads them back and runs the two link tests.
class TF_SET1 : public QDialog
{
    Q_OBJECT
public:
    TF_SET1(const ControlContext &context, QComboBox *ports, StatusPanels *panels, QWidget *parent = nullptr);
    ~TF_SET1() override;

    // 200 after any change of a parameter control, 0 after opening and saving.
    int modifiedFlag() const { return m_modified; }

    // The parameters tab as the controls show it.
    HardwareChoice shownChoice() const;

    // Tab "参数设置":
    // "单元板类型": the module type, which sets both logic levels.
    void RadioGroup1Click(int index);
    // "卡的类型": the card class, its baud rate and the port settings stored.
    void RadioGroup3Click(int index);
    // "保存设置": the parameters stored, every program fitted to the size; false
    // when the project file could not be written.
    bool BitBtn4Click();
    // "发送到控制卡": saves unsaved changes, then sends the screen parameters.
    void BitBtn2Click();
    // "读控制卡内设置": reads the parameters back (B and C class), then saves them.
    void BitBtn5Click();

    // Tab "通讯设置":
    void Button4Click();  // "单元板检测"
    void Button2Click();  // "通讯测试"
    void Button1Click();  // "本地串口参数设置": the port chosen, then stored
    void BitBtn12Click(); // "保存设置": the link settings stored

    // Tab "用户密码修改":
    void BitBtn10Click(); // "保存设置": the new user and password, when the old ones match
    void BitBtn9Click();  // "恢复出厂密码"
    void BitBtn61Click(); // "取消密码"

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillFromWorkingSettings();
    void showParameters(const ParameterValues &values);
    void prepareLink(int replyAddressSource);
    void storeLinkSettings();
    void showLinkType(int linkType);
    void markModified() { m_modified = 200; }
    void refreshStatus();

    ControlContext m_context;
    QComboBox *m_ports;
    StatusPanels *m_panels;
    std::unique_ptr<Ui::TF_SET1> m_ui;
    QButtonGroup *m_moduleTypes = nullptr;
    QButtonGroup *m_cardClasses = nullptr;
    QButtonGroup *m_linkTypes = nullptr;
    int m_modified = 0;
};

} // namespace lumetra

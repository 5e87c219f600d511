/*
 * Edits the display's hardware parameters, the link settings and the administrator login, all held
 * in the shared workspace. The constructor wraps each radio box in a QButtonGroup, wires every
 * control and then fills the controls from the working settings; because the reactions are wired
 * first, that fill runs them too, and m_modified is reset at its end. Parameter controls set
 * m_modified, which BitBtn2Click uses to decide whether to save before sending. Each link command
 * starts with prepareLink, which picks the port from the main window's list and resets the
 * workspace's replies; save and link actions refresh the status panels.
 */
#include "ui/link/tfset1.h"

#include "link/addressselectors.h"
#include "link/hardwarelink.h"
#include "link/linkmessages.h"
#include "link/portsettings.h"
#include "model/error.h"
#include "model/gbk.h"
#include "ui/app/listtexts.h"
#include "ui/app/pickerinput.h"
#include "ui/app/statuspanels.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui/link/portsetupdialog.h"
#include "ui_tfset1.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <optional>

namespace lumetra {

namespace {

// Numbers the box's direct radio buttons from 0 in the order findChildren returns them; these ids
// are the indexes saved and read back. The group is owned by owner and is deleted with it.
QButtonGroup *radioGroup(QWidget *box, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QRadioButton *button : box->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        group->addButton(button, id++);
    return group;
}

// A value the controls cannot show (a damaged reply, a hand-edited project)
// leaves the control as it was rather than saving an item index of -1.
void selectItem(QButtonGroup *group, int index)
{
    // QButtonGroup::button returns null for an id it does not hold, e.g. -1, or 5 with four
    // buttons, so nothing is checked then.
    if (QAbstractButton *button = group->button(index))
        button->setChecked(true);
}

void selectItem(QComboBox *list, int index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

QStringList addressItems()
{
    // Gives 129 items: "1" to "128" at indexes 0 to 127, then the all-cards item at index 128. A
    // stored CardAddressIndex of 5 therefore shows as "6".
    QStringList items;
    for (int i = 1; i <= 128; ++i)
        items << QString::number(i);
    // QT_TRANSLATE_NOOP leaves the text as written and only marks it for extraction, under the
    // same context that is passed to ListTexts::fill below.
    items << QStringLiteral(QT_TRANSLATE_NOOP("lumetra::TF_SET1", "所有卡"));
    return items;
}

} // namespace

TF_SET1::TF_SET1(const ControlContext &context, QComboBox *ports, StatusPanels *panels, QWidget *parent)
    : QDialog(parent), m_context(context), m_ports(ports), m_panels(panels), m_ui(std::make_unique<Ui::TF_SET1>())
{
    m_ui->setupUi(this);
    // A fixed frame that still follows the read button appearing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ListTexts::fill(m_ui->ComboBox2, addressItems(), "lumetra::TF_SET1");
    ListTexts::fill(m_ui->ComboBox3, addressItems(), "lumetra::TF_SET1");
    PickerInput::scrollingList(m_ui->ComboBox2);
    PickerInput::scrollingList(m_ui->ComboBox3);
    m_moduleTypes = radioGroup(m_ui->RadioGroup1, this);
    m_cardClasses = radioGroup(m_ui->RadioGroup3, this);
    m_linkTypes = radioGroup(m_ui->RadioGroup2, this);

    // Selecting by program runs the reactions too, as the opening relies on.
    connect(m_moduleTypes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the button turned off as well as the one turned on; only the new
        // choice runs the reaction.
        if (on)
            RadioGroup1Click(id);
    });
    connect(m_cardClasses, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            RadioGroup3Click(id);
    });
    connect(m_linkTypes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            showLinkType(id);
    });
    // Only these parameter controls mark the dialog modified. The link-tab fields, ComboBox3 and
    // the password edits do not, and the module-type and card-class groups do it through their own
    // reactions.
    for (QSpinBox *spin : {m_ui->SpinEdit2, m_ui->edit12, m_ui->SpinEdit1, m_ui->SpinEdit3})
        connect(spin, &QSpinBox::valueChanged, this, &TF_SET1::markModified);
    for (QComboBox *list : {m_ui->ComboBox5, m_ui->ComboBox1, m_ui->ComboBox2})
        connect(list, &QComboBox::currentIndexChanged, this, &TF_SET1::markModified);
    for (QCheckBox *box : {m_ui->CheckBox4, m_ui->CheckBox11, m_ui->CheckBox1})
        connect(box, &QCheckBox::toggled, this, &TF_SET1::markModified);

    connect(m_ui->BitBtn4, &QPushButton::clicked, this, &TF_SET1::BitBtn4Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TF_SET1::BitBtn2Click);
    connect(m_ui->BitBtn5, &QPushButton::clicked, this, &TF_SET1::BitBtn5Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TF_SET1::Button4Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TF_SET1::Button2Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TF_SET1::Button1Click);
    connect(m_ui->BitBtn12, &QPushButton::clicked, this, &TF_SET1::BitBtn12Click);
    connect(m_ui->BitBtn10, &QPushButton::clicked, this, &TF_SET1::BitBtn10Click);
    connect(m_ui->BitBtn9, &QPushButton::clicked, this, &TF_SET1::BitBtn9Click);
    connect(m_ui->BitBtn61, &QPushButton::clicked, this, &TF_SET1::BitBtn61Click);
    // All three close buttons reject without looking at m_modified.
    for (QPushButton *close : {m_ui->BitBtn3, m_ui->BitBtn11, m_ui->Button3})
        connect(close, &QPushButton::clicked, this, &QDialog::reject);

    fillFromWorkingSettings();
}

TF_SET1::~TF_SET1() = default;

void TF_SET1::fillFromWorkingSettings()
{
    const WorkingSettingsRecord &w = m_context.workspace->WorkingSettings;
    const HardwareChoice c = HardwareChoice::fromWorkingSettings(w);
    // Selecting the module type first lets its reaction set both logic boxes, which the stored
    // values then overwrite a few lines below.
    selectItem(m_moduleTypes, c.UnitBoardType);
    m_ui->SpinEdit2->setValue(c.RefreshRate);
    m_ui->SpinEdit1->setValue(c.ScreenHeight);
    m_ui->SpinEdit3->setValue(c.ColorThreshold);
    m_ui->edit12->setValue(c.ScreenWidth);
    selectItem(m_ui->ComboBox5, c.ColorType);
    selectItem(m_ui->ComboBox1, c.GrayLevel);
    selectItem(m_ui->ComboBox2, c.CardAddressIndex);
    m_ui->CheckBox1->setChecked(c.UsbCarriesSettings);
    // A card-class change here runs RadioGroup3Click, which stores the port settings into the
    // default project and refreshes the status panels.
    selectItem(m_cardClasses, c.CardClassIndex);
    m_ui->CheckBox4->setChecked(c.DataLogic);
    m_ui->CheckBox11->setChecked(c.OeLogic);
    selectItem(m_linkTypes, w.LinkType);
    const DisplayRecord &d = m_context.workspace->display();
    m_ui->TcpHost->setText(fromGbk(d.NetworkHost));
    // A port outside 1 … 65535, such as 0 or 70000, shows DefaultNetworkPort instead.
    m_ui->TcpPort->setValue(d.NetworkPort >= 1 && d.NetworkPort <= 65535 ? d.NetworkPort : DefaultNetworkPort);
    // Called directly because no toggle fires when the stored link type is already checked; with
    // none checked, checkedId is -1 and the TCP fields stay disabled.
    showLinkType(m_linkTypes->checkedId());
    // Reset last, because the programmatic changes above all went through markModified.
    m_modified = 0;
}

HardwareChoice TF_SET1::shownChoice() const
{
    HardwareChoice c;
    c.ColorThreshold = m_ui->SpinEdit3->value();
    c.ScreenWidth = m_ui->edit12->value();
    c.ScreenHeight = m_ui->SpinEdit1->value();
    c.ColorType = m_ui->ComboBox5->currentIndex();
    c.GrayLevel = m_ui->ComboBox1->currentIndex();
    c.CardAddressIndex = m_ui->ComboBox2->currentIndex();
    c.UsbCarriesSettings = m_ui->CheckBox1->isChecked();
    // checkedId is -1 when no button of a group is checked, and that -1 goes into the choice
    // unchanged.
    c.CardClassIndex = m_cardClasses->checkedId();
    c.UnitBoardType = m_moduleTypes->checkedId();
    c.RefreshRate = m_ui->SpinEdit2->value();
    c.DataLogic = m_ui->CheckBox4->isChecked();
    c.OeLogic = m_ui->CheckBox11->isChecked();
    return c;
}

void TF_SET1::refreshStatus()
{
    m_panels->refresh(*m_context.workspace);
}

void TF_SET1::RadioGroup1Click(int index)
{
    // Both logic boxes take the same level, so any separate choice made earlier for each is
    // overwritten.
    const bool level = HardwareSettings::logicLevelsFor(index);
    m_ui->CheckBox4->setChecked(level);
    m_ui->CheckBox11->setChecked(level);
    markModified();
}

void TF_SET1::RadioGroup3Click(int index)
{
    Workspace &ws = *m_context.workspace;
    markModified();
    // The read button is hidden for class index 0, the A class that BitBtn5Click refuses.
    m_ui->BitBtn5->setVisible(index != 0);
    try {
        // A failure to store is only reported; the port list and status panels are still brought
        // up to date from the workspace.
        HardwareSettings::cardClassChanged(ws, m_context.defaultProject, index);
    } catch (const Error &e) {
        m_context.prompts().information(this, e.text());
    }
    m_ports->setCurrentText(PortSettings::linkPortName(ws.display()));
    refreshStatus();
}

bool TF_SET1::BitBtn4Click()
{
    try {
        HardwareSettings::saveParameters(*m_context.workspace, m_context.defaultProject, shownChoice());
    } catch (const Error &e) {
        // The panels are refreshed on both paths before the message, so they show what the
        // workspace now holds even when the file write failed.
        refreshStatus();
        m_context.prompts().information(this, e.text());
        return false;
    }
    refreshStatus();
    m_context.prompts().information(this, HardwareSettings::sizeChangedMessage());
    // Cleared only on success, so a later BitBtn2Click tries to save again before sending.
    m_modified = 0;
    return true;
}

void TF_SET1::prepareLink(int replyAddressSource)
{
    Workspace &ws = *m_context.workspace;
    // The port the window's list shows, at the rate the card class set.
    m_context.port->usePort(m_ports->currentText());
    // Every link command comes through here, so replies are cleared and their address source set
    // before each one.
    ws.resetReplies();
    ws.ReplyAddressSource = replyAddressSource;
}

void TF_SET1::BitBtn2Click()
{
    prepareLink(ReplyToCardAddress);
    m_ui->BitBtn2->setEnabled(false);
    // Unsaved parameter changes are stored first; m_modified is 200 after any edit, so any
    // positive value means there is something to save.
    if (m_modified > 0 && !BitBtn4Click()) {
        // What could not be stored is not sent either.
        m_ui->BitBtn2->setEnabled(true);
        return;
    }
    m_modified = 0;
    const CommandOutcome outcome = HardwareLink::SendDispScreenSet(m_context.port->link(), *m_context.workspace);
    m_ui->BitBtn2->setEnabled(true);
    m_context.report(this, outcome, tr("发送到控制卡"));
}

void TF_SET1::BitBtn5Click()
{
    Workspace &ws = *m_context.workspace;
    // A-class cards do not answer this; the button is hidden for them.
    if (isClassA(ws.display().CardModel))
        return;
    prepareLink(ReplyToCardAddress);
    m_ui->BitBtn5->setEnabled(false);
    // An empty values means no parameters came back. The outcome's message then tells a port
    // failure, matched against sendFailedMessage, from a card that did not answer.
    std::optional<ParameterValues> values;
    const CommandOutcome outcome = HardwareLink::readParameters(m_context.port->link(), ws, values);
    if (values) {
        showParameters(*values);
        m_context.done(tr("读控制卡内设置"));
    } else {
        const bool portError = outcome.Message == sendFailedMessage();
        m_context.prompts().information(this, portError ? outcome.Message : noAnswerMessage(), outcome.Detail);
        // Without an answer nothing is stored. After a read, and after a port failure,
        // BitBtn4Click saves the controls as they are now shown.
        if (!portError) {
            m_ui->BitBtn5->setEnabled(true);
            return;
        }
    }
    m_ui->BitBtn5->setEnabled(true);
    BitBtn4Click();
}

void TF_SET1::showParameters(const ParameterValues &v)
{
    selectItem(m_ui->ComboBox2, v.CardAddressIndex);
    m_ui->SpinEdit2->setValue(v.RefreshRate);
    m_ui->SpinEdit1->setValue(v.ScreenHeight);
    m_ui->edit12->setValue(v.ScreenWidth);
    selectItem(m_ui->ComboBox5, v.ColorType);
    selectItem(m_ui->ComboBox1, v.GrayLevel);
    // The module type sets both logic boxes; the reply's own values follow.
    selectItem(m_moduleTypes, v.UnitBoardType);
    m_ui->CheckBox4->setChecked(v.DataLogic);
    m_ui->CheckBox11->setChecked(v.OeLogic);
    // An unknown class code reads as A, as the record took it.
    selectItem(m_cardClasses, HardwareSettings::cardClassIndex(m_context.workspace->display().CardModel));
}

void TF_SET1::Button4Click()
{
    // Unlike the parameter commands, both tests ask for replies at the test address.
    prepareLink(ReplyToTestAddress);
    const CommandOutcome outcome = HardwareLink::SendTest(m_context.port->link(), *m_context.workspace);
    if (!outcome.Message.isEmpty())
        m_context.prompts().information(this, outcome.Message, outcome.Detail);
}

void TF_SET1::Button2Click()
{
    prepareLink(ReplyToTestAddress);
    const CommandOutcome outcome = HardwareLink::communicationTest(m_context.port->link(), *m_context.workspace);
    // There are three results: an answer shows in a notice, a failure message shows in an
    // information prompt, and with neither the button gets its own caption back.
    if (outcome.Answered)
        m_context.prompts().notice(this, tr("信息提示"), outcome.Message);
    else if (!outcome.Message.isEmpty())
        m_context.prompts().information(this, outcome.Message, outcome.Detail);
    else
        m_ui->Button2->setText(tr("通讯测试"));
}

void TF_SET1::showLinkType(int linkType)
{
    // The address is asked for where it is used.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui->TcpHostLabel, m_ui->TcpHost, m_ui->TcpPortLabel, m_ui->TcpPort})
        w->setEnabled(linkType == 1);
}

void TF_SET1::storeLinkSettings()
{
    Workspace &ws = *m_context.workspace;
    DisplayRecord &d = ws.display();
    const QString host = m_ui->TcpHost->text().trimmed();
    const std::optional<NetworkAddress> address = NetworkAddress::fromParts(host, m_ui->TcpPort->value());
    // An unusable address blocks storing when TCP is chosen or a host was typed. With another link
    // type and an empty host, the host is stored empty and the port as the spin box shows it.
    if (!address && (m_linkTypes->checkedId() == 1 || !host.isEmpty())) {
        m_context.prompts().information(this, tr("请输入TCP通讯的地址（IP地址或主机名）和端口。"));
        return;
    }
    d.NetworkHost = address ? toGbk(address->Host) : QByteArray();
    d.NetworkPort = address ? address->Port : m_ui->TcpPort->value();
    d.LinkType = m_linkTypes->checkedId();
    // The link type is kept in both the display record and the working settings so the two agree.
    ws.WorkingSettings.LinkType = d.LinkType;
    try {
        m_ports->setCurrentText(PortSettings::ApplayCom(ws, m_context.defaultProject));
        // Runs only if ApplayCom succeeded. After an error the link panel keeps its old name,
        // while refreshStatus below still runs.
        ws.StatusPanels[PanelLink] = linkTypeName(d.LinkType);
    } catch (const Error &e) {
        m_context.prompts().information(this, e.text());
    }
    refreshStatus();
}

void TF_SET1::Button1Click()
{
    // The link settings are stored only when the port dialog reports a choice.
    if (PortSetupDialog::chooseFor(m_context.workspace->display(), *m_ports, m_context.prompts(), this))
        storeLinkSettings();
}

void TF_SET1::BitBtn12Click()
{
    storeLinkSettings();
}

void TF_SET1::BitBtn10Click()
{
    bool saved = false;
    try {
        saved = HardwareSettings::saveUser(*m_context.workspace, m_ui->old_user->text(), m_ui->old_password->text(),
                                           m_ui->new_user->text(), m_ui->new_password->text());
    } catch (const Error &e) {
        // The user is taken; only the open project could not be written.
        refreshStatus();
        m_context.prompts().information(this, e.text());
        return;
    }
    // A false return means the entries were not accepted; the status panels are then left as they
    // were.
    if (!saved) {
        m_context.prompts().information(this, tr("用户信息录入不正确."));
        return;
    }
    refreshStatus();
}

void TF_SET1::BitBtn9Click()
{
    HardwareSettings::restoreFactoryPassword(*m_context.workspace);
    // All four edits get the same fixed text after the workspace is reset.
    for (QLineEdit *edit : {m_ui->old_user, m_ui->old_password, m_ui->new_user, m_ui->new_password})
        edit->setText(QStringLiteral("947"));
    refreshStatus();
}

void TF_SET1::BitBtn61Click()
{
    HardwareSettings::cancelPassword(*m_context.workspace);
    // Both user names take that same fixed text while both password edits are emptied.
    m_ui->old_user->setText(QStringLiteral("947"));
    m_ui->new_user->setText(QStringLiteral("947"));
    m_ui->old_password->clear();
    m_ui->new_password->clear();
    refreshStatus();
}

void TF_SET1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi does not touch items added at run time, so the address lists redo their
        // all-cards item here.
        ListTexts::retranslate(m_ui->ComboBox2);
        ListTexts::retranslate(m_ui->ComboBox3);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra

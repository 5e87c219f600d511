/*
 * Builds the editor's main window and joins its parts around one shared Workspace: the program
 * navigator, layout editor, property window, status panels, and the send and control command
 * objects. The constructor fills the workspace's guards, installs the renderers, builds the window
 * in buildWindow (panels, then navigator, then menus and commands), and then attaches the text and
 * clock editors. The project is loaded on the first non-spontaneous show, not in the constructor.
 * New, open, save and close all pass through askToSaveChanges or the same save path. A language
 * change retranslates the menus and pane titles, then defers a refresh of the titles and status
 * panels.
 */
#include "ui/app/tmainform.h"

#include "ui_tmainform.h"

#include "content/richtextzone.h"
#include "content/zonebitmap.h"
#include "layout/zonerendering.h"
#include "link/portsettings.h"
#include "model/apphome.h"
#include "model/contentfiles.h"
#include "model/error.h"
#include "model/projectfile.h"
#include "ui/app/aboutbox.h"
#include "ui/app/commandtable.h"
#include "ui/app/inputlock.h"
#include "ui/app/savingwindow.h"
#include "ui/app/statuspanels.h"
#include "ui/app/userprompts.h"
#include "ui/app/zonerendering.h"
#include "ui/content/textpanel.h"
#include "ui/content/tform3.h"
#include "ui/layout/clockpanel.h"
#include "ui/layout/zonelayouteditor.h"
#include "ui/layout/zoomview.h"
#include "ui/link/controlcommands.h"
#include "ui/link/sendcommands.h"
#include "ui/link/signpreview.h"
#include "ui/project/programnavigator.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"
#include "ui/project/schedulepanel.h"
#include "ui/project/templatechooser.h"
#include "ui/project/templatepreview.h"
#include "ui/project/zonepropertiespanel.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace lumetra {

namespace {
// The preview panes: grey, with their title near the right edge.
void preparePane(QScrollArea *pane, const QString &title, const QString &titleName)
{
    // The viewport, not the scroll area, paints behind the content, so the grey goes on it; the
    // fill flag makes that role actually paint.
    QWidget *viewport = pane->viewport();
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, QColor(102, 102, 102));
    viewport->setPalette(palette);
    viewport->setBackgroundRole(QPalette::Window);
    viewport->setAutoFillBackground(true);
    // QScrollArea makes its widget fill its own background: give it the pane's colour.
    pane->widget()->setPalette(palette);
    // The title is a direct child of the viewport. TitlePlacer and retranslate find it later as
    // the viewport's direct QLabel child.
    auto *label = new QLabel(title, viewport);
    label->setObjectName(titleName);
    QFont font(QStringLiteral("黑体"));
    font.setPixelSize(32);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->adjustSize();
    // Clicks and context menus pass through the title to the pane beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Keeps a pane's title near its right edge.
class TitlePlacer : public QObject
{
public:
    // Parented to the pane, so it is deleted with the pane. It watches the viewport because that
    // widget resizes with the visible area.
    TitlePlacer(QScrollArea *pane, QLabel *title) : QObject(pane), m_pane(pane), m_title(title)
    {
        pane->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            // Right-aligned with a 16-pixel margin: a viewport 600 wide and a title 200 wide put
            // it at x=384. A viewport narrower than title plus margin clamps it to 0.
            m_title->move(std::max(0, m_pane->viewport()->width() - m_title->width() - 16), 4);
            // The scrolled content is also a child of the viewport; raising keeps the title above
            // it.
            m_title->raise();
        }
        // Returning false lets the viewport still handle its own resize.
        return false;
    }

private:
    QScrollArea *m_pane;
    QLabel *m_title;
};
} // namespace

TMAINForm::TMAINForm(const QString &home, QWidget *parent)
    : QMainWindow(parent), m_home(home), m_rendering(std::make_unique<ZoneRendering>()),
      m_prompts(std::make_unique<UserPrompts>()), m_ui(std::make_unique<Ui::TMAINForm>())
{
    // Creation handler, in its order.
    m_workspace.ReplyAddressSource = ReplyToTargetSelector;
    m_workspace.ReplyCount = 0;
    m_workspace.ReplyCode = 0;
    m_workspace.UiReady = GuardClear;
    m_workspace.ClockLoading = GuardClear;
    m_workspace.LayoutLoading = GuardClear;
    m_workspace.PlayModeLoading = 1;
    m_workspace.FirstShow = true;
    m_workspace.WorkingProgramCount = 0;

    // The renderers are installed before buildWindow because the navigator is handed m_renderers
    // there.
    installZoneRenderers(m_renderers, *m_rendering);
    m_richText = m_rendering->document();
    buildWindow();

    // The zone editors keep the hook's renderers, and with them their glyphs.
    TextPanelParts text;
    // The editors are attached only after buildWindow, because they take m_preview, m_zoomView and
    // m_properties, which it creates.
    text.window = this;
    text.signPane = m_preview;
    text.zoom = m_zoomView;
    text.renderer = m_rendering->textRenderer();
    text.renderZone = [this](int program, int slot) { m_navigator->renderZone(program, slot); };
    text.prompts = [this]() -> UserPrompts & { return *m_prompts; };
    text.statusChanged = [this] { refreshStatus(); };
    m_properties->textPanel()->attach(std::move(text));
    ClockPanelParts clock;
    clock.window = this;
    clock.signPane = m_preview;
    clock.zoom = m_zoomView;
    clock.renderer = m_rendering->clockRenderer();
    clock.prompts = [this]() -> UserPrompts & { return *m_prompts; };
    m_properties->clockPanel()->attach(std::move(clock));

    // Only the path of the default project is set here; fillOnShow loads the project on the first
    // show.
    m_navigator->resetTree();
    setProjectPath(m_workspace, AppHome::defaultProjectPath(home));
    m_workspace.CurrentDisplay = 0;
    setWindowTitle(AppHome::windowTitle(home));
    // Sets the checked language action and the texts built in code, which setupUi does not cover.
    retranslate();
}

TMAINForm::~TMAINForm()
{
    // The panels, dialogs and commands keep references to the workspace, a
    // member that would otherwise go before them: they go first.
    QList<QPointer<QObject>> owned;
    // The children are taken as QPointers first, because deleting one child can delete others with
    // it.
    for (QObject *child : children())
        if (!qobject_cast<QLayout *>(child)) // the window's own layout goes with the window
            owned << child;
    // A pointer whose object already went is null, and deleting null does nothing.
    for (const QPointer<QObject> &child : std::as_const(owned))
        delete child.data();
}

void TMAINForm::setPrompts(std::unique_ptr<UserPrompts> prompts)
{
    // Every callback handed out returns *m_prompts at the moment of use, so each panel and command
    // sees the new object.
    m_prompts = std::move(prompts);
}

void TMAINForm::buildWindow()
{
    // setupUi must run first; everything below reads widgets and actions from m_ui.
    m_ui->setupUi(this);
    // It starts at this size and can grow; the two panes take the room.
    resize(1016, 703);
    setCursor(Qt::PointingHandCursor);
    // Built right after setupUi because the navigator parts and connectCommands take its actions.
    m_commands = std::make_unique<CommandTable>(*m_ui);

    m_tree = m_ui->OBJECT_TREE;
    // The button ids are the zone kinds, so a checked button's id is the kind.
    m_zoneKinds = new QButtonGroup(m_ui->RadioGroup1);
    m_zoneKinds->addButton(m_ui->RadioGroup1_0, TextZone);
    m_zoneKinds->addButton(m_ui->RadioGroup1_1, ClockZone);
    m_zoneKinds->addButton(m_ui->RadioGroup1_2, PictureZone);

    m_preview = m_ui->TemplatePreview;
    m_zoomPane = m_ui->ScrollBox2;
    m_zoomPicture = m_ui->Image1;
    m_zoomView = new ZoomView(m_ui->Image1, m_ui->Image100, this);
    preparePane(m_ui->ScrollBox1, tr("显示屏整体阅览"), QStringLiteral("Label35"));
    preparePane(m_zoomPane, tr("分区放大阅览"), QStringLiteral("Label24"));
    // Installed after preparePane has created each title, which this looks up as the viewport's
    // direct label.
    for (QScrollArea *pane : {m_ui->ScrollBox1, m_ui->ScrollBox2})
        new TitlePlacer(pane, pane->viewport()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
    m_ui->Splitter5->setStyleSheet(QStringLiteral("QSplitter#Splitter5::handle { background: rgb(0, 0, 255); }"));
    // Starts the two halves at 263 and 120; equal stretch factors then share any later growth
    // evenly.
    m_ui->Splitter5->setSizes({263, 120});
    m_ui->Splitter5->setStretchFactor(0, 1);
    m_ui->Splitter5->setStretchFactor(1, 1);

    // Shares m_workspace by reference, like the navigator, layout editor and commands below.
    m_properties = new PropertyWindow(m_workspace, m_ui->PropertyDockContent);
    m_properties->setFixedHeight(236);
    m_ui->PropertyDockLayout->addWidget(m_properties);
    // The bottom dock spans the width under the program dock.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);

    // Built before the navigator and the command objects, which take its port selector; home lets
    // the list include the virtual-sign path.
    m_status = new StatusPanels(statusBar(), m_home);

    // The other windows of start-up, hidden until used.
    m_templateChooser = new TemplateChooser(this);
    // Parented to this window, so showNow centres it over the editor.
    m_savingWindow = new SavingWindow(this);
    m_aboutBox = new AboutBox(this);

    NavigatorParts parts;
    parts.window = this;
    parts.tree = m_tree;
    parts.preview = m_preview;
    parts.properties = m_properties;
    parts.zoneKinds = m_zoneKinds;
    parts.zoomPicture = m_zoomPicture;
    parts.showResult = [this](const QImage &picture) { m_zoomView->showPicture(picture); };
    parts.templateChooser = m_templateChooser;
    parts.deleteActions = {m_commands->menuDeleteProgram, m_commands->toolDelete};
    parts.prompts = [this]() -> UserPrompts & { return *m_prompts; };
    // Every load into the editors ends by applying the display's port.
    parts.statusChanged = [this] { applyPortSettings(); };
    parts.openPictureZone = [this] { Open(); };
    // Needs the property window, preview, chooser and zone-kind buttons, which must all exist by
    // now.
    m_navigator = new ProgramNavigator(m_workspace, m_renderers, parts, this);
    // The layout editor works through the navigator, so it comes after it.
    m_layoutEditor = new ZoneLayoutEditor(m_workspace, m_navigator, m_preview, m_properties, this);

    // Menus and commands are wired only now, since their connections name the navigator, zoom view
    // and status panels.
    buildPopupMenus();
    connectCommands();
    // textActivated fires only on the operator's choice or entry. The setEditText in
    // StatusPanels::refresh runs under a signal blocker and never reaches Combo1Change.
    connect(m_status->portSelector(), &QComboBox::textActivated, this, &TMAINForm::Combo1Change);
    connect(m_properties->richTextButton(), &QPushButton::clicked, this, &TMAINForm::BitBtn1Click);
    // The button and the navigator's request both open the same single rich-text editor.
    connect(m_navigator, &ProgramNavigator::pictureZoneEditRequested, this, &TMAINForm::BitBtn1Click);
}

void TMAINForm::buildPopupMenus()
{
    m_treeMenu = new QMenu(this);
    m_treeMenu->setObjectName(QStringLiteral("PopupMenu2"));
    // The object names let retranslate find these actions again to re-caption them.
    const struct
    {
        const char *name;
        QString caption;
        int kind;
    } kinds[3] = {{"N5", tr("设置文本分区"), TextZone},
                  {"N7", tr("设置成时钟分区"), ClockZone},
                  {"N9", tr("设置成图文分区"), PictureZone}};
    for (const auto &k : kinds) {
        QAction *action = m_treeMenu->addAction(ProgramTree::image(k.kind), k.caption);
        action->setObjectName(QString::fromLatin1(k.name));
        const int kind = k.kind;
        // The kind is copied into the lambda, because k is gone once the loop ends.
        connect(action, &QAction::triggered, this, [this, kind] { m_navigator->setZoneKindFromMenu(kind); });
    }
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The menu appears only over zone nodes; elsewhere the right click does nothing.
        if (ProgramTree::isZoneNode(m_tree->currentItem()))
            m_treeMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });

    m_zoomMenu = new QMenu(this);
    m_zoomMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // Lists the handlers in order of factor, 1 to 5, indexed by k-1 below.
    void (ZoomView::*const zoomHandlers[5])() = {&ZoomView::N11Click, &ZoomView::N12Click, &ZoomView::N13Click,
                                                 &ZoomView::N14Click, &ZoomView::N15Click};
    for (int k = 1; k <= 5; ++k) {
        if (k > 1)
            m_zoomMenu->addSeparator();
        QAction *action = m_zoomMenu->addAction(tr("放大%1倍").arg(k));
        // Factor k gives name N(10+k), so factor 3 is N13; retranslate looks the actions up by
        // these names.
        action->setObjectName(QStringLiteral("N%1").arg(10 + k));
        connect(action, &QAction::triggered, m_zoomView, zoomHandlers[k - 1]);
    }
    // The point comes in the clicked widget's own coordinates, so it is mapped from that widget.
    auto popupZoom = [this](QWidget *source, const QPoint &at) { m_zoomMenu->popup(source->mapToGlobal(at)); };
    connect(m_zoomPane, &QWidget::customContextMenuRequested, this,
            [this, popupZoom](const QPoint &at) { popupZoom(m_zoomPane, at); });
    connect(m_zoomPicture, &QWidget::customContextMenuRequested, this,
            [this, popupZoom](const QPoint &at) { popupZoom(m_zoomPicture, at); });

    // The whole-sign pane zooms the same way and keeps its factor while the window lives.
    m_signZoomMenu = new QMenu(this);
    m_signZoomMenu->setObjectName(QStringLiteral("SignZoomMenu"));
    // The group makes the factors exclusive, so only one is checked; factor 1 is checked at start.
    auto *factors = new QActionGroup(m_signZoomMenu);
    for (int k = 1; k <= 5; ++k) {
        if (k > 1)
            m_signZoomMenu->addSeparator();
        QAction *action = m_signZoomMenu->addAction(tr("放大%1倍").arg(k));
        action->setObjectName(QStringLiteral("SignZoom%1").arg(k));
        action->setCheckable(true);
        action->setChecked(k == 1);
        factors->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] { m_preview->setScale(k); });
    }
    // Without a custom policy, customContextMenuRequested is never emitted.
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_signZoomMenu->popup(m_preview->mapToGlobal(at)); });
}

void TMAINForm::connectCommands()
{
    CommandTable &c = *m_commands;
    for (QAction *a : {c.menuNew, c.toolNew})
        connect(a, &QAction::triggered, this, &TMAINForm::fileNew);
    for (QAction *a : {c.menuOpen, c.toolOpen})
        connect(a, &QAction::triggered, this, &TMAINForm::fileOpen);
    // The menu and toolbar saves differ: the toolbar one also clears ModifiedFlag on success and
    // reselects a zone.
    connect(c.menuSave, &QAction::triggered, this, &TMAINForm::saveFromMenu);
    connect(c.toolSave, &QAction::triggered, this, &TMAINForm::saveFromToolbar);
    for (QAction *a : {c.menuSaveAs, c.toolSaveAs})
        connect(a, &QAction::triggered, this, &TMAINForm::saveAs);
    // Exit only asks the window to close; closeEvent decides.
    for (QAction *a : {c.menuExit, c.toolExit})
        connect(a, &QAction::triggered, this, &QWidget::close);
    for (QAction *a : {c.menuAddProgram, c.toolAdd})
        connect(a, &QAction::triggered, m_navigator, &ProgramNavigator::addProgram);
    for (QAction *a : {c.menuDeleteProgram, c.toolDelete})
        connect(a, &QAction::triggered, m_navigator, &ProgramNavigator::deleteProgram);
    connect(c.menuAbout, &QAction::triggered, this, &TMAINForm::showAbout);
    connect(c.languageChinese, &QAction::triggered, this, [this] { switchLanguage(Language::Chinese); });
    connect(c.languageEnglish, &QAction::triggered, this, [this] { switchLanguage(Language::English); });
    // A new stay time can turn the zone into one continuous line: the text
    // panel renders it as every other text setting does.
    m_properties->zoneProperties()->setTextZoneRerender([this] { m_properties->textPanel()->memo1Change(); });

    SendCommands::Parts send;
    send.window = this;
    send.home = m_home;
    send.workspace = &m_workspace;
    send.navigator = m_navigator;
    send.ports = m_status->portSelector();
    send.controllerActions = c.controllerActions();
    send.prompts = [this]() -> UserPrompts & { return *m_prompts; };
    // Created before SendCommands, which receives it in its parts.
    m_lock = new InputLock(this);
    // Engaging shows the busy note with no time, so it stays. Releasing clears it if it is still
    // the busy note. A different note, a result a dialog wrote over it, is kept for
    // ResultNoteMilliseconds (4000 ms) more.
    m_lock->changed = [this](bool engaged) {
        const QString busy = tr("正在与控制卡通讯，请稍候……");
        if (engaged)
            m_status->showNote(busy);
        else if (m_status->note() == busy)
            m_status->clearNote();
        else if (!m_status->note().isEmpty())
            // What a dialog's command reported stays a few seconds after the dialog.
            m_status->showNote(m_status->note(), StatusPanels::ResultNoteMilliseconds);
    };
    send.lock = m_lock;
    // Built before ControlCommands, which is handed m_send.
    m_send = new SendCommands(send);
    for (QAction *a : {c.menuSend, c.toolSend})
        connect(a, &QAction::triggered, m_send, &SendCommands::TBXItem7Click);
    connect(c.toolUsb, &QAction::triggered, m_send, &SendCommands::TBXItem13Click);

    ControlCommands::Parts control;
    control.window = this;
    control.workspace = &m_workspace;
    control.send = m_send;
    control.ports = m_status->portSelector();
    control.panels = m_status;
    control.defaultProject = AppHome::defaultProjectPath(m_home);
    // Shares the same callback, so a later setPrompts reaches the control commands too.
    control.prompts = send.prompts;
    m_control = new ControlCommands(control);
    for (QAction *a : {c.menuPowerOn, c.toolPowerOn})
        connect(a, &QAction::triggered, m_control, &ControlCommands::powerOn);
    for (QAction *a : {c.menuPowerOff, c.toolPowerOff})
        connect(a, &QAction::triggered, m_control, &ControlCommands::powerOff);
    for (QAction *a : {c.menuPause, c.toolPause})
        connect(a, &QAction::triggered, m_control, &ControlCommands::pauseDisplay);
    for (QAction *a : {c.menuResume, c.toolResume})
        connect(a, &QAction::triggered, m_control, &ControlCommands::resumeDisplay);
    // The timer and clock commands open the same dialog.
    for (QAction *a : {c.menuTimer, c.toolTimer, c.menuClock, c.toolClock})
        connect(a, &QAction::triggered, m_control, &ControlCommands::openTimer);
    for (QAction *a : {c.menuBrightness, c.toolBrightness})
        connect(a, &QAction::triggered, m_control, &ControlCommands::openBrightness);
    connect(c.toolBorder, &QAction::triggered, m_control, &ControlCommands::openBorder);
    connect(c.toolFind, &QAction::triggered, m_control, &ControlCommands::TBXItem17Click);
    // Only the toolbar route also switches to panel 0 afterwards.
    connect(c.menuHardware, &QAction::triggered, this, [this] { openHardware(false); });
    connect(c.toolHardware, &QAction::triggered, this, [this] { openHardware(true); });
    for (QAction *a : {c.menuPreview, c.toolPreview})
        connect(a, &QAction::triggered, m_send, &SendCommands::previewClick);
}

void TMAINForm::openHardware(bool fromToolbar)
{
    auto shape = [this] {
        const DisplayRecord &d = m_workspace.display();
        return std::tuple(d.ScreenWidth, d.ScreenHeight, d.ColorType);
    };
    // A snapshot of the display's width, height and colour type, compared after the hardware
    // dialog. For example, 128×32 becoming 256×32 differs and forces a reload.
    const auto before = shape();
    m_control->TBXItem16Click();
    if (fromToolbar)
        m_navigator->showpanel(0);
    // A new size adapts every zone: the panels would show the old geometry,
    // and an edit in them would write it back.
    if (shape() != before)
        m_navigator->OBJECT_TREEMouseDown(true);
}

void TMAINForm::refreshStatus()
{
    m_status->refresh(m_workspace);
}

void TMAINForm::applyPortSettings()
{
    try {
        // A failure is shown as an error; the status panels are refreshed either way.
        PortSettings::ApplayCom(m_workspace, AppHome::defaultProjectPath(m_home));
    } catch (const Error &error) {
        m_prompts->error(this, error.text());
    }
    refreshStatus();
}

void TMAINForm::Combo1Change(const QString &port)
{
    QStringList ports;
    QComboBox *list = m_status->portSelector();
    // Collects every listed port, so validation can check the chosen one against them.
    for (int i = 0; i < list->count(); ++i)
        ports << list->itemText(i);
    // A typed path absent from the list is added, so it is not refused as unknown.
    if (!port.isEmpty() && !ports.contains(port))
        ports << port; // a typed device path counts as a port
    try {
        PortSettings::Combo1Change(m_workspace, ports, port, AppHome::defaultProjectPath(m_home));
    } catch (const Error &error) {
        m_prompts->error(this, error.text());
    }
    refreshStatus();
}

void TMAINForm::setStartPort(const QString &port)
{
    m_startPort = port;
    // Before the first show it is only stored; fillOnShow selects it after the project has loaded.
    if (port.isEmpty() || m_workspace.FirstShow)
        return;
    m_send->selectPort(port);
    refreshStatus();
}

bool TMAINForm::event(QEvent *event)
{
    // Hints show as tooltips; the status panels and the port list stay.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TMAINForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window is no show of the form.
    if (event->spontaneous())
        return;
    Workspace &ws = m_workspace;
    {
        // The guard lasts only for this block, so selecting the first zone below runs outside it.
        const FlagScope notReady = FlagScope::notReady(ws.UiReady);
        fillOnShow();
    }
    // With at least one program, the tree selection and editors are loaded after the fill.
    if (ws.display().ProgramCount > 0) {
        m_navigator->find_fenqu(1);
        m_navigator->OBJECT_TREEMouseDown(false);
    }
}

void TMAINForm::fillOnShow()
{
    Workspace &ws = m_workspace;
    if (ws.FirstShow) {
        m_preview->showOnly(0);
        ws.PlayModeLoading = 0;
        m_preview->moveAll(m_navigator->TemplateLeft, m_navigator->TemplateTop);
        // Cleared before loading, so the load is attempted once, even if it throws.
        ws.FirstShow = false;
        try {
            showLoadWarnings(LoadProject(ws, ws.ProjectPath));
        } catch (const Error &error) {
            // The editor still starts, on an empty display of the file's default size.
            ws.WorkingSettings.ScreenWidth = 128;
            ws.WorkingSettings.ScreenHeight = 32;
            InitLedDispJiemu(ws);
            m_prompts->error(this, error.text());
        }
        // A start port from outside is applied after the load, so it comes after the project's own
        // settings.
        if (!m_startPort.isEmpty())
            m_send->selectPort(m_startPort);
        // The tree is rebuilt from its root for the loaded project.
        m_tree->setCurrentItem(m_tree->root());
        m_navigator->buildTree();
        refreshStatus();
    }
    if (ws.display().ProgramCount > 0) {
        // Sizes the template panel for the program count and shows the current template.
        m_navigator->sizeTemplatePanel(ws.display().ProgramCount);
        m_preview->showOnly(ws.CurrentTemplate);
    }
    // The window is placed at the screen's top-left and the first display loaded.
    move(0, 0);
    m_navigator->Loadtoscreen(1);
}

void TMAINForm::closeEvent(QCloseEvent *event)
{
    // Not while the card is being talked to: the command ends first.
    if (m_lock->engaged()) {
        event->ignore();
        return;
    }
    if (!m_prompts->question(this, tr("请确定是否退出该系统?\r\n退出按'Yes',不退出按'NO'."))) {
        event->ignore();
        return;
    }
    Workspace &ws = m_workspace;
    // A positive ModifiedFlag means unsaved changes. Answering no discards them and closes.
    if (ws.ModifiedFlag > 0 && m_prompts->question(this, tr("请确定是否保存信息?\r\n保存按'Yes',不保存按'NO'."))) {
        bool saved = false;
        {
            // These are the same guards the toolbar save takes while it saves.
            const auto notReady = FlagScope::notReady(ws.UiReady);
            const auto loading = FlagScope::loading(ws.ClockLoading);
            saved = saveFromMenu();
        }
        // A failed save keeps the window, and the work in it, open.
        if (!saved) {
            event->ignore();
            return;
        }
    }
    // The preview's sign goes with the editor.
    if (SignPreview *preview = m_send->preview())
        preview->stop();
    event->accept();
}

bool TMAINForm::askToSaveChanges()
{
    // Leaving a changed project for another is a question, as leaving the editor is.
    if (m_workspace.ModifiedFlag <= 0)
        return true;
    if (!m_prompts->question(this, tr("请确定是否保存信息?\r\n保存按'Yes',不保存按'NO'.")))
        return true;
    return saveFromMenu();
}

void TMAINForm::fileNew()
{
    if (!askToSaveChanges())
        return;
    Workspace &ws = m_workspace;
    m_navigator->resetTree();
    newProject(ws);
    // The fresh project counts as unchanged until something is typed.
    ws.ModifiedFlag = NothingTyped;
    m_navigator->showpanel(0);
    m_properties->schedule()->setScheduleVisible(false);
    m_navigator->Loadtoscreen(0);
    // With this set, the next plain save goes through saveAs for a file name.
    m_unsavedNewProject = true;
}

void TMAINForm::fileOpen()
{
    const QString path = m_prompts->openProjectFile(this, m_workspace.ProjectFolder);
    // A cancelled dialog still re-selects the first program and marks the interface ready.
    if (path.isEmpty()) {
        showFirstProgramAfterOpen();
        return;
    }
    if (askToSaveChanges())
        openFile(path);
}

void TMAINForm::openFile(QString path)
{
    Workspace &ws = m_workspace;
    // With no extension, ".Zvp" is added: "show" becomes "show.Zvp", while "show.txt" stays as it
    // is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".Zvp");
    // Held for the whole method, including showFirstProgramAfterOpen.
    const FlagScope notReady = FlagScope::notReady(ws.UiReady);
    try {
        // A missing file would load as an empty project under its name; the
        // failed open gives the reason.
        QFile file(path);
        if (!file.exists() && !file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, file.errorString()), path);
        // May throw; the tree is reset only after it returns, so a failed open leaves the old tree
        // in place.
        const QStringList warnings = openProjectFile(ws, path);
        m_navigator->resetTree();
        m_tree->setCurrentItem(m_tree->root());
        m_navigator->buildTree();
        ws.ModifiedFlag = NothingTyped;
        m_unsavedNewProject = false;
        showLoadWarnings(warnings);
    } catch (const Error &error) {
        // The project open before stays open, unchanged.
        m_prompts->error(this, error.text());
    }
    // Runs after both success and failure.
    showFirstProgramAfterOpen();
}

void TMAINForm::showLoadWarnings(const QStringList &warnings)
{
    if (!warnings.isEmpty())
        m_prompts->information(this, warnings.join(QLatin1Char('\n')));
}

void TMAINForm::showFirstProgramAfterOpen()
{
    Workspace &ws = m_workspace;
    // Sizes the template panel from the program selected before it is reset to 1 below.
    if (ws.display().ProgramCount > 0 && ws.CurrentProgram >= 1)
        m_navigator->sizeTemplatePanel(ws.CurrentProgram);
    m_preview->showOnly(0);
    if (ws.display().ProgramCount > 0) {
        // Every open starts on program 1.
        ws.CurrentProgram = 1;
        m_navigator->find_jiemu();
        m_navigator->OBJECT_TREEMouseDown(false);
    }
    // The interface is marked ready only once the selection is loaded.
    ws.UiReady = GuardSet;
}

bool TMAINForm::runSave(const QString &path, bool asNewPath)
{
    // The window is painted before the save blocks the event loop.
    m_savingWindow->showNow();
    try {
        if (asNewPath)
            saveProjectAs(m_workspace, path);
        else
            saveOpenProject(m_workspace);
        // Zone bitmaps are written into ExtFile/ beside the project.
        ensureExtFileFolder(m_workspace);
    } catch (const Error &error) {
        // The window is hidden before the error dialog, so it does not stay over it.
        m_savingWindow->hide();
        m_prompts->error(this, error.text());
        return false;
    }
    m_savingWindow->hide();
    m_prompts->confirmation(this, tr("保存成功!"));
    return true;
}

bool TMAINForm::saveFromMenu()
{
    // A project never saved has no file, so it goes through saveAs. A cancel there returns false,
    // and closeEvent then keeps the window open.
    if (m_unsavedNewProject)
        return saveAs();
    return runSave(m_workspace.ProjectPath, false);
}

bool TMAINForm::saveFromToolbar()
{
    Workspace &ws = m_workspace;
    bool saved = false;
    {
        const auto notReady = FlagScope::notReady(ws.UiReady);
        const auto loading = FlagScope::loading(ws.ClockLoading);
        saved = saveFromMenu();
        // Only this route clears the changed flag here; the menu route leaves it.
        if (saved)
            ws.ModifiedFlag = NothingTyped;
    }
    if (ws.display().ProgramCount > 0 && ws.CurrentProgram >= 1) {
        m_navigator->find_fenqu(1);
        m_navigator->OBJECT_TREEMouseDown(false);
    }
    return saved;
}

bool TMAINForm::saveAs()
{
    Workspace &ws = m_workspace;
    QString path = m_prompts->saveProjectFile(this, ws.ProjectFolder, ws.ProjectFileName);
    // A cancelled dialog counts as an unsaved result.
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".Zvp");
    // A failed save keeps m_unsavedNewProject, so the next save asks for a path again.
    if (!runSave(path, true))
        return false;
    m_unsavedNewProject = false;
    return true;
}

void TMAINForm::showAbout()
{
    m_prompts->runModal(*m_aboutBox);
}

TForm3 *TMAINForm::richTextEditor() const
{
    return m_editorWindow;
}

void TMAINForm::BitBtn1Click()
{
    Workspace &ws = m_workspace;
    // One editor at a time: reloading the zone while it is open never opens another.
    if (m_editorWindow || ws.CurrentProgram < 1)
        return;
    const ZoneRecord &zone = ws.currentZone();
    RichTextEditorParts parts;
    parts.workspace = &ws;
    parts.prompts = [this]() -> UserPrompts & { return *m_prompts; };
    parts.tableSize = &m_tableSize;
    // Closing the editor reopens the zone, so its edits show in the panes.
    parts.closing = [this] { Open(); };
    auto *editor = new TForm3(std::move(parts), this);
    // Deleted when closed; the editor is not kept between openings.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setZoneWidth(zone.Width);
    editor->statusPanel(0)->setText(tr("分区大小:%1*%2").arg(zone.Width).arg(zone.Height));
    m_editorWindow = editor;
    m_prompts->runModal(*editor);
}

void TMAINForm::Open()
{
    Workspace &ws = m_workspace;
    // Only a program index from 1 to ProgramCount has zones to show.
    if (ws.CurrentProgram < 1 || ws.CurrentProgram > ws.display().ProgramCount)
        return;
    const int program = ws.CurrentProgram;
    const int slot = ws.CurrentZone;
    const ZoneRecord &zone = ws.currentZone();
    if (zone.ZoneType != PictureZone) {
        // The other kinds show themselves as the tree shows them.
        if (zone.ZoneType == TextZone)
            m_properties->textPanel()->Open();
        else
            m_navigator->renderZone(program, slot);
        return;
    }
    // Cleared first, so a failed load leaves no earlier document path in the panel.
    ws.StatusPanels[PanelFile].clear();
    try {
        if (zone.ContentFile.isEmpty()) {
            {
                const QSignalBlocker block(m_properties->memo());
                m_properties->memo()->clear();
            }
            // Expanded to at least 1×1, so a zoom picture of size 0×0 still yields a writable
            // black bitmap.
            QImage black(m_zoomPicture->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            black.fill(Qt::black);
            ZoneBitmap::writeForZone(ws, program, slot, black);
        } else {
            const ZoneView view = m_rendering->show(ws, program, slot);
            // The limit, when given, is added on its own line under the import failure text.
            if (view.importFailed)
                m_prompts->notice(this, RichTextZone::importFailedTitle(),
                                  view.importLimit.isEmpty()
                                      ? RichTextZone::importFailedText()
                                      : RichTextZone::importFailedText() + QLatin1Char('\n') + view.importLimit);
            if (view.documentLoaded)
                ws.StatusPanels[PanelFile] = view.documentPath;
            // Refreshed before opening the editor, so the panels are current while it runs
            // modally.
            refreshStatus();
            if (view.documentMissing)
                BitBtn1Click();
        }
    } catch (const Error &error) {
        m_prompts->error(this, error.text());
    }
    // Refreshed again, so the panels also show the state after an error.
    refreshStatus();
    m_navigator->showZonePicture(program, slot);
}

void TMAINForm::switchLanguage(Language language)
{
    UiLanguage::apply(language);
    UiLanguage::remember(language);
}

void TMAINForm::retranslate()
{
    CommandTable &c = *m_commands;
    (UiLanguage::current() == Language::English ? c.languageEnglish : c.languageChinese)->setChecked(true);
    const std::pair<QScrollArea *, QString> panes[] = {{m_ui->ScrollBox1, tr("显示屏整体阅览")},
                                                       {m_zoomPane, tr("分区放大阅览")}};
    for (const auto &[pane, title] : panes) {
        auto *label = pane->viewport()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        label->setText(title);
        label->adjustSize();
        // Uses the same placement as TitlePlacer, because the new text changes the width without
        // any resize event.
        label->move(std::max(0, pane->viewport()->width() - label->width() - 16), 4);
    }
    const std::pair<const char *, QString> treeItems[] = {
        {"N5", tr("设置文本分区")}, {"N7", tr("设置成时钟分区")}, {"N9", tr("设置成图文分区")}};
    for (const auto &[name, caption] : treeItems)
        m_treeMenu->findChild<QAction *>(QLatin1String(name))->setText(caption);
    for (int k = 1; k <= 5; ++k) {
        // Both zoom menus carry the same captions for factors 1 to 5.
        m_zoomMenu->findChild<QAction *>(QStringLiteral("N%1").arg(10 + k))->setText(tr("放大%1倍").arg(k));
        m_signZoomMenu->findChild<QAction *>(QStringLiteral("SignZoom%1").arg(k))->setText(tr("放大%1倍").arg(k));
    }
}

void TMAINForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_ui) {
        m_ui->retranslateUi(this);
        setWindowTitle(AppHome::windowTitle(m_home));
        retranslate();
        // Date pickers and the like take the language's locale; the
        // calendars drop down as windows of their own and take it apart.
        setLocale(QLocale());
        for (QCalendarWidget *calendar : findChildren<QCalendarWidget *>())
            calendar->setLocale(QLocale());
        // After the panels below have retranslated themselves: the titles
        // that name the selection and the status panels.
        QTimer::singleShot(0, this, [this] {
            m_navigator->showTitles();
            refreshStatus();
            m_status->retranslate();
            // The lock's handler compares the note with the busy text in the current language.
            // Re-showing the note in the new language keeps that comparison working, so the note
            // is cleared when the lock is released.
            if (m_lock->engaged())
                m_status->showNote(tr("正在与控制卡通讯，请稍候……"));
        });
    }
    QMainWindow::changeEvent(event);
}

} // namespace lumetra

/*
 * Keeps the program tree, the workspace's current display, program and zone, and the property and
 * preview panels in step. A left or right click or key release in the tree, and each add, delete,
 * layout edit or kind change, ends in OBJECT_TREEMouseDown. It reads the current node and
 * dispatches to Loadtoscreen for the root, showProgramNode for a program or showZoneNode for a
 * zone. Those set CurrentProgram and CurrentZone from node captions, fill the panels from the
 * model, and render or show zone bitmaps through ZoneRenderers. showLatestPicture and
 * layoutChanged report render errors through the prompts; renderZone and showProgramNode let them
 * propagate.
 */
#include "ui/project/programnavigator.h"

#include "content/textfaces.h"
#include "model/contentfiles.h"
#include "model/error.h"
#include "model/gbk.h"
#include "project/programcommands.h"
#include "project/templaterules.h"
#include "project/treecaptions.h"
#include "project/zonepicture.h"
#include "project/zonepropertyrules.h"
#include "ui/app/userprompts.h"
#include "ui/content/textpanel.h"
#include "ui/layout/clockpanel.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"
#include "ui/project/schedulepanel.h"
#include "ui/project/templatechooser.h"
#include "ui/project/templatepreview.h"
#include "ui/project/zonepropertiespanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace lumetra {

ProgramNavigator::ProgramNavigator(Workspace &workspace, ZoneRenderers &renderers, NavigatorParts parts,
                                   QObject *parent)
    : QObject(parent), m_workspace(workspace), m_renderers(renderers), m_parts(std::move(parts))
{
    // The handling runs as started from the tree, so a program node also brings up its schedule
    // panel.
    connect(m_parts.tree, &ProgramTree::selectionHandlingRequested, this, [this] { OBJECT_TREEMouseDown(true); });
    connect(m_parts.tree, &ProgramTree::pictureZoneEditRequested, this, [this] {
        // Every double click in the tree reaches this; it is passed on only when a program is
        // current and its current zone is a picture zone.
        if (m_workspace.CurrentProgram >= 1 && m_workspace.currentZone().ZoneType == PictureZone)
            emit pictureZoneEditRequested();
    });
    // RadioGroup1Click drops these clicks while UiReady is not positive, no program is current or
    // no zone node is selected.
    connect(m_parts.zoneKinds, &QButtonGroup::idClicked, this, &ProgramNavigator::RadioGroup1Click);
}

// Nodes are found by the caption rule rather than by ProgramName: a project
// written elsewhere may carry other names, and the captions always follow the
// program numbers.
static void setMemoText(QPlainTextEdit *memo, const QByteArray &text)
{
    // Blocking the memo's signals keeps text set from the model from being handled as an edit;
    // CRLF line ends become LF.
    const QSignalBlocker block(memo);
    memo->setPlainText(fromGbk(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ProgramNavigator::resetTree()
{
    m_parts.tree->resetToRoot();
}

void ProgramNavigator::buildTree()
{
    ProgramTree *tree = m_parts.tree;
    const DisplayRecord &display = m_workspace.display();
    QTreeWidgetItem *last = nullptr;
    for (int n = 1; n <= display.ProgramCount; ++n) {
        const ProgramRecord &program = display.Programs[n];
        QTreeWidgetItem *node = tree->addProgramNode(n);
        // The loop also moves the workspace's current program, template and zone, so afterwards
        // the last program's last zone is current, matching the node selected below.
        m_workspace.CurrentProgram = n;
        m_workspace.CurrentTemplate = program.Template;
        // Zone nodes follow the template's zone count, not the record's ZoneCount.
        for (int z = 1; z <= templateZoneCount(program.Template); ++z) {
            last = tree->addZoneNode(node, program.Template, z, program.Zones[z].ZoneType);
            m_workspace.CurrentZone = z;
        }
    }
    // With no programs, or none with zones, the selection stays where resetTree left it.
    if (last)
        tree->setCurrentItem(last);
}

bool ProgramNavigator::find_jiemu()
{
    // Without a current program there is no caption to look for, and the tree selection is left as
    // it is.
    if (m_workspace.CurrentProgram < 1)
        return false;
    return m_parts.tree->find_jiemu(programCaption(m_workspace.CurrentProgram));
}

bool ProgramNavigator::find_fenqu(int zone)
{
    // A zone outside 1..ZoneSlots would index past the zone records, so it is refused before the
    // lookup; the zone's type goes along so the found node's icon matches the model.
    if (m_workspace.CurrentProgram < 1 || zone < 1 || zone > ZoneSlots)
        return false;
    const ProgramRecord &program = m_workspace.currentProgram();
    return m_parts.tree->find_fenqu(programCaption(m_workspace.CurrentProgram), zone, program.Zones[zone].ZoneType);
}

void ProgramNavigator::setDeleteEnabled(bool enabled)
{
    for (QAction *action : m_parts.deleteActions)
        action->setEnabled(enabled);
}

void ProgramNavigator::sizeTemplatePanel(int programNumber)
{
    const DisplayRecord &display = m_workspace.display();
    const ProgramRecord &program = display.Programs[programNumber];
    // Each part of the split is clamped into 0..screen size, with std::max(0, ...) keeping the
    // bound valid for std::clamp even if a screen size is negative; e.g. h1 = 500 on a 32-row sign
    // becomes 32, and -5 becomes 0.
    TemplateSplit split = splitFromProgram(program);
    // A zone record larger than the sign must not turn a panel inside out.
    split.h1 = std::clamp(split.h1, 0, std::max(0, display.ScreenHeight));
    split.w1 = std::clamp(split.w1, 0, std::max(0, display.ScreenWidth));
    split.w2 = std::clamp(split.w2, 0, std::max(0, display.ScreenWidth));
    m_parts.preview->sizePanel(program.Template, display.ScreenWidth, display.ScreenHeight, split);
}

void ProgramNavigator::showpanel(int templateId)
{
    // showOnly runs for every id, so 0 hides the panels; only a template 1..4 with a current
    // program has its panel sizes written back into that program's zones.
    m_parts.preview->showOnly(templateId);
    if (templateId < 1 || templateId > 4 || m_workspace.CurrentProgram < 1)
        return;
    const DisplayRecord &display = m_workspace.display();
    showpanelGeometry(m_workspace.currentProgram(), templateId, display.ScreenWidth, display.ScreenHeight,
                      m_parts.preview->zonePanelSizes(templateId));
}

void ProgramNavigator::showZonePicture(int program, int slot)
{
    const QImage picture = zonePicture(m_workspace, program, slot);
    m_parts.preview->setZonePicture(m_workspace.program(program).Template, slot, picture);
    // The result view follows only the zone that is current; other zones update just their
    // template panel.
    if (program == m_workspace.CurrentProgram && slot == m_workspace.CurrentZone)
        showResult(picture);
}

bool ProgramNavigator::hasPicture(const ZoneRecord &zone) const
{
    // A clock draws itself, a text zone its text (saved or not); rich text
    // needs its document.
    if (zone.ContentFile.isEmpty())
        return false;
    // Example: a picture zone naming a document no longer on disk returns false and is left
    // undrawn.
    return zone.ZoneType != PictureZone || QFileInfo::exists(contentFilePath(m_workspace, zone.ContentFile));
}

void ProgramNavigator::showLatestPicture(int program, int slot)
{
    // A zone not drawn since the project was opened has no bitmap yet: draw
    // it, rather than show black where the sign will show content.
    const ZoneRecord &zone = m_workspace.program(program).Zones[slot];
    // Only a missing bitmap triggers drawing; an existing one is shown as saved. A render Error is
    // reported and the picture shown anyway.
    if (!QFileInfo::exists(zoneBitmapPath(m_workspace, program, slot)) && hasPicture(zone)) {
        try {
            m_renderers.render(m_workspace, program, slot);
        } catch (const Error &error) {
            m_parts.prompts().error(m_parts.window, error.text());
        }
    }
    showZonePicture(program, slot);
}

void ProgramNavigator::layoutChanged()
{
    Workspace &ws = m_workspace;
    // The current program must exist in the display; otherwise nothing is redrawn.
    if (ws.CurrentProgram < 1 || ws.CurrentProgram > ws.display().ProgramCount)
        return;
    QTreeWidgetItem *node = m_parts.tree->currentItem();
    // 0 when the root or a program is selected, so every zone with content is redrawn below.
    const int selectedZone = ProgramTree::isZoneNode(node) ? zoneNumberFromCaption(ProgramTree::caption(node)) : 0;
    const int n = ws.CurrentProgram;
    const ProgramRecord &program = ws.currentProgram();
    for (int z = 1; z <= program.ZoneCount; ++z) {
        // The selected zone is skipped here; the reselection below goes through showZoneNode,
        // which loads it into its editor.
        if (z == selectedZone || !hasPicture(program.Zones[z]))
            continue;
        try {
            m_renderers.render(ws, n, z);
        } catch (const Error &error) {
            m_parts.prompts().error(m_parts.window, error.text());
        }
    }
    // Reselecting by caption and rerunning the selection handling restores the panels for the same
    // node.
    if (selectedZone > 0)
        find_fenqu(selectedZone);
    else
        find_jiemu();
    OBJECT_TREEMouseDown(false);
}

void ProgramNavigator::showResult(const QImage &picture)
{
    // The callback, when set, takes precedence; the zoom label is used only without it, and with
    // neither the picture is not shown.
    if (m_parts.showResult)
        m_parts.showResult(picture);
    else if (m_parts.zoomPicture)
        m_parts.zoomPicture->setPixmap(QPixmap::fromImage(picture));
}

void ProgramNavigator::renderZone(int program, int slot)
{
    // Unlike showLatestPicture, a render Error is not caught here and reaches the caller before
    // anything is shown.
    m_renderers.render(m_workspace, program, slot);
    showZonePicture(program, slot);
}

void ProgramNavigator::Loadtoscreen(int mode)
{
    Workspace &ws = m_workspace;
    {
        // Both loading scopes end with this inner block, before statusChanged is called.
        const auto clock = FlagScope::loading(ws.ClockLoading);
        const auto layout = FlagScope::loading(ws.LayoutLoading);
        fillFromModel(mode);
    }
    if (m_parts.statusChanged)
        m_parts.statusChanged();
}

void ProgramNavigator::fillFromModel(int mode)
{
    Workspace &ws = m_workspace;
    const DisplayRecord &d = ws.display();
    // Status panels are refreshed from the display record in every mode, the root included.
    refreshWorkingSettings(ws);

    ws.StatusPanels[PanelColour] = colorTypeName(d.ColorType);
    ws.ComPort.PortName = d.SerialPort;
    ws.StatusPanels[PanelPort] = fromGbk(d.SerialPort);
    ws.StatusPanels[PanelRate] = QString::number(d.BaudRate);
    ws.StatusPanels[PanelUser] = registeredUserText(d.UserName);
    ws.StatusPanels[PanelLink] = linkTypeName(d.LinkType);
    ws.StatusPanels[PanelBoard] = unitBoardTypeName(d.UnitBoardType);

    // Program and zone fields are filled only for modes 1 and 2 with CurrentProgram in
    // 1..ProgramCount; mode 0 refreshes the status and hides the schedule.
    const bool program = mode > 0 && ws.CurrentProgram >= 1 && ws.CurrentProgram <= d.ProgramCount;
    if (program) {
        ProgramRecord &p = ws.currentProgram();
        ws.CurrentTemplate = p.Template;
        // A program shows one of its own zones, not a slot left over from another.
        ws.CurrentZone = std::clamp(ws.CurrentZone, 1, p.ZoneCount);
        // Read after the clamp: e.g. a CurrentZone of 4 left by a four-zone program is 2 here in a
        // two-zone program.
        const ZoneRecord &zone = ws.currentZone();
        sizeTemplatePanel(ws.CurrentProgram);
        if (QAbstractButton *button = m_parts.zoneKinds->button(zone.ZoneType)) {
            // The group's signals are blocked while the kind is checked from the model, so it is
            // not handled as the operator's choice.
            const QSignalBlocker block(m_parts.zoneKinds);
            button->setChecked(true);
        }
        if (zone.ZoneType == TextZone)
            m_parts.properties->textPanel()->setSwitches(zone);
        m_parts.properties->fillGeometry(zone);
        m_parts.properties->zoneProperties()->fill(zone);
        m_parts.properties->schedule()->fill(p);
        if (m_parts.zoomPicture) {
            // The zoom label takes ContentHeight when positive, else Height, and is never smaller
            // than 1 by 1 pixel.
            const int height = zone.ContentHeight > 0 ? zone.ContentHeight : zone.Height;
            m_parts.zoomPicture->setFixedSize(std::max(1, zone.Width), std::max(1, height));
        }
    }
    m_parts.properties->schedule()->setScheduleVisible(mode > 0);
}

void ProgramNavigator::showProgramNode(QTreeWidgetItem *node, bool fromTree)
{
    Workspace &ws = m_workspace;
    if (fromTree)
        m_parts.properties->showSchedulePanel();
    showTitles();
    // The display index comes from the parent's caption and is held at 0 or above.
    ws.CurrentDisplay = std::max(0, displayIndexFromCaption(ProgramTree::caption(node->parent())));
    const int n = programNumberFromCaption(ProgramTree::caption(node));
    // A number outside 1..ProgramCount leaves CurrentProgram and the panels' model data unchanged.
    if (n < 1 || n > ws.display().ProgramCount)
        return;
    ws.CurrentProgram = n;
    Loadtoscreen(1);

    const ProgramRecord &program = ws.currentProgram();
    // Each zone in turn becomes CurrentZone, so the last zone stays current afterwards; with
    // several text zones the last one's memo text remains.
    for (int z = 1; z <= program.ZoneCount; ++z) {
        ws.CurrentZone = z;
        const ZoneRecord &zone = program.Zones[z];
        if (zone.ZoneType == TextZone && !zone.ContentFile.isEmpty()) {
            const QFileInfo file(contentFilePath(ws, zone.ContentFile));
            // The memo gets the zone's Text only for an existing .txt file, compared
            // case-insensitively; otherwise it is emptied.
            const bool text = file.exists() && file.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
            setMemoText(m_parts.properties->memo(), text ? zone.Text : QByteArray());
        }
        if (hasPicture(zone))
            m_renderers.render(ws, n, z);
        showZonePicture(n, z);
    }
    // Delete is enabled only here; OBJECT_TREEMouseDown disabled it before dispatching, so it
    // stays off for the root and zones.
    setDeleteEnabled(true);
    m_parts.properties->schedule()->setScheduleVisible(true);
    showpanel(program.Template);
}

void ProgramNavigator::showZoneNode(QTreeWidgetItem *node)
{
    Workspace &ws = m_workspace;
    PropertyWindow *properties = m_parts.properties;
    properties->showPropertyPanels();
    properties->schedule()->setScheduleVisible(true);
    QTreeWidgetItem *programNode = node->parent();
    showTitles();
    // The node is a zone node, so its parent is a program node; the display index is read only
    // when that has a parent.
    if (programNode->parent())
        ws.CurrentDisplay = std::max(0, displayIndexFromCaption(ProgramTree::caption(programNode->parent())));
    const int n = programNumberFromCaption(ProgramTree::caption(programNode));
    const int z = zoneNumberFromCaption(ProgramTree::caption(node));
    // Programs outside 1..ProgramCount or zones beyond MaxZonesUsed are refused before the
    // workspace is changed.
    if (n < 1 || n > ws.display().ProgramCount || z < 1 || z > MaxZonesUsed)
        return;
    ws.CurrentProgram = n;
    ws.CurrentZone = z;
    const ProgramRecord &program = ws.currentProgram();
    ws.CurrentTemplate = program.Template;
    ProgramTree::setImage(node, program.Zones[z].ZoneType);

    Loadtoscreen(2);
    showpanel(program.Template);

    const ZoneRecord &zone = ws.currentZone();
    switch (zone.ZoneType) {
    case ClockZone:
        properties->showEditor(PropertyWindow::ClockEditor);
        break;
    case PictureZone:
        properties->showEditor(PropertyWindow::RichTextLauncher);
        break;
    default:
        properties->showEditor(PropertyWindow::TextEditor);
        break;
    }
    m_parts.preview->colourZonePanels();

    {
        // Geometry boxes are filled under the layout-loading scope, which ends with this block
        // before any picture is drawn.
        const auto loading = FlagScope::loading(ws.LayoutLoading);
        properties->fillGeometry(zone);
    }

    // The zone's content into its editor, then its picture.
    for (int slot = 1; slot <= program.ZoneCount; ++slot)
        if (slot != z)
            showLatestPicture(n, slot);
    // The selected zone is opened by kind: text through the text panel, a picture zone through the
    // main window when that callback exists; a clock, or a picture zone without the callback, is
    // rendered directly.
    if (zone.ZoneType == TextZone)
        properties->textPanel()->Open();
    else if (zone.ZoneType == PictureZone && m_parts.openPictureZone)
        m_parts.openPictureZone();
    else {
        // A clock has no content file; the panel would name the last zone's.
        ws.StatusPanels[PanelFile].clear();
        if (m_parts.statusChanged)
            m_parts.statusChanged();
        renderZone(n, z);
    }
}

void ProgramNavigator::OBJECT_TREEMouseDown(bool fromTree)
{
    Workspace &ws = m_workspace;
    ProgramTree *tree = m_parts.tree;
    // ClockLoading is set first and cleared only for nodes with a parent, so after the root or an
    // empty tree it stays set.
    ws.ClockLoading = GuardSet;
    // Ready again however the selection ends (the clock guard stays set on the root).
    const FlagScope notReady = FlagScope::notReady(ws.UiReady);
    m_parts.preview->moveAll(TemplateLeft, TemplateTop);
    // Delete starts disabled on every selection; only showProgramNode enables it again.
    setDeleteEnabled(false);
    if (tree->topLevelItemCount() == 0)
        return;

    QTreeWidgetItem *node = tree->currentItem();
    // With no current item the root is selected, so an unselected tree is handled as a click on
    // the display.
    if (!node) {
        node = tree->root();
        tree->setCurrentItem(node);
    }
    if (ProgramTree::isRoot(node))
        Loadtoscreen(0);
    else if (ProgramTree::isProgramNode(node))
        showProgramNode(node, fromTree);
    else
        showZoneNode(node);
    // The preview highlights a zone only for a zone node, 0 clearing it; the kind buttons are
    // enabled only then too, so they cannot change a zone while a program or the root is shown.
    m_parts.preview->setSelectedZone(ProgramTree::isZoneNode(node) ? ws.CurrentZone : 0);
    for (QAbstractButton *kind : m_parts.zoneKinds->buttons())
        kind->setEnabled(ProgramTree::isZoneNode(node));

    if (node->parent()) {
        tree->setFocus();
        // Checked after the dispatch, so it is the zone just selected that must be a clock for
        // szcl to run.
        if (ws.CurrentProgram >= 1 && ws.currentZone().ZoneType == ClockZone)
            m_parts.properties->clockPanel()->szcl();
        ws.ClockLoading = GuardClear;
    }
}

void ProgramNavigator::addProgram()
{
    Workspace &ws = m_workspace;
    // With UiReady cleared, RadioGroup1Click ignores kind clicks while the chooser and the new
    // nodes are set up.
    ws.UiReady = GuardClear;
    if (m_parts.zoomPicture) {
        // The result view is blanked to black at least 1 by 1 pixel while the program is added.
        QImage black(m_parts.zoomPicture->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        black.fill(Qt::black);
        showResult(black);
    }
    // When nothing is added, zone 1 stays current, so the closing find_fenqu selects zone 1 of the
    // current program.
    ws.CurrentZone = 1;
    if (programLimitReached(ws)) {
        m_parts.prompts().information(m_parts.window, programLimitMessage(ws));
    } else if (m_parts.prompts().runModal(*m_parts.templateChooser) == QDialog::Accepted) {
        const int templateId = m_parts.templateChooser->markedTemplate();
        lumetra::addProgram(ws, templateId);
        ProgramTree *tree = m_parts.tree;
        tree->setCurrentItem(tree->root());
        sizeTemplatePanel(ws.CurrentProgram);
        m_parts.preview->showOnly(templateId);
        QTreeWidgetItem *node = tree->addProgramNode(ws.CurrentProgram);
        QTreeWidgetItem *last = nullptr;
        // Every new zone node starts with the text kind's icon, for ZoneCount zones, and the last
        // one is selected.
        for (int z = 1; z <= ws.currentProgram().ZoneCount; ++z)
            last = tree->addZoneNode(node, templateId, z, TextZone);
        tree->setCurrentItem(last);
        Loadtoscreen(2);
    }
    // Whether added, refused or cancelled, the same close follows: readiness cleared, the zone
    // reselected and the selection handling rerun.
    ws.UiReady = GuardClear;
    m_parts.tree->setFocus();
    find_fenqu(ws.CurrentZone);
    OBJECT_TREEMouseDown(false);
}

void ProgramNavigator::showTitles()
{
    const QTreeWidgetItem *node = m_parts.tree->currentItem();
    // Only program and zone nodes set a title; on the root both titles stay as they were.
    if (ProgramTree::isProgramNode(node))
        m_parts.properties->schedule()->setScheduleTitle(tr("%1属性信息").arg(node->text(0)));
    else if (ProgramTree::isZoneNode(node))
        m_parts.properties->zoneProperties()->setTitle(
            tr("%1%2", "program and zone caption").arg(node->parent()->text(0), node->text(0)));
}

void ProgramNavigator::deleteProgram()
{
    Workspace &ws = m_workspace;
    ProgramTree *tree = m_parts.tree;
    QTreeWidgetItem *node = tree->currentItem();
    // Only a program node can be deleted; any other selection returns without asking.
    if (!ProgramTree::isProgramNode(node))
        return;
    if (!m_parts.prompts().question(m_parts.window,
                                    tr("请确定是否删除%1?\r\n删除则按'Yes',不则按'NO'.").arg(node->text(0))))
        return;
    const int n = programNumberFromCaption(ProgramTree::caption(node));
    // 0 hides every template panel and, being outside 1..4, writes nothing back into the program
    // about to be removed.
    showpanel(0);
    // Deleting the item also removes its zone nodes from the tree before the model drops the
    // program.
    delete node;
    lumetra::deleteProgram(ws, n);
    // Later programs move down one number in their captions: deleting program 2 of 4 renames 3 to
    // 2 and 4 to 3.
    for (QTreeWidgetItem *item : tree->nodes()) {
        if (!ProgramTree::isProgramNode(item))
            continue;
        const int m = programNumberFromCaption(ProgramTree::caption(item));
        if (m > n)
            ProgramTree::setCaption(item, programCaption(m - 1));
    }
    // Show what is now selected, so that no panel goes on editing the
    // program that was removed.
    if (!find_jiemu())
        tree->setCurrentItem(tree->root());
    OBJECT_TREEMouseDown(true);
}

void ProgramNavigator::RadioGroup1Click()
{
    Workspace &ws = m_workspace;
    // Clicks are ignored while the UI is not ready or no program is current.
    if (ws.UiReady <= 0 || ws.CurrentProgram < 1)
        return;
    ProgramTree *tree = m_parts.tree;
    // Only a selected zone has a kind to change; on a program the current
    // zone is one the operator does not see.
    if (!ProgramTree::isZoneNode(tree->currentItem()))
        return;
    // The zone's caption is kept before the kind changes, to find its node again under the current
    // program's caption.
    const QString caption = ProgramTree::caption(tree->currentItem());
    const int kind = m_parts.zoneKinds->checkedId();
    setZoneKind(ws, kind);
    const QString name = programCaption(ws.CurrentProgram);
    for (QTreeWidgetItem *item : tree->nodes()) {
        if (item->parent() && ProgramTree::caption(item->parent()) == name && ProgramTree::caption(item) == caption) {
            tree->setCurrentItem(item);
            // Only the first matching node is reselected and given the new kind's icon.
            ProgramTree::setImage(item, kind);
            break;
        }
    }
    tree->setFocus();
    // The zone is then reselected by number and the selection handling reloads its editor for the
    // new kind.
    find_fenqu(ws.CurrentZone);
    OBJECT_TREEMouseDown(false);
}

void ProgramNavigator::setZoneKindFromMenu(int kind)
{
    Workspace &ws = m_workspace;
    // Unlike RadioGroup1Click, no UiReady or zone-node check is made; only a current program is
    // needed.
    if (ws.CurrentProgram < 1)
        return;
    // "宋体" where the text panel's face list has it, -1 when it has not.
    lumetra::setZoneKindFromMenu(ws, kind, int(TextFaces::faceNames().indexOf(TextFaces::songTi())));
    find_fenqu(ws.CurrentZone);
    OBJECT_TREEMouseDown(false);
}

} // namespace lumetra

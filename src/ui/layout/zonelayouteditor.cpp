/*
 * Keeps the current program's zone layout in step with the template preview and four coordinate
 * spin boxes. Bar drags, box edits and clicks on zone pictures each settle on a TemplateSplit. The
 * preview is sized to it, and the current zone's rectangle is shown in the boxes under
 * LayoutLoading, so their signals are ignored. The layout is then written into the program's
 * zones, the workspace is marked modified when writeLayout reports a change, and the navigator is
 * told.
 */
#include "ui/layout/zonelayouteditor.h"

#include "project/programcommands.h"
#include "ui/project/programnavigator.h"
#include "ui/project/templatepreview.h"

#include <QSpinBox>

namespace lumetra {

ZoneLayoutEditor::ZoneLayoutEditor(Workspace &workspace, ProgramNavigator *navigator, TemplatePreview *preview,
                                   QWidget *boxes, QObject *parent)
    : QObject(parent), m_workspace(workspace), m_navigator(navigator), m_preview(preview)
{
    // Each entry pairs a spin box's object name with its LayoutBox slot and the handler its value
    // changes call.
    const struct
    {
        const char *name;
        LayoutBox box;
        void (ZoneLayoutEditor::*handler)();
    } table[4] = {{"e_x", LayoutBox::StartX, &ZoneLayoutEditor::e_xChange},
                  {"e_y", LayoutBox::StartY, &ZoneLayoutEditor::e_yChange},
                  {"E_H", LayoutBox::Height, &ZoneLayoutEditor::E_HChange},
                  {"E_W", LayoutBox::Width, &ZoneLayoutEditor::E_WChange}};
    for (const auto &entry : table) {
        auto *spin = boxes->findChild<QSpinBox *>(QString::fromLatin1(entry.name));
        // A box missing from the form is skipped; its slot stays null, and setBox and boxChanged
        // then do nothing for it.
        if (!spin)
            continue;
        const BoxLimits limits = layoutBoxLimits(entry.box);
        spin->setRange(limits.minimum, limits.maximum);
        spin->setSingleStep(limits.step);
        // A typed number counts when it is complete (Enter or leaving the
        // box), not at every digit: "100" must not pass through 10 first.
        spin->setKeyboardTracking(false);
        // The slot is the enum value, so m_boxes follows LayoutBox order and not the order of this
        // table.
        m_boxes[static_cast<std::size_t>(entry.box)] = spin;
        connect(spin, &QSpinBox::valueChanged, this, entry.handler);
    }

    // Each case lands in barMoved with the same id it came with, so only templates 2, 3 and 4
    // react to bar drags.
    connect(m_preview, &TemplatePreview::barMoved, this, [this](int templateId) {
        switch (templateId) {
        case 2:
            Splitter2Moved();
            break;
        case 3:
            Splitter1Moved();
            break;
        case 4:
            Splitter3Moved();
            break;
        default:
            break;
        }
    });
    connect(m_preview, &TemplatePreview::panelDropped, this, &ZoneLayoutEditor::panelDropped);
    connect(m_preview, &TemplatePreview::zonePictureClicked, this, &ZoneLayoutEditor::zonePictureMouseDown);
}

bool ZoneLayoutEditor::editable() const
{
    const Workspace &ws = m_workspace;
    // A program counts only if it lies within the display's program count, not just within
    // MaxPrograms.
    return ws.CurrentProgram >= 1 && ws.CurrentProgram <= ws.display().ProgramCount;
}

void ZoneLayoutEditor::Splitter2Moved()
{
    barMoved(2);
}

void ZoneLayoutEditor::Splitter1Moved()
{
    barMoved(3);
}

void ZoneLayoutEditor::Splitter3Moved()
{
    barMoved(4);
}

void ZoneLayoutEditor::setBox(LayoutBox which, int value)
{
    if (QSpinBox *spin = box(which))
        spin->setValue(value);
}

void ZoneLayoutEditor::showZoneInBoxes(const std::array<ZoneRect, MaxZonesUsed> &rects)
{
    const ZoneRect r = boxesForZone(rects, m_workspace.CurrentZone);
    setBox(LayoutBox::Height, r.Height);
    setBox(LayoutBox::Width, r.Width);
    setBox(LayoutBox::StartX, r.X);
    setBox(LayoutBox::StartY, r.Y);
}

// Shows the free sizes on the panel, the current zone in the boxes, and
// writes the layout into the program's zones.
void ZoneLayoutEditor::applySplit(int templateId, const TemplateSplit &split)
{
    Workspace &ws = m_workspace;
    const int W = ws.display().ScreenWidth;
    const int H = ws.display().ScreenHeight;
    {
        // While the flag is held, setting the boxes does not come back through boxChanged.
        const auto loading = FlagScope::loading(ws.LayoutLoading);
        m_preview->sizePanel(templateId, W, H, split);
        showZoneInBoxes(layoutRects(templateId, W, H, split));
    }
    // The split written is the one the preview holds after sizing, which may differ from the one
    // passed in.
    if (writeLayout(ws.currentProgram(), templateId, W, H, m_preview->split(templateId)))
        markModified(ws);
}

void ZoneLayoutEditor::barMoved(int templateId)
{
    Workspace &ws = m_workspace;
    // A bar of a template the current program does not use is ignored.
    if (!editable() || ws.currentProgram().Template != templateId)
        return;
    // The dragged split is clamped to the screen size before it is shown and written.
    applySplit(templateId, clampSplit(templateId, m_preview->split(templateId), ws.display().ScreenWidth,
                                      ws.display().ScreenHeight));
    m_navigator->layoutChanged();
}

void ZoneLayoutEditor::e_xChange()
{
    boxChanged(LayoutBox::StartX);
}

void ZoneLayoutEditor::e_yChange()
{
    boxChanged(LayoutBox::StartY);
}

void ZoneLayoutEditor::E_HChange()
{
    boxChanged(LayoutBox::Height);
}

void ZoneLayoutEditor::E_WChange()
{
    boxChanged(LayoutBox::Width);
}

void ZoneLayoutEditor::boxChanged(LayoutBox which)
{
    Workspace &ws = m_workspace;
    // A box edit during any loading, or for a program outside the count, is ignored.
    if (ws.LayoutLoading > GuardClear || !editable() || !box(which))
        return;
    const int templateId = ws.currentProgram().Template;
    const BoxEdit edit = boxEdited(which, templateId, ws.CurrentZone, box(which)->value(), m_preview->split(templateId),
                                   ws.display().ScreenWidth, ws.display().ScreenHeight);
    // A rejected value is put back into the box under the loading flag, so the reset does not
    // re-enter here, and nothing is written.
    if (edit.reset) {
        const auto loading = FlagScope::loading(ws.LayoutLoading);
        setBox(which, *edit.reset);
        return;
    }
    // The preview is sized to the new split first, because barMoved reads the split back from the
    // preview and clamps it as for a drag.
    if (edit.asBarDrag) {
        m_preview->sizePanel(templateId, ws.display().ScreenWidth, ws.display().ScreenHeight, edit.split);
        barMoved(templateId);
        return;
    }
    applySplit(templateId, edit.split);
    m_navigator->layoutChanged();
}

void ZoneLayoutEditor::panelDropped(int left, int top)
{
    // The position is kept on the navigator, not per program.
    m_navigator->TemplateLeft = left;
    m_navigator->TemplateTop = top;
}

void ZoneLayoutEditor::zonePictureMouseDown(int zone)
{
    Workspace &ws = m_workspace;
    if (!editable())
        return;
    ProgramRecord &program = ws.currentProgram();
    // Template 1 has a single zone: the boxes are reset to the whole screen, the layout is written
    // with an empty split, and the clicked zone is taken as zone 1.
    if (program.Template == 1) {
        const int W = ws.display().ScreenWidth;
        const int H = ws.display().ScreenHeight;
        {
            const auto loading = FlagScope::loading(ws.LayoutLoading);
            setBox(LayoutBox::Height, H);
            setBox(LayoutBox::Width, W);
            setBox(LayoutBox::StartX, 0);
            setBox(LayoutBox::StartY, 0);
        }
        if (writeLayout(program, 1, W, H, TemplateSplit{}))
            markModified(ws);
        zone = 1;
    }
    // The zone is made current before the navigator looks it up and re-selects its tree node.
    ws.CurrentZone = zone;
    m_navigator->find_fenqu(zone);
    m_navigator->OBJECT_TREEMouseDown(false);
}

} // namespace lumetra

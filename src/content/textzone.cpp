/*
 * Turns a zone record and the text panel's choices into a render input, renders it with the shared
 * TextRenderer and writes the resulting heights back into the record. Button1Click does the render
 * and the write-back. renderAndSave adds the bitmap file. memo1Change stores typed text in the
 * current zone before rendering. doctobmp renders from the record's own choice and sends the page
 * stack into the planes without writing a file.
 */
#include "content/textzone.h"

#include "content/ledfontsizes.h"
#include "content/textfaces.h"
#include "content/zonebitmap.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/workspace.h"

namespace lumetra {

namespace {

bool validSlot(int program, int slot)
{
    // Programs and slots count from 1: zero, negatives and values past MaxPrograms or ZoneSlots
    // are rejected before any record is indexed.
    return program >= 1 && program <= MaxPrograms && slot >= 1 && slot <= ZoneSlots;
}

} // namespace

TextPanelChoice TextZone::choiceFromRecord(const ZoneRecord &zone)
{
    // The couplet switch is on for any YearFormat above 0, not only 1.
    return {TextFaces::faceAt(zone.FontIndex), LedFontSizes::textAt(zone.FontSizeIndex), zone.YearFormat > 0};
}

TextRenderInput TextZone::input(const ZoneRecord &zone, const TextPanelChoice &choice)
{
    TextRenderInput in;
    in.text = zone.Text;
    in.face = choice.face;
    in.sizeText = choice.sizeText;
    in.ForeColor = zone.ForeColor;
    in.SingleLine = zone.SingleLine;
    in.couplet = choice.couplet;
    in.PlayMode = zone.PlayMode;
    in.StayTime = zone.StayTime;
    in.Width = zone.Width;
    in.Height = zone.Height;
    return in;
}

int TextZone::swatchFor(int foreColor)
{
    // Only green and yellow keep their code; 0, 4 or a negative code all give ColorRed.
    return foreColor == ColorGreen || foreColor == ColorYellow ? foreColor : ColorRed;
}

QByteArray TextZone::storedText(QStringView typed)
{
    return toGbk(typed);
}

QByteArray TextZone::editedContentFile(const WorkspaceState &state, int program, int slot)
{
    // The program is written from 0 but the slot from 1: display 2, program 3, slot 1 gives
    // ProjectFolder followed by "2-2-1.txt".
    return toGbk(state.ProjectFolder +
                 QStringLiteral("%1-%2-%3.txt").arg(state.CurrentDisplay).arg(program - 1).arg(slot));
}

TextRenderResult TextZone::Button1Click(TextRenderer &renderer, WorkspaceState &state, int program, int slot,
                                        const TextPanelChoice &choice)
{
    ZoneRecord &zone = state.program(program).Zones[slot];
    // render throws Error for a picture over MaxPixels; the zone's Height and ContentHeight are
    // then left as they were.
    TextRenderResult result = renderer.render(input(zone, choice));
    // Height is copied back because the layout may change it, e.g. a couplet zone of height 0
    // comes back as 8.
    zone.Height = result.Height;
    zone.ContentHeight = result.ContentHeight;
    return result;
}

ShownTextZone TextZone::renderAndSave(TextRenderer &renderer, WorkspaceState &state, int program, int slot,
                                      const TextPanelChoice &choice)
{
    ShownTextZone shown;
    shown.render = Button1Click(renderer, state, program, slot, choice);
    shown.rendered = true;
    // The file gets the page stack with the result's Width, so a stack without rows still has its
    // width.
    shown.bitmapPath = ZoneBitmap::writeForZone(state, program, slot, shown.render.pages, shown.render.Width);
    return shown;
}

std::optional<ShownTextZone> TextZone::memo1Change(TextRenderer &renderer, WorkspaceState &state,
                                                   const QByteArray &text, const TextPanelChoice &choice)
{
    const int p = state.CurrentProgram;
    const int z = state.CurrentZone;
    if (state.UiReady <= 0 || !validSlot(p, z))
        return std::nullopt;
    state.ModifiedFlag = TextTyped;
    ZoneRecord &zone = state.program(p).Zones[z];
    // Only a changed text clears TextUnread; retyping the same bytes leaves the flag as it was.
    if (zone.Text != text) {
        zone.Text = text;
        zone.TextUnread = false;
    }
    zone.ContentFile = editedContentFile(state, p, z);
    // A slot past ZoneCount keeps the stored text and ContentFile but gets an empty ShownTextZone
    // with rendered false, so nothing is drawn or saved.
    if (state.program(p).ZoneCount < z)
        return ShownTextZone{};
    return renderAndSave(renderer, state, p, z, choice);
}

TransferResult TextZone::doctobmp(TextRenderer &renderer, Workspace &workspace, int programIndex, int slot)
{
    // programIndex 0 is program 1; the shift comes before validSlot so the check runs on the
    // 1-based number.
    const int program = programIndex + 1;
    if (!validSlot(program, slot))
        return {};
    ZoneRecord &zone = workspace.program(program).Zones[slot];
    // The choice comes from the record, not the panel, yet Button1Click still rewrites the zone's
    // Height and ContentHeight.
    const TextRenderResult result = Button1Click(renderer, workspace, program, slot, choiceFromRecord(zone));
    return PlaneTransfer::transdata(result.pages, zone, workspace.WorkingSettings, workspace.planes(),
                                    PlaneTransfer::TextRowLimit, false);
}

} // namespace lumetra

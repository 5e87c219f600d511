/*
 * Renders a zone according to its type, using one TextRenderer, one ClockRenderer and one hidden
 * QTextDocument, all created here and handed out as shared pointers. show renders the zone as the
 * editor shows it, writes the bitmap, and copies each renderer's result into a ZoneView. transfer
 * renders what goes into the planes instead. Text zones go through TextZone. Clocks go through
 * ClockRenderer, with the workspace selection moved for the call. Picture zones load their
 * document into the shared document before RichTextZone renders it.
 */
#include "layout/zonerendering.h"

#include "content/richtextzone.h"
#include "content/textrenderer.h"
#include "content/textzone.h"
#include "layout/clockrenderer.h"
#include "model/workspace.h"

#include <QTextDocument>

namespace lumetra {

ZoneRendering::ZoneRendering()
    : m_text(std::make_shared<TextRenderer>()), m_clock(std::make_shared<ClockRenderer>()),
      m_document(std::make_shared<QTextDocument>())
{
}

ZoneRendering::~ZoneRendering() = default;

ZoneView ZoneRendering::show(Workspace &workspace, int program, int slot)
{
    ZoneView view;
    ZoneRecord &zone = workspace.program(program).Zones[slot];
    switch (zone.ZoneType) {
    case TextZone: {
        const ShownTextZone shown =
            TextZone::renderAndSave(*m_text, workspace, program, slot, TextZone::choiceFromRecord(zone));
        view.rendered = true;
        view.pages = shown.render.pageCount;
        view.contentHeight = shown.render.ContentHeight;
        view.bitmapPath = shown.bitmapPath;
        break;
    }
    case ClockZone: {
        // The clock renders the current zone; the selection stays as it was.
        struct KeepSelection
        {
            Workspace &ws;
            int program = ws.CurrentProgram;
            int zone = ws.CurrentZone;
            ~KeepSelection()
            {
                ws.CurrentProgram = program;
                ws.CurrentZone = zone;
            }
        } keep{workspace};
        workspace.CurrentProgram = program;
        workspace.CurrentZone = slot;
        const ClockRender shown = m_clock->ClocktoImage(workspace, ClockMode::Preview);
        view.rendered = true;
        view.pages = 1;
        // ClocktoImage does not write ContentHeight, so this is the value the zone already held.
        view.contentHeight = zone.ContentHeight;
        view.bitmapPath = shown.bitmapPath;
        break;
    }
    case PictureZone: {
        const RichTextLoad load = RichTextZone::load(*m_document, workspace, zone);
        view.documentPath = load.path;
        view.documentMissing = load.fileMissing;
        view.documentLoaded = load.loaded;
        view.importFailed = load.importFailed;
        // The message and limit are filled only on a failed import; otherwise they stay empty.
        if (load.importFailed) {
            view.importMessage = load.message();
            view.importLimit = load.limit;
        }
        // A missing document leaves rendered false with only the path and flags set; a failed
        // import still goes on to draw what was read.
        if (load.fileMissing)
            break;
        const RichTextPreview shown = RichTextZone::yuelanrtf(*m_document, workspace, program, slot);
        view.rendered = true;
        view.pages = shown.pageCount;
        view.contentHeight = shown.pages.height();
        view.bitmapPath = shown.bitmapPath;
        break;
    }
    default:
        break;
    }
    return view;
}

TransferResult ZoneRendering::transfer(Workspace &workspace, int program, int slot)
{
    ZoneRecord &zone = workspace.program(program).Zones[slot];
    // The empty-ContentFile test runs before the type switch, so it skips clocks and text zones
    // too.
    if (zone.ContentFile.isEmpty())
        return {};
    switch (zone.ZoneType) {
    case ClockZone:
        // The card draws the changing digits and the day name itself.
        return m_clock->transferTemplate(workspace, program, slot);
    case TextZone:
        // doctobmp counts programs from 0, hence program - 1.
        return TextZone::doctobmp(*m_text, workspace, program - 1, slot);
    case PictureZone: {
        const RichTextLoad load = RichTextZone::load(*m_document, workspace, zone);
        if (load.fileMissing)
            return {};
        TransferResult transfer = RichTextZone::rtftobmp(*m_document, workspace, program - 1, slot);
        // The import message is added only when rtftobmp reported nothing of its own.
        if (load.importFailed && transfer.message.isEmpty())
            transfer.message = load.message();
        return transfer;
    }
    default:
        return {};
    }
}

} // namespace lumetra

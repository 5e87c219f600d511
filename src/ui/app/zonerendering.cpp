/*
 * Registers one renderer for each of text, clock and picture zones; each forwards the workspace,
 * program and slot to rendering, which is held by reference and must outlive renderers.
 */
#include "ui/app/zonerendering.h"

#include "layout/zonerendering.h"
#include "project/zonerenderers.h"

namespace lumetra {

void installZoneRenderers(ZoneRenderers &renderers, ZoneRendering &rendering)
{
    for (int kind : {TextZone, ClockZone, PictureZone})
        renderers.setRenderer(
            kind, [&rendering](Workspace &ws, int program, int slot) { rendering.show(ws, program, slot); });
}

} // namespace lumetra

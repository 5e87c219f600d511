/*
 * Puts a fresh render of the current zone into the sign pane, leaving the other zones as they are.
 * A null picture is replaced with a black image of the zone's size. Nothing happens when the
 * current program or zone is out of range.
 */
#include "ui/layout/editedzonepicture.h"

#include "ui/project/templatepreview.h"

#include <algorithm>

namespace lumetra {

static QImage blackFor(const ZoneRecord &zone)
{
    // At least 1 on each side keeps the image valid for a zone without a size; for example, 0 by
    // 16 gives 1 by 16.
    QImage black(std::max(1, zone.Width), std::max(1, zone.Height), QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

void showEditedZonePicture(TemplatePreview &pane, const WorkspaceState &state, const QImage &picture)
{
    const int p = state.CurrentProgram;
    const int z = state.CurrentZone;
    if (p < 1 || p > MaxPrograms || z < 1 || z > ZoneSlots)
        return;
    const ProgramRecord &program = state.program(p);
    const int templateId = program.Template;
    // The other zones keep their latest pictures: the pane shows the whole sign.
    pane.setZonePicture(templateId, z, picture.isNull() ? blackFor(program.Zones[z]) : picture);
}

} // namespace lumetra

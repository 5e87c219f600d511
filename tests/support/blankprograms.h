#pragma once

#include "model/gbk.h"
#include "model/workspace.h"

namespace lumetra::test {

// A B-class sign of the given size and colour holding programs of one zone of
// one screen, without a file: what a send of empty programs goes through.
inline void fillBlankPrograms(Workspace &ws, int width, int height, int colorType, int programs)
{
    DisplayRecord &d = ws.display();
    d.CardModel = toGbk(u"B类卡");
    d.CardAddress = 1;
    d.ScreenWidth = width;
    d.ScreenHeight = height;
    d.ColorType = colorType;
    d.ProgramCount = programs;
    refreshWorkingSettings(ws);
    for (int p = 1; p <= programs; ++p) {
        ProgramRecord &program = d.Programs[p];
        program.ZoneCount = 1;
        ZoneRecord &z = program.Zones[1];
        z.InUse = 1;
        z.Width = width;
        z.Height = height;
        z.ContentHeight = height;
    }
}

} // namespace lumetra::test

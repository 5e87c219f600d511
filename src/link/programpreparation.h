#pragma once

#include "layout/zonerendering.h"
#include "link/addressselectors.h"
#include "link/programstream.h"
#include "model/workspace.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace lumetra {

// One program as it goes out: rendered, its index frame and its whole byte
// stream built before the first byte is sent.
struct PreparedProgram
{
    int number = 0; // 1-based
    int rows = 0;
    QStringList messages; // what the renderers raised (a clock or picture that overflowed)
    QByteArray indexFrame;
    ProgramStream stream;
};

// Renders the programs of a send: clock zones as a template, text zones with
// the text they show, picture zones from their documents; zones without a
// file are skipped. Shared by the serial send and the USB export.
class ProgramPreparation
{
public:
    ZoneRendering &rendering() { return m_rendering; }

    // Program k (0-based) into the cleared planes, leaving CurrentProgram and
    // CurrentZone on the last zone rendered. Gives the rows and messages.
    PreparedProgram render(Workspace &workspace, int k);

    // render, then the index frame and the byte stream of program k.
    PreparedProgram prepare(Workspace &workspace, int k, const AddressSelectors &selectors);

    // Every program of the display, prepared before anything is sent: what
    // goes out is this snapshot, whatever happens to the model meanwhile.
    std::vector<PreparedProgram> snapshot(Workspace &workspace, const AddressSelectors &selectors);

    // Rows of program k's stream on the working settings.
    static int rows(const Workspace &workspace, int k);

private:
    ZoneRendering m_rendering;
};

} // namespace lumetra

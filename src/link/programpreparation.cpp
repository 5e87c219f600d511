#include "link/programpreparation.h"

#include "link/frames.h"

#include <algorithm>

namespace lumetra {

int ProgramPreparation::rows(const Workspace &workspace, int k)
{
    return ProgramStream::rowCount(StreamGeometry::fromSettings(workspace.WorkingSettings), workspace.program(k + 1));
}

PreparedProgram ProgramPreparation::render(Workspace &workspace, int k)
{
    PreparedProgram prepared;
    prepared.number = k + 1;
    workspace.planes().clear();
    const int zones = std::clamp(workspace.program(k + 1).ZoneCount, 0, ZoneSlots);
    for (int z = 1; z <= zones; ++z) {
        workspace.CurrentProgram = k + 1;
        workspace.CurrentZone = z;
        const TransferResult transfer = m_rendering.transfer(workspace, k + 1, z);
        if (!transfer.message.isEmpty())
            prepared.messages << transfer.message;
    }
    prepared.rows = rows(workspace, k);
    return prepared;
}

PreparedProgram ProgramPreparation::prepare(Workspace &workspace, int k, const AddressSelectors &selectors)
{
    PreparedProgram prepared = render(workspace, k);
    // The index carries the positions and heights the render just stored.
    prepared.indexFrame = programIndexFrame(workspace.display(), k, selectors);
    prepared.stream = ProgramStream(workspace.planes(), StreamGeometry::fromSettings(workspace.WorkingSettings),
                                    workspace.program(k + 1));
    return prepared;
}

std::vector<PreparedProgram> ProgramPreparation::snapshot(Workspace &workspace, const AddressSelectors &selectors)
{
    std::vector<PreparedProgram> programs;
    const int count = std::clamp(workspace.display().ProgramCount, 0, MaxPrograms);
    programs.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k)
        programs.push_back(prepare(workspace, k, selectors));
    return programs;
}

} // namespace lumetra

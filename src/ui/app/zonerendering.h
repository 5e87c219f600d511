#pragma once

namespace lumetra {

class ZoneRendering;
class ZoneRenderers;

// Plugs the core's rendering by kind into the window's renderer hook.
void installZoneRenderers(ZoneRenderers &renderers, ZoneRendering &rendering);

} // namespace lumetra

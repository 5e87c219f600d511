/*
 * Paints clock zones and keeps the glyph cells it has made, keyed by face, point size and cell.
 * draw first lays the clock out through layoutClock, which stores the element positions in the
 * zone. It then fills a clamped canvas with the paper colour and draws each line's sample or blank
 * text. renderCurrent wraps draw for the current zone: it saves the bitmap, puts its path into
 * ContentFile and transfers it into the planes. ClocktoImage and panelRender differ only in the
 * panel's overrides. transferTemplate draws blanks for the planes and writes no file.
 */
#include "layout/clockrenderer.h"

#include "content/zonebitmap.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/workspace.h"

#include <algorithm>

namespace lumetra {

namespace {

// A clock zone is never larger than the planes can hold; a size from a
// damaged project file must not make a huge picture.
constexpr int MaxClockWidth = 8192;
// The height is capped at the planes' usable rows, so a larger zone is cut to what the planes
// hold.
constexpr int MaxClockHeight = FramePlanes::UsableRows;

} // namespace

// Green is qRgb(0, 128, 0), not full green; red is the fallback for every code other than green
// and yellow.
QRgb ClockRenderer::textColour(int32_t foreColor)
{
    switch (foreColor) {
    case ColorGreen:
        return qRgb(0, 128, 0);
    case ColorYellow:
        return qRgb(255, 255, 0);
    default:
        return qRgb(255, 0, 0);
    }
}

// Unlike the text colour, an unknown code gives black paper, and red has its own case.
QRgb ClockRenderer::backgroundColour(int32_t backColor)
{
    switch (backColor) {
    case ColorRed:
        return qRgb(255, 0, 0);
    case ColorGreen:
        return qRgb(0, 128, 0);
    case ColorYellow:
        return qRgb(255, 255, 0);
    default:
        return qRgb(0, 0, 0);
    }
}

GlyphCells &ClockRenderer::cellsFor(const QByteArray &face, int pointSize, int cell)
{
    // operator[] inserts an empty pointer on the first lookup, which is filled once; map nodes do
    // not move, so the returned reference stays valid while the renderer lives.
    auto &slot = m_cells[{face, pointSize, cell}];
    if (!slot)
        slot = std::make_unique<GlyphCells>(fromGbk(face), pointSize, cell);
    return *slot;
}

QImage ClockRenderer::draw(ZoneRecord &zone, const QByteArray &weekdaySample, ClockMode mode, ClockLayout &layout,
                           std::optional<ClockPanelOverrides> colours, int oneLineDrawOffset)
{
    // The layout uses the zone's own sizes, while the canvas is clamped: Width 10000 gives 8192
    // columns, and Width 0 or less gives 1.
    layout = layoutClock(zone, weekdaySample, oneLineDrawOffset);
    const int width = std::clamp(zone.Width, 1, MaxClockWidth);
    const int height = std::clamp(zone.Height, 1, MaxClockHeight);
    // With overrides both colours come from the panel, and the record's BackColor and ForeColor
    // are ignored.
    const QRgb paper = colours ? colours->background : backgroundColour(zone.BackColor);
    const QRgb ink = colours ? colours->text : textColour(zone.ForeColor);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    GlyphCells &cells = cellsFor(clockFaceName(zone.FontIndex), layout.facePointSize, layout.cell);
    for (const ClockLine &line : layout.lines)
        cells.drawUpright(image, mode == ClockMode::Preview ? line.preview : line.blank, line.x, line.y, ink, paper);
    return image;
}

ClockRender ClockRenderer::renderCurrent(Workspace &workspace, ClockMode mode,
                                         std::optional<ClockPanelOverrides> colours)
{
    const int p = workspace.CurrentProgram;
    const int z = workspace.CurrentZone;
    ZoneRecord &zone = workspace.program(p).Zones[z];

    ClockRender result;
    // Only the panel's render moves the one-line clock down by InfoSpacing; ClocktoImage draws
    // with offset 0.
    const int offset = colours ? zone.InfoSpacing : 0;
    result.bitmap = draw(zone, workspace.WeekdayNames[6], mode, result.layout, colours, offset);
    result.bitmapPath = ZoneBitmap::writeForZone(workspace, p, z, result.bitmap);
    // ContentFile is pointed at the bitmap just saved, stored as GBK.
    zone.ContentFile = toGbk(result.bitmapPath);
    result.transfer = PlaneTransfer::transdata(result.bitmap, zone, workspace.WorkingSettings, workspace.planes());
    // Only the panel's render writes ContentHeight; ClocktoImage leaves it unchanged.
    if (colours)
        zone.ContentHeight = result.bitmap.height();
    return result;
}

ClockRender ClockRenderer::ClocktoImage(Workspace &workspace, ClockMode mode)
{
    return renderCurrent(workspace, mode, std::nullopt);
}

TransferResult ClockRenderer::transferTemplate(Workspace &workspace, int program, int slot)
{
    ZoneRecord &zone = workspace.program(program).Zones[slot];
    ClockLayout layout;
    // The layout is discarded after the draw, but draw has already stored the positions in the
    // zone record.
    const QImage bitmap = draw(zone, workspace.WeekdayNames[6], ClockMode::Template, layout);
    return PlaneTransfer::transdata(bitmap, zone, workspace.WorkingSettings, workspace.planes());
}

ClockRender ClockRenderer::panelRender(Workspace &workspace, const ClockPanelOverrides &colours)
{
    return renderCurrent(workspace, ClockMode::Preview, colours);
}

} // namespace lumetra

/*
 * Holds the rules of the four layout boxes and the bars for templates 1 to 4. A typed value or a
 * bar drag becomes the free sizes h1, w1 and w2 of a TemplateSplit, clamped to the sign and
 * snapped down to multiples of 8. layoutRects turns template, sign size and split into zone
 * rectangles by running showpanelGeometry on a scratch ProgramRecord; writeLayout runs the same on
 * a real program. boxEdited sends a typed value to the start-point, height or width rule, which
 * returns either a new split or a value to put back into the box.
 */
#include "layout/zonelayout.h"

#include <algorithm>

namespace lumetra {

BoxLimits layoutBoxLimits(LayoutBox box)
{
    switch (box) {
    case LayoutBox::StartX:
        // Fields in order: step, minimum, maximum, initial.
        return {16, 0, 1024, 16};
    case LayoutBox::StartY:
        return {8, 0, 128, 16};
    case LayoutBox::Height:
        return {8, 8, 128, 16};
    case LayoutBox::Width:
        break;
    }
    // Width breaks out of the switch, so Width and any out-of-range enum value share these limits.
    return {16, 8, 1024, 16};
}

static int snapDown(int value)
{
    // Integer division truncates towards zero; a multiple "not greater" needs the floor.
    return value >= 0 ? value / 8 * 8 : -((-value + 7) / 8 * 8);
}

// A sign smaller than two zones would give a negative size: keep it within the sign.
static int withinSign(int value, int dimension)
{
    // A negative dimension collapses the range to 0..0.
    return std::clamp(value, 0, std::max(0, dimension));
}

int clampFreeSize(int value, int dimension)
{
    int v = value;
    // For dimension 64: 5 gives 16, 61 becomes 56, 23 snaps to 16. A small sign overrides the
    // minimum: dimension 20 gives 16, then 12, then 8.
    if (v < 16)
        v = 16;
    if (v > dimension - 8)
        v = dimension - 8;
    return withinSign(snapDown(v), dimension);
}

int clampZone3Split(int w2, int width)
{
    int v = w2;
    // Keeps zone 3 at least 16 wide; the second test is v < 8 in disguise. Width 64 and w2 60 give
    // 48.
    if (width - v < 16)
        v = width - 16;
    if (width - v > width - 8)
        v = 8;
    return withinSign(snapDown(v), width);
}

int barDragLimit(int value, int extent, bool vertical)
{
    const int margin = vertical ? VerticalBarMargin : HorizontalBarMargin;
    // The margin wins over the lower bound, and the extent over both: vertical with extent 100
    // turns 5 into 16 and 95 into 84, while extent 20 caps everything at 4.
    return std::max(0, std::min(std::max(value, margin), extent - margin));
}

TemplateSplit clampSplit(int templateId, TemplateSplit split, int width, int height)
{
    // Template 1 and unknown templates have no free size, so the split comes back unchanged.
    switch (templateId) {
    case 2:
        split.h1 = clampFreeSize(split.h1, height);
        break;
    case 3:
        split.w1 = clampFreeSize(split.w1, width);
        break;
    case 4:
        split.h1 = clampFreeSize(split.h1, height);
        split.w2 = clampFreeSize(split.w2, width);
        break;
    default:
        break;
    }
    return split;
}

std::array<ZoneRect, MaxZonesUsed> layoutRects(int templateId, int width, int height, const TemplateSplit &split)
{
    ProgramRecord program;
    // A scratch record keeps the caller's program untouched.
    showpanelGeometry(program, templateId, width, height, zonePanelSizes(templateId, width, height, split));
    std::array<ZoneRect, MaxZonesUsed> rects{};
    // Entries past the template's zone count stay zero-initialised.
    for (int z = 1; z <= templateZoneCount(templateId); ++z) {
        const ZoneRecord &zone = program.Zones[z];
        rects[static_cast<std::size_t>(z - 1)] = ZoneRect{zone.X, zone.Y, zone.Width, zone.Height};
    }
    return rects;
}

bool writeLayout(ProgramRecord &program, int templateId, int width, int height, const TemplateSplit &split)
{
    const auto after = layoutRects(templateId, width, height, split);
    bool changed = false;
    for (int z = 1; z <= templateZoneCount(templateId); ++z) {
        const ZoneRecord &zone = program.Zones[z];
        // The comparison runs before the write, so it sees the old rectangles.
        changed =
            changed || !(ZoneRect{zone.X, zone.Y, zone.Width, zone.Height} == after[static_cast<std::size_t>(z - 1)]);
    }
    // The geometry is written even when no rectangle changed.
    showpanelGeometry(program, templateId, width, height, zonePanelSizes(templateId, width, height, split));
    return changed;
}

ZoneRect boxesForZone(const std::array<ZoneRect, MaxZonesUsed> &rects, int zone)
{
    if (zone < 1 || zone > MaxZonesUsed)
        return {};
    ZoneRect r = rects[static_cast<std::size_t>(zone - 1)];
    // Zone 1's boxes always read 0, 0, whatever X and Y its rectangle holds.
    if (zone == 1)
        r.X = r.Y = 0;
    return r;
}

static BoxEdit startPointTyped(bool x, int templateId, int zone, int value, TemplateSplit split, int width, int height)
{
    BoxEdit edit;
    edit.split = split;
    // Only these template, zone and axis pairs move a bar; in template 4, zone 3's X sets w2 and
    // its Y sets h1.
    if (templateId == 2 && zone == 2 && !x)
        split.h1 = value;
    else if (templateId == 3 && zone == 2 && x)
        split.w1 = value;
    else if (templateId == 4 && zone == 2 && !x)
        split.h1 = value;
    else if (templateId == 4 && zone == 3)
        (x ? split.w2 : split.h1) = value;
    else {
        // Any other start point cannot move: the box is put back to 0 and no drag follows.
        edit.reset = 0;
        return edit;
    }
    // The whole split is clamped as a drag would be, so the other free sizes are snapped as well.
    edit.split = clampSplit(templateId, split, width, height);
    edit.asBarDrag = true;
    return edit;
}

static BoxEdit heightTyped(int templateId, int zone, int value, TemplateSplit split, int height)
{
    BoxEdit edit;
    edit.split = split;
    // In templates 1 and 3 the height spans the sign, so the box is put back to the sign height.
    if (templateId == 1 || templateId == 3) {
        edit.reset = height;
        return edit;
    }
    // Zone 1's value is h1 itself; another zone gives its own height, so h1 is the remainder:
    // height 64, zone 2 typed 24 gives 40.
    edit.split.h1 = clampFreeSize(zone == 1 ? value : height - value, height);
    return edit;
}

static BoxEdit widthTyped(int templateId, int zone, int value, TemplateSplit split, int width)
{
    BoxEdit edit;
    edit.split = split;
    switch (templateId) {
    case 3:
        // Same idea across the sign: width 128, zone 2 typed 40 gives w1 = 88.
        edit.split.w1 = clampFreeSize(zone == 1 ? value : width - value, width);
        break;
    case 4:
        if (zone == 2)
            edit.split.w2 = clampFreeSize(value, width);
        else if (zone == 3)
            edit.split.w2 = clampZone3Split(width - value, width);
        // Zone 1 spans the sign: nothing to change, but it is shown again.
        break;
    default:
        // Templates 1 and 2, and any unknown template, put the sign width back into the box.
        edit.reset = width;
        break;
    }
    return edit;
}

BoxEdit boxEdited(LayoutBox box, int templateId, int zone, int value, const TemplateSplit &current, int width,
                  int height)
{
    switch (box) {
    case LayoutBox::StartX:
        return startPointTyped(true, templateId, zone, value, current, width, height);
    case LayoutBox::StartY:
        return startPointTyped(false, templateId, zone, value, current, width, height);
    case LayoutBox::Height:
        return heightTyped(templateId, zone, value, current, height);
    case LayoutBox::Width:
        break;
    }
    // Width and any out-of-range box value both reach widthTyped.
    return widthTyped(templateId, zone, value, current, width);
}

} // namespace lumetra

/*
 * Turns a program index frame into a ProgramPlan: its number, duration and schedule, plus up to
 * four zones, each with a rectangle, a page count, effect, speed, stay, clear flag and clock
 * placement. Values kept per zone are stored as four bytes in a row, one for each slot.
 * SchedulePlan::allows then decides whether a plan may play at a given clock time.
 */
#include "sign/programplan.h"

#include "link/frames.h"
#include "link/protocol.h"

#include <algorithm>

namespace lumetra::sign {

namespace {

// A per-slot value: four bytes from first, slot 1 first.
inline int slotByte(const QByteArray &b, int first, int slot)
{
    // Slot 1 to 4 reads bytes first to first + 3: with first 17, slot 3 reads byte 19.
    return byteAt(b, first + slot - 1);
}

QPoint clockPlace(const QByteArray &b, int first, int slot)
{
    // The high byte of x sits at first and the low byte four bytes later; y comes from first + 8.
    const int x = slotByte(b, first, slot) << 8 | slotByte(b, first + 4, slot);
    return {x, slotByte(b, first + 8, slot)};
}

QDate dateAt(const QByteArray &b, int at)
{
    // The year is stored as an offset from 2000. Out-of-range bytes give an invalid QDate, and
    // allows then ignores that bound.
    return QDate(2000 + byteAt(b, at), byteAt(b, at + 1), byteAt(b, at + 2));
}

int minutesAt(const QByteArray &b, int at)
{
    // Hours are capped at 23 and minutes at 59, so bytes 30 and 75 give 23:59, which is 1439.
    return std::min(byteAt(b, at), 23) * 60 + std::min(byteAt(b, at + 1), 59);
}

} // namespace

bool SchedulePlan::allows(const QDateTime &clock) const
{
    if (!timed)
        return true;
    const QDate d = clock.date();
    if ((start.isValid() && d < start) || (stop.isValid() && d > stop))
        return false;
    // dayOfWeek runs from 1 for Monday to 7, so index 0 is Monday.
    if (!weekdays[std::size_t(d.dayOfWeek() - 1)])
        return false;
    const int m = clock.time().hour() * 60 + clock.time().minute();
    // Any one of the five bands lets the plan play. A band from 1320 (22:00) to 120 (02:00) wraps,
    // so minute 60 matches.
    for (std::size_t i = 0; i < 5; ++i) {
        const int a = bandStart[i], z = bandStop[i];
        // The stop minute still plays (the seconds were dropped: 23:59:59
        // arrives as 23:59); a band past midnight wraps.
        if (a <= z ? (m >= a && m <= z) : (m >= a || m <= z))
            return true;
    }
    return false;
}

ProgramPlan ProgramPlan::fromIndex(const QByteArray &b, int cardClass, int screenWidth, int screenHeight,
                                   int pictureRows)
{
    ProgramPlan plan;
    // A frame of the wrong length gives a default plan with no zones.
    if (b.size() != ProgramIndexLength)
        return plan;
    // The stored number is zero-based.
    plan.number = byteAt(b, 155) + 1;
    // The high byte is at 44 and the low byte at 61.
    plan.durationSeconds = byteAt(b, 44) << 8 | byteAt(b, 61);

    SchedulePlan &s = plan.schedule;
    s.timed = byteAt(b, 62) != 0;
    s.start = dateAt(b, 63);
    s.stop = dateAt(b, 66);
    for (int i = 0; i < 7; ++i)
        s.weekdays[std::size_t(i)] = byteAt(b, 69 + i) != 0;
    for (int i = 0; i < 5; ++i) {
        s.bandStart[std::size_t(i)] = minutesAt(b, 76 + 2 * i);
        s.bandStop[std::size_t(i)] = minutesAt(b, 86 + 2 * i);
    }

    const QRect screen(0, 0, screenWidth, screenHeight);
    const int zoneCount = std::clamp(byteAt(b, 150), 0, 4);
    for (int slot = 1; slot <= zoneCount; ++slot) {
        ZonePlan z;
        z.slot = slot;
        z.kind = slotByte(b, 13, slot);
        const int height8 = slotByte(b, 29, slot);
        // x and width are in units of 8 pixels, y in pixels, and height in units of 8 rows.
        const QRect rect(slotByte(b, 17, slot) * 8, slotByte(b, 21, slot), slotByte(b, 25, slot) * 8, height8 * 8);
        z.rect = rect.intersected(screen);
        // Zones that fall off the screen or have zero height are skipped, so their slots leave
        // gaps in zones.
        if (z.rect.isEmpty() || height8 == 0 || screenHeight == 0)
            continue;
        // Page p sits on screen p; only the screens that came in are shown.
        const int content8 = slotByte(b, 33, slot);
        // Rounds up, with a minimum of 1: content 10 and height 4 give 3 screens.
        const int screens = std::max(1, (content8 + height8 - 1) / height8);
        int received = 0;
        // Counts the screens whose bottom row falls within the picture. With a screen height of
        // 32, a zone bottom of 31 and 64 picture rows, screens 0 (31) and 1 (63) count, so pages
        // is 2.
        while (received < screens && (received * screenHeight + z.rect.bottom()) < pictureRows)
            ++received;
        z.pages = received;
        z.effect = std::clamp(slotByte(b, 45, slot), 1, 14);
        // Class 1 keeps the stored speed while the other classes take one off; the result is then
        // clamped to 1..40.
        const int speed = slotByte(b, 49, slot) - (cardClass == 1 ? 0 : 1);
        z.speed = std::clamp(speed, 1, 40);
        z.stay = slotByte(b, 53, slot);
        z.clear = slotByte(b, 156, slot) != 0;
        ClockPlan &c = z.clock;
        c.fontIndex = slotByte(b, 106, slot);
        c.fontSizeIndex = slotByte(b, 110, slot);
        c.colour = slotByte(b, 118, slot);
        c.options = slotByte(b, 138, slot);
        c.yearFormat = slotByte(b, 142, slot);
        for (int e = 0; e < 7; ++e)
            c.places[std::size_t(e)] = clockPlace(b, 160 + 12 * e, slot);
        plan.zones.push_back(z);
    }
    return plan;
}

} // namespace lumetra::sign

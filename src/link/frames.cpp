/*
 * Builds the byte frames sent to the card. A control command is the start marker, kind, address,
 * payload, end marker and two closing bytes. The program index and program data frames have fixed
 * lengths, with values placed at fixed offsets in a zero-filled buffer. Also built here are the
 * screen parameter block and short literal frames for transfer-load, tests, parameter read and the
 * port probe. Each value put into a frame keeps only its low byte. Addresses come from the
 * selectors as they stand when the frame is built.
 */
#include "link/frames.h"

#include "link/protocol.h"

#include <QList>

namespace lumetra {

namespace {

const QByteArray &FrameStart = FrameStartMarker;
const QByteArray &FrameEnd = FrameEndMarker;

inline void put(QByteArray &frame, int pos, int value)
{
    // Values are cut to their low byte: 300 is written as 44 and -1 as 255.
    frame[pos] = static_cast<char>(value & 0xFF);
}

void putText(QByteArray &frame, int pos, const QByteArray &text)
{
    // Overwrites in place; the frame must already be long enough to hold the text from pos on.
    for (qsizetype i = 0; i < text.size(); ++i)
        frame[pos + i] = text[i];
}

// "SNDDAT", kind, address, payload, "SNDDEN", two closing bytes.
QByteArray controlFrame(uint8_t address, const QByteArray &payload, uint8_t close1, uint8_t close2)
{
    QByteArray frame = FrameStart;
    frame += char(ControlKind);
    frame += char(address);
    frame += payload;
    frame += FrameEnd;
    frame += char(close1);
    frame += char(close2);
    return frame;
}

// Characters and numbers can be mixed in one list; each keeps only its low byte.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    out.reserve(qsizetype(values.size()));
    for (int v : values)
        out += static_cast<char>(v & 0xFF);
    return out;
}

int partNumber(const QList<QByteArray> &parts, int i)
{
    // A missing, non-numeric or negative part reads as 0: "2009-5" gives day 0.
    if (i >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(i).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : 0;
}

// Clock element positions of slots 1..4: X high bytes, X low bytes, Y.
template <typename GetX, typename GetY>
void putClockGroup(QByteArray &frame, int pos, const ProgramRecord &program, GetX x, GetY y)
{
    // Slots run from 1, so Zones[0] is never sent. For the year group at 160: X high bytes at
    // 160–163, X low bytes at 164–167, Y at 168–171; the next group starts at 172.
    for (int s = 1; s <= ZoneSlots; ++s) {
        const ZoneRecord &zone = program.Zones[s];
        put(frame, pos + s - 1, x(zone) >> 8);
        put(frame, pos + 4 + s - 1, x(zone));
        put(frame, pos + 8 + s - 1, y(zone));
    }
}

template <typename Get> void putPerSlot(QByteArray &frame, int pos, const ProgramRecord &program, Get get)
{
    for (int s = 1; s <= ZoneSlots; ++s)
        put(frame, pos + s - 1, get(program.Zones[s]));
}

} // namespace

DateParts parseDate(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split('-');
    return {partNumber(parts, 0), partNumber(parts, 1), partNumber(parts, 2)};
}

TimeParts parseTime(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(':');
    return {partNumber(parts, 0), partNumber(parts, 1)};
}

uint8_t scanCode(int32_t unitBoardType)
{
    // Unit board types 1 … 3 give 4, type 4 gives 8, and any other value, 0 included, gives 16.
    switch (unitBoardType) {
    case 1:
    case 2:
    case 3:
        return 4;
    case 4:
        return 8;
    default:
        return 16;
    }
}

QByteArray screenParameterBlock(const DisplayRecord &d, const DisplaySettings &p, ParameterBlockVariant variant)
{
    // Positions never set stay 0xFF: 4, 8, 11, 12, 23, 28 unless the variant is Usb, and
    // everything after.
    QByteArray b(ScreenParameterBlockLength, '\xFF');
    put(b, 0, addressRuleC(d.CardAddress));
    put(b, 1, 0x01);
    // The baud rate goes in units of 1200, so 9600 is sent as 8; the width goes in units of 8, so
    // 128 is sent as 16.
    put(b, 2, d.BaudRate / 1200);
    put(b, 3, d.RefreshRate);
    put(b, 5, d.ScreenWidth / 8);
    put(b, 6, d.ScreenHeight);
    put(b, 7, 2); // class code as sent; only the card's reply tells its real class
    put(b, 9, d.ColorType);
    put(b, 10, d.GrayLevel);
    // The unit board type is sent one higher than it is stored.
    put(b, 13, d.UnitBoardType + 1);
    put(b, 14, d.DataLogic);
    put(b, 15, d.OeLogic);
    put(b, 16, scanCode(d.UnitBoardType));
    put(b, 17, p.PowerOnHour);
    put(b, 18, p.PowerOnMinute);
    put(b, 19, p.PowerOffHour);
    put(b, 20, p.PowerOffMinute);
    put(b, 21, p.DayBrightness);
    put(b, 22, p.NightBrightness);
    put(b, 24, p.DayBrightnessHour);
    put(b, 25, p.DayBrightnessMinute);
    put(b, 26, p.NightBrightnessHour);
    put(b, 27, p.NightBrightnessMinute);
    if (variant == ParameterBlockVariant::Usb)
        put(b, 28, 0x30);
    return b;
}

QByteArray programIndexFrame(const DisplayRecord &display, int k, const AddressSelectors &selectors)
{
    // k is zero-based while Programs is read from index 1: k = 0 reads Programs[1], and byte 155
    // carries k itself.
    const ProgramRecord &program = display.Programs[k + 1];
    // Positions the builder never assigns (57 … 60) stay zero.
    QByteArray f(ProgramIndexLength, '\0');
    putText(f, 0, FrameStart);
    put(f, 6, IndexKind);
    put(f, 7, addressRuleB(selectors));
    put(f, 8, program.Template);
    putPerSlot(f, 9, program, [](const ZoneRecord &z) { return z.InUse; });
    putPerSlot(f, 13, program, [](const ZoneRecord &z) { return z.ZoneType; });
    // X, Width, Height and ContentHeight go in units of 8 with the remainder dropped (100 becomes
    // 12); Y goes as it is.
    putPerSlot(f, 17, program, [](const ZoneRecord &z) { return z.X / 8; });
    putPerSlot(f, 21, program, [](const ZoneRecord &z) { return z.Y; });
    putPerSlot(f, 25, program, [](const ZoneRecord &z) { return z.Width / 8; });
    putPerSlot(f, 29, program, [](const ZoneRecord &z) { return z.Height / 8; });
    putPerSlot(f, 33, program, [](const ZoneRecord &z) { return z.ContentHeight / 8; });
    // PlayDuration is split in two: its high byte at 44, its low byte at 61, so 300 gives 1 and
    // 44.
    put(f, 44, program.PlayDuration >> 8);
    putPerSlot(f, 45, program, [](const ZoneRecord &z) { return z.PlayMode; });
    // Cards other than A-class get each zone speed one higher: a stored 0 is sent as 1.
    const int speedStep = isClassA(display.CardModel) ? 0 : 1;
    putPerSlot(f, 49, program, [speedStep](const ZoneRecord &z) { return z.Speed + speedStep; });
    putPerSlot(f, 53, program, [](const ZoneRecord &z) { return z.StayTime; });
    put(f, 61, program.PlayDuration);
    put(f, 62, program.TimedPlay);

    const DateParts start = parseDate(program.StartDate);
    const DateParts stop = parseDate(program.StopDate);
    // Two-digit years: 2009 goes out as 9.
    put(f, 63, start.year % 100);
    put(f, 64, start.month);
    put(f, 65, start.day);
    put(f, 66, stop.year % 100);
    put(f, 67, stop.month);
    put(f, 68, stop.day);
    for (int i = 0; i < 7; ++i)
        put(f, 69 + i, program.Weekdays[std::size_t(i)]);
    // Five time windows: on times as hour–minute pairs at 76 … 85, off times at 86 … 95, one
    // volume each at 96 … 100.
    for (int i = 0; i < 5; ++i) {
        const TimeParts on = parseTime(program.StartTimes[std::size_t(i)]);
        const TimeParts off = parseTime(program.StopTimes[std::size_t(i)]);
        put(f, 76 + 2 * i, on.hour);
        put(f, 77 + 2 * i, on.minute);
        put(f, 86 + 2 * i, off.hour);
        put(f, 87 + 2 * i, off.minute);
        put(f, 96 + i, program.Volumes[std::size_t(i)]);
    }
    put(f, 101, program.VoiceGender);

    // The clock text's length is sent, not the text; a length above 255 keeps only its low byte.
    putPerSlot(f, 102, program, [](const ZoneRecord &z) { return int(z.ClockText.size()); });
    putPerSlot(f, 106, program, [](const ZoneRecord &z) { return z.FontIndex; });
    putPerSlot(f, 110, program, [](const ZoneRecord &z) { return z.FontSizeIndex; });
    putPerSlot(f, 118, program, [](const ZoneRecord &z) { return z.ForeColor; });
    putPerSlot(f, 122, program, [](const ZoneRecord &z) { return z.ClockStyle; });
    putPerSlot(f, 126, program, [](const ZoneRecord &z) { return z.InfoY; });
    putPerSlot(f, 130, program, [](const ZoneRecord &z) { return z.WeekRowY; });
    putPerSlot(f, 134, program, [](const ZoneRecord &z) { return z.TimeRowY; });
    putPerSlot(f, 138, program, [](const ZoneRecord &z) { return z.ClockOptions; });
    putPerSlot(f, 142, program, [](const ZoneRecord &z) { return z.YearFormat; });
    putPerSlot(f, 146, program, [](const ZoneRecord &z) { return z.MultiLine; });

    put(f, 150, program.ZoneCount);
    put(f, 151, program.ZoneCount);
    put(f, 152, display.ProgramCount);
    // The highest slot holding a clock zone, or 0 with none; with clocks in slots 1 and 3 it is 3.
    int lastClock = 0;
    for (int s = 1; s <= ZoneSlots; ++s)
        if (program.Zones[s].ZoneType == ClockZone)
            lastClock = s;
    put(f, 154, lastClock);
    put(f, 155, k);
    putPerSlot(f, 156, program, [](const ZoneRecord &z) { return z.ClearBeforePlay; });

    putClockGroup(
        f, 160, program, [](const ZoneRecord &z) { return z.YearX; }, [](const ZoneRecord &z) { return z.YearY; });
    putClockGroup(
        f, 172, program, [](const ZoneRecord &z) { return z.MonthX; }, [](const ZoneRecord &z) { return z.MonthY; });
    putClockGroup(
        f, 184, program, [](const ZoneRecord &z) { return z.DayX; }, [](const ZoneRecord &z) { return z.DayY; });
    putClockGroup(
        f, 196, program, [](const ZoneRecord &z) { return z.HourX; }, [](const ZoneRecord &z) { return z.HourY; });
    putClockGroup(
        f, 208, program, [](const ZoneRecord &z) { return z.MinuteX; }, [](const ZoneRecord &z) { return z.MinuteY; });
    putClockGroup(
        f, 220, program, [](const ZoneRecord &z) { return z.SecondX; }, [](const ZoneRecord &z) { return z.SecondY; });
    putClockGroup(
        f, 232, program, [](const ZoneRecord &z) { return z.WeekX; }, [](const ZoneRecord &z) { return z.WeekY; });

    putText(f, 244, FrameEnd);
    put(f, 250, IndexKind);
    put(f, 251, 0x01);
    return f;
}

// Takes the frame by value and rewrites only the address byte, so a prepared index frame can go to
// another target; a frame of 7 bytes or fewer comes back unchanged.
QByteArray withTarget(QByteArray indexFrame, const AddressSelectors &selectors)
{
    if (indexFrame.size() > 7)
        put(indexFrame, 7, addressRuleB(selectors));
    return indexFrame;
}

QByteArray programDataFrame(const AddressSelectors &selectors, int programNumber, int blockNumber, QByteArrayView data)
{
    QByteArray f(ProgramDataLength, '\0');
    putText(f, 0, FrameStart);
    put(f, 6, DataKind);
    put(f, 7, addressRuleB(selectors));
    put(f, 8, programNumber);
    put(f, 9, blockNumber);
    // At most 512 data bytes are copied to 10 … 521: a shorter block leaves the rest zero, and
    // longer data is cut.
    const qsizetype n = std::min<qsizetype>(data.size(), 512);
    for (qsizetype i = 0; i < n; ++i)
        f[10 + i] = data[i];
    putText(f, 522, FrameEnd);
    put(f, 528, DataKind);
    put(f, 529, 0x01);
    return f;
}

QByteArray transferLoadFrame(const AddressSelectors &selectors, int programNumber, uint8_t finalBlock)
{
    // Ten bytes without an end marker: six fixed lead bytes, 0xFF, then the target address, the
    // program number and the final block number.
    return bytesOf({0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xFF, addressRuleB(selectors), programNumber, finalBlock});
}

QByteArray brightnessFrame(const AddressSelectors &selectors, const QByteArray &cardModel, const BrightnessValues &v)
{
    return controlFrame(
        addressRuleA(selectors, cardModel),
        bytesOf({v.DayHour, v.DayMinute, v.NightHour, v.NightMinute, v.DayBrightness, v.NightBrightness}), 0xFF, 0xFF);
}

QByteArray borderFrame(const AddressSelectors &selectors, const QByteArray &cardModel, bool on)
{
    // The flag goes as the character '1' or '0', padded with 0xFE. Unlike the other control frames
    // it closes with 0xFF, 0xFE.
    return controlFrame(addressRuleA(selectors, cardModel), bytesOf({on ? '1' : '0', 0xFE, 0xFE, 0xFE, 0xFE, 0xFE}),
                        0xFF, 0xFE);
}

QByteArray timerFrame(const AddressSelectors &selectors, const QByteArray &cardModel, const QDateTime &now,
                      const PowerTimes &t)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Year % 100, month, day, weekday with Sunday as 0, hour, minute and second, then the power-on
    // and power-off times.
    return controlFrame(addressRuleA(selectors, cardModel),
                        bytesOf({date.year() % 100, date.month(), date.day(), date.dayOfWeek() % 7, time.hour(),
                                 time.minute(), time.second(), t.OnHour, t.OnMinute, t.OffHour, t.OffMinute}),
                        0xFF, 0xFF);
}

QByteArray powerFrame(const AddressSelectors &selectors, const QByteArray &cardModel, bool on)
{
    return controlFrame(addressRuleA(selectors, cardModel), bytesOf({on ? 1 : 0}), 0xFF, 0xFF);
}

QByteArray pauseFrame(const AddressSelectors &selectors, const QByteArray &cardModel, bool pause)
{
    const int v = pause ? 1 : 0;
    // The pause flag is sent twice.
    return controlFrame(addressRuleA(selectors, cardModel), bytesOf({v, v}), 0xFF, 0xFF);
}

QByteArray screenSetFrame(QByteArrayView parameterBlock)
{
    // Copied into a zero-filled buffer of the fixed length, so a short block is padded and a long
    // one cut. The frame always goes to the broadcast address.
    QByteArray block(ScreenParameterBlockLength, '\0');
    for (qsizetype i = 0; i < std::min<qsizetype>(parameterBlock.size(), ScreenParameterBlockLength); ++i)
        block[i] = parameterBlock[i];
    return controlFrame(BroadcastAddress, block, 0xFF, 0xFF);
}

QByteArray unitBoardTestFrame(int testAddressIndex, const QByteArray &cardModel)
{
    // The test goes to all cards when the broadcast item is chosen or the card is A-class;
    // otherwise to the item index plus one.
    const bool all = testAddressIndex == BroadcastItem || isClassA(cardModel);
    return bytesOf({'T', 'e', 's', all ? 0x54 : testAddressIndex + 1});
}

QByteArray communicationTestFrame(int testAddressIndex, const QByteArray &cardModel)
{
    const bool all = testAddressIndex == BroadcastItem || isClassA(cardModel);
    return bytesOf({'C', 'O', 'N', all ? 'E' : testAddressIndex + 1});
}

QByteArray readParametersFrame(int cardAddressIndex)
{
    // The address byte is itemAddress of the zero-based card address index.
    return bytesOf({'S', 'N', 'D', 'R', itemAddress(cardAddressIndex)});
}

QByteArray probeFrame()
{
    // Laid out like communicationTestFrame for index 0, with no use of the selectors.
    return bytesOf({'C', 'O', 'N', 0x01});
}

} // namespace lumetra

/*
 * Turns the main window's control buttons into single command-table commands on the link. Each
 * builds its frame from the current selectors and the display's card model. The save functions cut
 * the dialog values to bytes and store them in the current display record. They write those keys
 * to the default project file and copy the stored bytes into WorkingSettings, so all three agree.
 * The file also builds the timer dialog's clock text and the brightness list entries.
 */
#include "link/displaycontrol.h"

#include "model/displaykeys.h"
#include "model/gbk.h"
#include "model/inidocument.h"

namespace lumetra {

namespace {

uint8_t byteOf(int value)
{
    // Keeps only the low byte: 300 becomes 44 and -1 becomes 255.
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}

void writeDisplayKeys(const QString &defaultProject, const DisplayRecord &display,
                      std::initializer_list<DisplayField> fields)
{
    // Reads the whole file, writes the listed display fields into it and saves it back to the same
    // path.
    IniDocument ini = IniDocument::load(defaultProject);
    writeDisplayFields(ini, display, fields);
    ini.save(defaultProject);
}

} // namespace

CommandOutcome DisplayControl::SendPower(ControllerLink &link, WorkspaceState &state, bool on)
{
    // The frame is built before runCommand runs, from the selectors and card model as they stand
    // at the moment of the call.
    return link.runCommand(FrameKind::Power, powerFrame(link.selectors(), state.display().CardModel, on));
}

CommandOutcome DisplayControl::SendPAUSE(ControllerLink &link, WorkspaceState &state, bool pause)
{
    return link.runCommand(FrameKind::Pause, pauseFrame(link.selectors(), state.display().CardModel, pause));
}

CommandOutcome DisplayControl::SendTimer(ControllerLink &link, WorkspaceState &state, const QDateTime &now,
                                         const PowerTimes &times)
{
    return link.runCommand(FrameKind::Timer, timerFrame(link.selectors(), state.display().CardModel, now, times));
}

CommandOutcome DisplayControl::SendLight(ControllerLink &link, WorkspaceState &state, const BrightnessValues &values)
{
    return link.runCommand(FrameKind::Brightness, brightnessFrame(link.selectors(), state.display().CardModel, values));
}

CommandOutcome DisplayControl::Sendlsbk(ControllerLink &link, WorkspaceState &state, bool on)
{
    return link.runCommand(FrameKind::Border, borderFrame(link.selectors(), state.display().CardModel, on));
}

void DisplayControl::saveTimer(WorkspaceState &state, const QString &defaultProject, const PowerTimes &times)
{
    DisplayRecord &d = state.display();
    // Hours and minutes outside 0 … 255 wrap through byteOf before they are stored.
    d.PowerOnHour = byteOf(times.OnHour);
    d.PowerOnMinute = byteOf(times.OnMinute);
    d.PowerOffHour = byteOf(times.OffHour);
    d.PowerOffMinute = byteOf(times.OffMinute);
    writeDisplayKeys(defaultProject, d,
                     {&DisplayRecord::PowerOnHour, &DisplayRecord::PowerOnMinute, &DisplayRecord::PowerOffHour,
                      &DisplayRecord::PowerOffMinute});
    // WorkingSettings receives the narrowed bytes, not the raw dialog values, so it matches what
    // was written to the file.
    WorkingSettingsRecord &w = state.WorkingSettings;
    w.PowerOnHour = d.PowerOnHour;
    w.PowerOnMinute = d.PowerOnMinute;
    w.PowerOffHour = d.PowerOffHour;
    w.PowerOffMinute = d.PowerOffMinute;
}

void DisplayControl::saveBrightness(WorkspaceState &state, const QString &defaultProject,
                                    const BrightnessValues &values)
{
    DisplayRecord &d = state.display();
    // Same order as saveTimer: narrow into the display, write to the file, then mirror into
    // WorkingSettings.
    d.DayBrightnessHour = byteOf(values.DayHour);
    d.DayBrightnessMinute = byteOf(values.DayMinute);
    d.NightBrightnessHour = byteOf(values.NightHour);
    d.NightBrightnessMinute = byteOf(values.NightMinute);
    d.DayBrightness = byteOf(values.DayBrightness);
    d.NightBrightness = byteOf(values.NightBrightness);
    writeDisplayKeys(defaultProject, d,
                     {&DisplayRecord::DayBrightness, &DisplayRecord::NightBrightness, &DisplayRecord::DayBrightnessHour,
                      &DisplayRecord::DayBrightnessMinute, &DisplayRecord::NightBrightnessHour,
                      &DisplayRecord::NightBrightnessMinute});
    WorkingSettingsRecord &w = state.WorkingSettings;
    w.DayBrightnessHour = d.DayBrightnessHour;
    w.DayBrightnessMinute = d.DayBrightnessMinute;
    w.NightBrightnessHour = d.NightBrightnessHour;
    w.NightBrightnessMinute = d.NightBrightnessMinute;
    w.DayBrightness = d.DayBrightness;
    w.NightBrightness = d.NightBrightness;
}

QString DisplayControl::clockPanelText(const WorkspaceState &state, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Sunday's 7 becomes 0 and Monday … Saturday stay 1 … 6, so WeekdayNames is indexed from
    // Sunday; a Thursday picks entry 4.
    const int weekday = date.dayOfWeek() % 7; // Qt counts Monday 1 … Sunday 7
    // Numbers are not zero-padded: 08:06:01 shows as 8点6分1秒.
    return QStringLiteral("%1年%2月%3日%4点%5分%6秒")
               .arg(date.year())
               .arg(date.month())
               .arg(date.day())
               .arg(time.hour())
               .arg(time.minute())
               .arg(time.second()) +
           fromGbk(state.WeekdayNames[static_cast<std::size_t>(weekday)]);
}

QStringList DisplayControl::brightnessEntries()
{
    QStringList entries;
    entries.reserve(200);
    // Only the two ends carry a label; the list index is level − 1, so index 0 is level 1 and
    // index 199 is level 200.
    for (int level = 1; level <= 200; ++level) {
        if (level == 1)
            entries << QStringLiteral("1(最暗)");
        else if (level == 200)
            entries << QStringLiteral("200(最亮)");
        else
            entries << QString::number(level);
    }
    return entries;
}

} // namespace lumetra

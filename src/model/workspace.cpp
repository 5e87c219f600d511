/*
 * Sets up the in-memory workspace: the default working settings and name tables, the path fields
 * derived from a project path, and the labels of the status panels. It also resets a display and
 * its sixteen programs to defaults. InitLedDispJiemu copies WorkingSettings into the display, so
 * the working copy must already hold the wanted screen size and settings. refreshWorkingSettings
 * copies most of those fields back from the display.
 */
#include "model/workspace.h"

#include "model/gbk.h"

#include <QFileInfo>

namespace lumetra {

WorkspaceState::WorkspaceState()
{
    // Power and brightness bytes of the working copy, set when the main
    // window is created; everything else of it starts at zero.
    WorkingSettings.PowerOnHour = 7;
    WorkingSettings.PowerOnMinute = 0;
    WorkingSettings.PowerOffHour = 7;
    WorkingSettings.PowerOffMinute = 0;
    WorkingSettings.DayBrightnessHour = 7;
    WorkingSettings.DayBrightnessMinute = 0;
    WorkingSettings.NightBrightnessHour = 20;
    WorkingSettings.NightBrightnessMinute = 0;
    WorkingSettings.DayBrightness = 10;
    WorkingSettings.NightBrightness = 10;

    // Sunday comes first here, unlike ProgramRecord::Weekdays, which start on Monday. Each name is
    // converted from UTF-8 source text to GBK.
    static const char *const weekdays[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    for (int i = 0; i < 7; ++i)
        WeekdayNames[static_cast<std::size_t>(i)] = toGbk(QString::fromUtf8(weekdays[i]));
    // This yields "00" through "09" for i = 0 to 9.
    for (int i = 0; i < 10; ++i)
        TwoDigitNames[static_cast<std::size_t>(i)] = QByteArray("0") + QByteArray::number(i);
}

Workspace::Workspace() : m_planes(std::make_unique<FramePlanes>()) {}

void setProjectPath(WorkspaceState &state, const QString &fullPath)
{
    const QFileInfo info(fullPath);
    // absolutePath ends in a slash only for a root folder. Adding one keeps folder + name a valid
    // path. For example, "/home/p/Project.zvp" gives folder "/home/p/", name "Project.zvp" and
    // base "Project".
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    state.ProjectFolder = folder;
    state.ProjectFileName = info.fileName();
    state.ProjectPath = state.ProjectFolder + state.ProjectFileName;
    // The last four characters are dropped as the extension, as in ".zvp".
    state.ProjectBaseName = state.ProjectFileName.left(state.ProjectFileName.size() - 4);
}

QString unitBoardTypeName(int unitBoardType)
{
    // Types 2 and 3 share one label, and any other value gives an empty string.
    switch (unitBoardType) {
    case 0:
        return QStringLiteral("户内屏");
    case 1:
        return QStringLiteral("P16单元板");
    case 2:
    case 3:
        return QStringLiteral("P10单元板");
    default:
        return QString();
    }
}

QString colorTypeName(int colorType)
{
    switch (colorType) {
    case 0:
        return QStringLiteral("单色");
    case 1:
        return QStringLiteral("双色");
    case 2:
        return QStringLiteral("全彩");
    default:
        return QString();
    }
}

QString linkTypeName(int linkType)
{
    switch (linkType) {
    case 0:
        return QStringLiteral("本地串口通讯");
    case 1:
        return QStringLiteral("TCP通讯");
    case 2:
        return QStringLiteral("GSM");
    case 3:
        return QStringLiteral("GPRS/GSM");
    default:
        return QString();
    }
}

void setPortPanels(WorkspaceState &state)
{
    const DisplayRecord &d = state.display();
    // Host and port are shown only for link type 1 (TCP通讯) with a host set. Type 1 without a host
    // falls back to the serial port and baud rate.
    if (d.LinkType == 1 && !d.NetworkHost.isEmpty()) {
        state.StatusPanels[PanelPort] = fromGbk(d.NetworkHost);
        state.StatusPanels[PanelRate] = QString::number(d.NetworkPort);
        return;
    }
    state.StatusPanels[PanelPort] = fromGbk(d.SerialPort);
    state.StatusPanels[PanelRate] = QString::number(d.BaudRate);
}

// Any rate outside the six listed becomes 9600. For example, 14400 or 0 both give 9600.
int32_t mapBaudRate(int32_t rate)
{
    switch (rate) {
    case 4800:
    case 9600:
    case 19200:
    case 38400:
    case 57600:
    case 115200:
        return rate;
    default:
        return 9600;
    }
}

// The fresh zone takes its width and height from the working settings rather than from the old
// zone.
static void resetZone(ZoneRecord &zone, const WorkingSettingsRecord &settings)
{
    // BackColor and the fourteen clock positions survive a reset.
    ZoneRecord fresh;
    fresh.Height = settings.ScreenHeight;
    fresh.Width = settings.ScreenWidth;
    fresh.BackColor = zone.BackColor;
    fresh.YearX = zone.YearX;
    fresh.YearY = zone.YearY;
    fresh.MonthX = zone.MonthX;
    fresh.MonthY = zone.MonthY;
    fresh.DayX = zone.DayX;
    fresh.DayY = zone.DayY;
    fresh.HourX = zone.HourX;
    fresh.HourY = zone.HourY;
    fresh.MinuteX = zone.MinuteX;
    fresh.MinuteY = zone.MinuteY;
    fresh.SecondX = zone.SecondX;
    fresh.SecondY = zone.SecondY;
    fresh.WeekX = zone.WeekX;
    fresh.WeekY = zone.WeekY;
    fresh.YearFormat = fresh.ZoneType == TextZone ? 0 : 1;
    zone = std::move(fresh);
}

void resetSchedule(ProgramRecord &program)
{
    program.PlayDuration = 0;
    program.TimedPlay = 0;
    program.StartDate = "2009-05-05";
    program.StopDate = "2009-05-05";
    program.Weekdays.fill(1);
    program.StartTimes = {"00:00:00", "05:00:00", "08:00:00", "17:30:00", "22:00:00"};
    program.StopTimes = {"05:00:00", "08:00:00", "17:30:00", "22:00:00", "23:59:59"};
    program.Volumes.fill(0);
    program.VoiceGender = 0;
}

void InitLedDispJiemu(WorkspaceState &state)
{
    // The path fields are rebuilt from ProjectFolder and ProjectFileName with the same
    // four-character cut as setProjectPath.
    state.ProjectPath = state.ProjectFolder + state.ProjectFileName;
    state.ProjectBaseName = state.ProjectFileName.left(state.ProjectFileName.size() - 4);

    DisplayRecord &display = state.display();
    const WorkingSettingsRecord &settings = state.WorkingSettings;
    display.DisplayName = toGbk(u"显示屏-1");
    // Only the DisplaySettings base is overwritten, including user name and password. The name,
    // link, storage and program fields are set separately below.
    static_cast<DisplaySettings &>(display) = settings;

    display.SerialPort = state.ComPort.PortName;
    display.BaudRate = mapBaudRate(state.ComPort.BaudRate);

    display.StorageSize = 409600;
    display.StorageUsed = 0;
    display.ProgramCount = 0;
    display.MaxProgramCount = 16;

    // The board label is taken from the UnitBoardType just copied from the working settings.
    state.StatusPanels[PanelBoard] = unitBoardTypeName(display.UnitBoardType);
    state.WorkingProgramCount = display.ProgramCount;

    for (int n = 1; n <= MaxPrograms; ++n) {
        ProgramRecord &program = display.Programs[n];
        // IDs run from 0 to 15 while names run from 节目1 to 节目16. For example, program 3 gets ID 2
        // and the name 节目3.
        program.ProgramId = static_cast<uint8_t>(n - 1);
        program.ProgramName = toGbk(u"节目") + QByteArray::number(n);
        program.ZoneCount = 1;
        program.Template = 1;
        // All four slots are reset, whether or not the template uses them.
        for (ZoneRecord &zone : program.Zones)
            resetZone(zone, settings);
        resetSchedule(program);
    }
}

void InitLedDispJiemu(Workspace &workspace)
{
    // The frame planes are cleared along with the model, so no picture from the previous project
    // remains.
    workspace.planes().clear();
    InitLedDispJiemu(static_cast<WorkspaceState &>(workspace));
}

void refreshWorkingSettings(WorkspaceState &state)
{
    // UserName, Password and UnitBoardType are not copied back and keep their working values.
    const DisplayRecord &d = state.display();
    WorkingSettingsRecord &s = state.WorkingSettings;
    s.ScreenWidth = d.ScreenWidth;
    s.ScreenHeight = d.ScreenHeight;
    s.ColorType = d.ColorType;
    s.GrayLevel = d.GrayLevel;
    s.RefreshRate = d.RefreshRate;
    s.CardModel = d.CardModel;
    s.UsbCarriesSettings = d.UsbCarriesSettings;
    s.CardAddress = d.CardAddress;
    s.PowerOnHour = d.PowerOnHour;
    s.PowerOnMinute = d.PowerOnMinute;
    s.PowerOffHour = d.PowerOffHour;
    s.PowerOffMinute = d.PowerOffMinute;
    s.DayBrightnessHour = d.DayBrightnessHour;
    s.DayBrightnessMinute = d.DayBrightnessMinute;
    s.NightBrightnessHour = d.NightBrightnessHour;
    s.NightBrightnessMinute = d.NightBrightnessMinute;
    s.DayBrightness = d.DayBrightness;
    s.NightBrightness = d.NightBrightness;
    s.ColorThreshold = d.ColorThreshold;
    s.DataLogic = d.DataLogic;
    s.OeLogic = d.OeLogic;
    s.PowerOnText = d.PowerOnText;
    s.LinkType = d.LinkType;
}

QString screenSizeText(int height, int width)
{
    // Height comes before width in both the arguments and the text. For example, (16, 64) gives
    // "显示屏大小:16*64".
    return QStringLiteral("显示屏大小:%1*%2").arg(height).arg(width);
}

QString registeredUserText(const QByteArray &userName)
{
    return QStringLiteral("注册用户:") + fromGbk(userName);
}

} // namespace lumetra

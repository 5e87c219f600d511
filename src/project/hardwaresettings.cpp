/*
 * Moves the hardware dialog's choices between the dialog, the working settings and the current
 * display record, and writes them to a project file in the INI format.
 * HardwareChoice::fromWorkingSettings fills the dialog, and saveParameters takes its answers back.
 * saveParameters copies the answers into the working settings, then into the display, refreshes
 * the status panels, adapts the zones to the new size and writes the display and zone sizes to the
 * default project. The card-class and user handlers each change a few display fields in memory.
 * Most of them also write those fields to a project file.
 */
#include "project/hardwaresettings.h"

#include "model/displaykeys.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectkeys.h"
#include "project/zoneadaptation.h"

#include <algorithm>

namespace lumetra {

namespace {

// Encodes a UTF-16 literal to GBK, the bytes the display records store, so comparisons with fields
// such as CardModel match byte for byte.
QByteArray g(const char16_t *text)
{
    return toGbk(QStringView(text));
}

// Writes only the display's SerialPort and BaudRate keys, leaving the rest of the document as
// loaded.
void writePortKeys(IniDocument &ini, const DisplayRecord &d)
{
    writeDisplayFields(ini, d, {&DisplayRecord::SerialPort, &DisplayRecord::BaudRate});
}

} // namespace

// CardAddress is 1-based in the record but the selector index is 0-based, so address 1 becomes
// index 0. The integer switches become true only when positive.
HardwareChoice HardwareChoice::fromWorkingSettings(const WorkingSettingsRecord &s)
{
    HardwareChoice c;
    c.UnitBoardType = s.UnitBoardType;
    c.RefreshRate = s.RefreshRate;
    c.ScreenHeight = s.ScreenHeight;
    c.ColorThreshold = s.ColorThreshold;
    c.ScreenWidth = s.ScreenWidth;
    c.ColorType = s.ColorType;
    c.GrayLevel = s.GrayLevel;
    c.CardAddressIndex = s.CardAddress - 1;
    c.UsbCarriesSettings = s.UsbCarriesSettings > 0;
    c.CardClassIndex = HardwareSettings::cardClassIndex(s.CardModel);
    c.DataLogic = s.DataLogic > 0;
    c.OeLogic = s.OeLogic > 0;
    return c;
}

// Class index 1 gives the B name and 2 the C name. Every other index, including out-of-range ones
// such as 5, gives the A name.
QByteArray HardwareSettings::cardModelName(int classIndex)
{
    switch (classIndex) {
    case 2:
        return g(u"C类卡");
    case 1:
        return g(u"B类卡");
    default:
        return g(u"A类卡");
    }
}

// The inverse of cardModelName, except that any unrecognised model, an empty one included, maps to
// index 2. A garbled CardModel therefore shows as the C class in the dialog.
int HardwareSettings::cardClassIndex(const QByteArray &cardModel)
{
    if (cardModel == g(u"A类卡"))
        return 0;
    if (cardModel == g(u"B类卡"))
        return 1;
    return 2;
}

QString HardwareSettings::sizeChangedMessage()
{
    return QStringLiteral("该注意显示屏的大小改变,系统对各节目做自适应调整,请\r\n"
                          "查看一下当前节目表中的所有节目的分区大小和信息是否还符合你的要求。");
}

// True only for unit board types 0 and 3.
bool HardwareSettings::logicLevelsFor(int unitBoardType)
{
    return unitBoardType == 0 || unitBoardType == 3;
}

// The order matters: the working settings are set first, the display is copied from them, and the
// zones are adapted before the loop writes zone sizes, so the file receives the adapted Height and
// Width. The display name is reset to the same fixed GBK name on every save.
void HardwareSettings::saveParameters(WorkspaceState &state, const QString &defaultProject, const HardwareChoice &c)
{
    WorkingSettingsRecord &w = state.WorkingSettings;
    w.ColorThreshold = c.ColorThreshold;
    w.ScreenWidth = c.ScreenWidth;
    w.ScreenHeight = c.ScreenHeight;
    w.ColorType = c.ColorType;
    w.GrayLevel = c.GrayLevel;
    w.CardAddress = c.CardAddressIndex + 1;
    w.UsbCarriesSettings = c.UsbCarriesSettings ? 1 : 0;
    w.CardModel = cardModelName(c.CardClassIndex);
    w.UnitBoardType = c.UnitBoardType;
    w.RefreshRate = c.RefreshRate;
    w.DataLogic = c.DataLogic ? 1 : 0;
    w.OeLogic = c.OeLogic ? 1 : 0;

    DisplayRecord &d = state.display();
    // ProjectPath is rebuilt from folder and file name, although the writes below go to
    // defaultProject.
    state.ProjectPath = state.ProjectFolder + state.ProjectFileName;
    d.DisplayName = g(u"显示屏-1");
    d.ScreenWidth = w.ScreenWidth;
    d.CardAddress = w.CardAddress;
    d.UsbCarriesSettings = w.UsbCarriesSettings;
    d.CardModel = w.CardModel;
    d.ScreenHeight = w.ScreenHeight;
    d.ColorType = w.ColorType;
    d.ColorThreshold = w.ColorThreshold;
    d.GrayLevel = w.GrayLevel;
    d.RefreshRate = w.RefreshRate;
    d.DataLogic = w.DataLogic;
    d.OeLogic = w.OeLogic;
    d.UnitBoardType = w.UnitBoardType;

    state.StatusPanels[PanelScreenSize] = screenSizeText(d.ScreenHeight, d.ScreenWidth);
    state.StatusPanels[PanelColour] = colorTypeName(d.ColorType);
    // The same names as everywhere else: type 2 is a P10 interface.
    state.StatusPanels[PanelBoard] = unitBoardTypeName(d.UnitBoardType);

    // Every program's zones are fitted to the new width and height before anything is written.
    adaptZonesToSize(d, state.WorkingProgramCount, d.ScreenWidth, d.ScreenHeight);

    const ProjectKeys &k = ProjectKeys::get();
    IniDocument ini = IniDocument::load(defaultProject);
    using D = DisplayRecord;
    writeDisplayFields(ini, d,
                       {&D::DisplayName,
                        &D::ScreenWidth,
                        &D::ScreenHeight,
                        &D::ColorType,
                        &D::GrayLevel,
                        &D::CardModel,
                        &D::CardAddress,
                        &D::UsbCarriesSettings,
                        &D::ColorThreshold,
                        &D::RefreshRate,
                        &D::DataLogic,
                        &D::OeLogic,
                        &D::SerialPort,
                        &D::BaudRate,
                        &D::UserName,
                        &D::Password,
                        &D::LinkType,
                        &D::UnitBoardType,
                        &D::PowerOnHour,
                        &D::PowerOnMinute,
                        &D::PowerOffHour,
                        &D::PowerOffMinute,
                        &D::DayBrightness,
                        &D::NightBrightness,
                        &D::DayBrightnessHour,
                        &D::DayBrightnessMinute,
                        &D::NightBrightnessHour,
                        &D::NightBrightnessMinute});
    // The count is clamped to 0..MaxPrograms so a bad ProgramCount cannot index past Programs.
    // Programs and zones are both numbered from 1, and only zone Height and Width keys are written
    // here.
    const int count = std::clamp(d.ProgramCount, 0, MaxPrograms);
    for (int n = 1; n <= count; ++n) {
        const QByteArray section = k.programSection(n);
        for (int s = 1; s <= MaxZonesUsed; ++s) {
            const ZoneRecord &z = d.Programs[n].Zones[s];
            ini.setValue(section, k.zone[std::size_t(s)].Height, QByteArray::number(z.Height));
            ini.setValue(section, k.zone[std::size_t(s)].Width, QByteArray::number(z.Width));
        }
    }
    ini.save(defaultProject);
}

// Class index 0 gets 4800 baud and every other class gets 19200. ComPort follows, so the port
// opens at the display's rate. The link type is taken from the working settings, written with the
// port keys to the default project, and the port panels are then refreshed.
void HardwareSettings::cardClassChanged(WorkspaceState &state, const QString &defaultProject, int classIndex)
{
    DisplayRecord &d = state.display();
    d.CardModel = cardModelName(classIndex);
    d.BaudRate = classIndex == 0 ? 4800 : 19200;
    state.ComPort.BaudRate = d.BaudRate;
    d.LinkType = state.WorkingSettings.LinkType;

    IniDocument ini = IniDocument::load(defaultProject);
    writeDisplayFields(ini, d, {&DisplayRecord::LinkType});
    writePortKeys(ini, d);
    ini.save(defaultProject);
    setPortPanels(state);
}

// Compares the GBK form of the entry with the display's Password. An empty entry passes only when
// the stored password is empty, as cancelPassword leaves it.
bool HardwareSettings::gateAccepts(const WorkspaceState &state, const QString &entry)
{
    return toGbk(entry) == state.display().Password;
}

// The old credentials are checked against the working settings, not the display. On a mismatch it
// returns false with nothing changed. On success both records get the new pair, which is written
// to ProjectPath rather than the default project.
bool HardwareSettings::saveUser(WorkspaceState &state, const QString &oldUser, const QString &oldPassword,
                                const QString &newUser, const QString &newPassword)
{
    WorkingSettingsRecord &w = state.WorkingSettings;
    if (toGbk(oldUser) != w.UserName || toGbk(oldPassword) != w.Password)
        return false;
    w.UserName = toGbk(newUser);
    w.Password = toGbk(newPassword);
    state.display().UserName = w.UserName;
    state.display().Password = w.Password;
    IniDocument ini = IniDocument::load(state.ProjectPath);
    writeDisplayFields(ini, state.display(), {&DisplayRecord::UserName, &DisplayRecord::Password});
    ini.save(state.ProjectPath);
    state.StatusPanels[PanelUser] = registeredUserText(w.UserName);
    return true;
}

// Sets user and password to the same fixed value in both records and the user panel. Nothing is
// written to a file here.
void HardwareSettings::restoreFactoryPassword(WorkspaceState &state)
{
    const QByteArray factory = "947";
    state.WorkingSettings.UserName = factory;
    state.WorkingSettings.Password = factory;
    state.display().UserName = factory;
    state.display().Password = factory;
    state.StatusPanels[PanelUser] = registeredUserText(factory);
}

// Keeps the fixed user name but empties the password in both records, in memory only.
void HardwareSettings::cancelPassword(WorkspaceState &state)
{
    const QByteArray factory = "947";
    state.WorkingSettings.UserName = factory;
    state.WorkingSettings.Password.clear();
    state.display().UserName = factory;
    state.display().Password.clear();
    state.StatusPanels[PanelUser] = registeredUserText(factory);
}

} // namespace lumetra

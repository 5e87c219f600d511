#pragma once

#include "model/frameplanes.h"
#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace lumetra {

// Port name and rate of the one serial port object, as far as the model needs
// them (reset copies them into the display record).
struct SerialComponentSettings
{
    QByteArray PortName = "COM1";
    int32_t BaudRate = 4800;
};

inline constexpr int StatusPanelCount = 10;

// The status panels of the main window, by what they show (7 and 8 stay empty).
enum StatusPanel : int {
    PanelScreenSize = 0, // "显示屏大小:H*W"
    PanelColour = 1,
    PanelBoard = 2, // the module type
    PanelLink = 3,
    PanelPort = 4,
    PanelRate = 5, // the baud rate, or the network port
    PanelFile = 6, // the content file of the zone shown
    PanelUser = 9, // "注册用户:" and the user
};

// Guard flags (UiReady, LayoutLoading, ClockLoading): set while controls are
// filled from the model, so their change handlers do not write back.
inline constexpr int32_t GuardSet = 200;
inline constexpr int32_t GuardClear = 0;

// ModifiedFlag: what was typed since the last toolbar save.
inline constexpr int32_t NothingTyped = 0;
inline constexpr int32_t TextTyped = 100;
inline constexpr int32_t ClockTextTyped = 200;

// Holds a flag at one value for a scope and leaves it at another when the
// scope ends, however it ends.
class FlagScope
{
public:
    FlagScope(int32_t &flag, int32_t during, int32_t after) : m_flag(flag), m_after(after) { m_flag = during; }
    ~FlagScope() { m_flag = m_after; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

    // A loading guard (LayoutLoading, ClockLoading) set for the scope.
    static FlagScope loading(int32_t &flag) { return FlagScope(flag, GuardSet, GuardClear); }
    // The window not ready (UiReady) for the scope, ready after it.
    static FlagScope notReady(int32_t &uiReady) { return FlagScope(uiReady, GuardClear, GuardSet); }

private:
    int32_t &m_flag;
    int32_t m_after;
};

// The texts of the size and user panels.
QString screenSizeText(int height, int width);
QString registeredUserText(const QByteArray &userName);

// Which selector gives the address an acknowledgement must carry.
enum ReplyAddressSourceKind : int32_t {
    ReplyToCardAddress = 0,    // the display's CardAddress
    ReplyToTestAddress = 1,    // the hardware dialog's test-address selector
    ReplyToTargetSelector = 2, // the main window's target selector
};

// Everything of the editing state that can be copied: a load works on a copy
// and is taken over only when it succeeds.
struct WorkspaceState
{
    std::array<DisplayRecord, MaxDisplays> Displays;

    int32_t CurrentDisplay = 0;
    int32_t CurrentProgram = 0;
    int32_t CurrentZone = 1;
    int32_t CurrentTemplate = 1;
    int32_t WorkingProgramCount = 0;

    WorkingSettingsRecord WorkingSettings;
    SerialComponentSettings ComPort;

    // Guard flags: while a guard is set, the handlers it fences do nothing.
    int32_t UiReady = 0;
    int32_t LayoutLoading = 0;
    int32_t ClockLoading = 0;
    int32_t PlayModeLoading = 0;
    int32_t ModifiedFlag = 0; // NothingTyped, TextTyped or ClockTextTyped
    bool FirstShow = true;

    // The open project. Paths use "/", ProjectFolder ends in "/".
    QString ProjectFolder;
    QString ProjectFileName;
    QString ProjectPath;
    QString ProjectBaseName;

    std::array<QByteArray, 7> WeekdayNames;   // index 0 = Sunday
    std::array<QByteArray, 10> TwoDigitNames; // "00" … "09"

    // Texts for the main window's status panels, kept with the model so that
    // the core can set them without knowing the window.
    std::array<QString, StatusPanelCount> StatusPanels;

    // Serial reply state.
    int32_t ReplyCode = 0;
    QByteArray ReplyBuffer;
    int32_t ReplyCount = 0;
    int32_t ReplyAddressSource = ReplyToTargetSelector;

    WorkspaceState();

    // The reply state as every main-window command leaves it before it opens
    // the port: nothing received, answers checked against the target selector.
    void resetReplies()
    {
        ReplyBuffer.clear();
        ReplyCount = 0;
        ReplyAddressSource = ReplyToTargetSelector;
    }

    DisplayRecord &display() { return Displays.at(static_cast<std::size_t>(CurrentDisplay)); }
    const DisplayRecord &display() const { return Displays.at(static_cast<std::size_t>(CurrentDisplay)); }
    ProgramRecord &program(int n) { return display().Programs[n]; }
    const ProgramRecord &program(int n) const { return display().Programs[n]; }
    ProgramRecord &currentProgram() { return program(CurrentProgram); }
    ZoneRecord &currentZone() { return currentProgram().Zones[CurrentZone]; }
};

// The state plus the frame planes, which are allocated once and never copied.
class Workspace : public WorkspaceState
{
public:
    Workspace();
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    FramePlanes &planes() { return *m_planes; }
    const FramePlanes &planes() const { return *m_planes; }

    // Takes over a state prepared on a copy, keeping the planes.
    void adopt(WorkspaceState &&state) { static_cast<WorkspaceState &>(*this) = std::move(state); }

private:
    std::unique_ptr<FramePlanes> m_planes;
};

// Sets ProjectFolder, ProjectFileName, ProjectPath and ProjectBaseName from a
// full file name, as Open and Save As do.
void setProjectPath(WorkspaceState &state, const QString &fullPath);

// The working settings refreshed from the current display, as every showing
// of a display, program or zone does: sizes, colour, grey, refresh, card
// class, USB settings, address, the power and brightness times and levels,
// threshold, logic levels, power-on text and link type. The user, password
// and module type are the load's to set.
void refreshWorkingSettings(WorkspaceState &state);

// Resets the current display to its defaults. The overload on the state
// leaves the planes to the caller.
void InitLedDispJiemu(WorkspaceState &state);
void InitLedDispJiemu(Workspace &workspace);

// Schedule fields of a program back to their reset values.
void resetSchedule(ProgramRecord &program);

// Module type shown in status panel 2.
QString unitBoardTypeName(int unitBoardType);
QString colorTypeName(int colorType);
QString linkTypeName(int linkType);
// Status panels 4 and 5 for the display's link: the serial port and its
// baud rate, or for "TCP通讯" with an address the host and its port.
void setPortPanels(WorkspaceState &state);

// Mapped as the serial component maps its rates: the six it knows, else 9600.
int32_t mapBaudRate(int32_t rate);

} // namespace lumetra

/*
 * Reads and writes a project file: display keys from a shared table, network keys, one section per
 * program, and each text zone's separate text file. walkProgram describes a program section's keys
 * once, in write order. Reader fills the state's records from an IniDocument, parsing numbers
 * strictly and collecting warnings, while Writer sets the same keys back and queues text files in
 * a FileBatch. Loads read into a copy of the state that replaces the live one only after the whole
 * file has been read. Saves start from the existing file so unknown lines survive, commit the
 * project file and text files together, and restore the earlier state if anything throws.
 */
#include "model/projectfile.h"

#include "model/contentfiles.h"
#include "model/displaykeys.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectkeys.h"
#include "model/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace lumetra {

namespace {

// Walks the keys of one program section in the order they are written, so
// that reading and writing share one description of the section.
template <typename V>
void walkProgram(V &v, const QByteArray &section, ProgramRecord &p, int programNo, int32_t screenWidth,
                 const QByteArray &defaultFile)
{
    // V must supply field overloads for QByteArray, int32_t and uint8_t members, plus contentFile;
    // Reader and Writer both do.
    const ProjectKeys &k = ProjectKeys::get();
    const QByteArray width = QByteArray::number(screenWidth);
    // The defaults are indexed by zone slot 1 to 4, and slot 0 is unused. With a screen width of
    // 128, zone 4 defaults to X 0, Y 32 and width 128.
    const QByteArray xDefaults[5] = {"", "0", "0", "64", "0"};
    const QByteArray yDefaults[5] = {"", "0", "16", "16", "32"};
    const QByteArray widthDefaults[5] = {"", width, "64", "64", width};

    auto zoneBlock = [&](int n) {
        const ProjectKeys::ZoneKeys &zk = k.zone[static_cast<std::size_t>(n)];
        ZoneRecord &z = p.Zones[n];
        v.field(section, zk.InUse, z.InUse, "0");
        // ZoneType is walked before the content file, because contentFile looks at it to decide
        // whether to read or write text.
        v.field(section, zk.ZoneType, z.ZoneType, "0");
        v.field(section, zk.X, z.X, xDefaults[n]);
        v.field(section, zk.Y, z.Y, yDefaults[n]);
        v.field(section, zk.Height, z.Height, "16");
        v.field(section, zk.ContentHeight, z.ContentHeight, "16");
        v.field(section, zk.SingleLine, z.SingleLine, "0");
        v.field(section, zk.Width, z.Width, widthDefaults[n]);
        v.contentFile(section, zk.ContentFile, z, programNo, n, defaultFile);
        v.field(section, zk.PlayMode, z.PlayMode, "1");
        v.field(section, zk.ClearBeforePlay, z.ClearBeforePlay, "1");
        v.field(section, zk.Speed, z.Speed, "3");
        v.field(section, zk.StayTime, z.StayTime, "4");
    };
    auto clockBlock = [&](int n) {
        const ProjectKeys::ClockKeys &ck = k.clock[static_cast<std::size_t>(n)];
        ZoneRecord &z = p.Zones[n];
        v.field(section, ck.ClockText, z.ClockText, QByteArray());
        v.field(section, ck.FontIndex, z.FontIndex, "0");
        v.field(section, ck.FontSizeIndex, z.FontSizeIndex, "1");
        v.field(section, ck.BackColor, z.BackColor, "4");
        v.field(section, ck.ForeColor, z.ForeColor, "1");
        v.field(section, ck.ClockStyle, z.ClockStyle, "0");
        v.field(section, ck.InfoX, z.InfoX, "0");
        v.field(section, ck.InfoY, z.InfoY, "0");
        v.field(section, ck.InfoSpacing, z.InfoSpacing, "0");
        v.field(section, ck.WeekRowY, z.WeekRowY, "0");
        v.field(section, ck.TimeRowY, z.TimeRowY, "16");
        v.field(section, ck.ClockOptions, z.ClockOptions, "14");
        v.field(section, ck.YearFormat, z.YearFormat, "1");
        v.field(section, ck.MultiLine, z.MultiLine, "1");
    };
    auto positions = [&](int n) {
        const auto &keys = k.clock[static_cast<std::size_t>(n)].positions;
        ZoneRecord &z = p.Zones[n];
        int32_t *fields[14] = {&z.YearX, &z.YearY,   &z.MonthX,  &z.MonthY,  &z.DayX,    &z.DayY,  &z.HourX,
                               &z.HourY, &z.MinuteX, &z.MinuteY, &z.SecondX, &z.SecondY, &z.WeekX, &z.WeekY};
        for (std::size_t i = 0; i < 14; ++i)
            v.field(section, keys[i], *fields[i], "0");
    };

    // The defaults for an unnamed program: program 3 gets id 2 and ProgramPrefix followed by 3.
    const QByteArray programId = QByteArray::number(programNo - 1);
    const QByteArray programName = k.ProgramPrefix + QByteArray::number(programNo);
    v.field(section, k.ProgramId, p.ProgramId, programId);
    v.field(section, k.ProgramName, p.ProgramName, programName);
    v.field(section, k.ZoneCount, p.ZoneCount, "1");
    v.field(section, k.Template, p.Template, "1");

    // The Reader looks keys up by name, so this order matters only to the Writer, which appends
    // missing keys in call order.
    zoneBlock(1);
    clockBlock(1);
    clockBlock(2);
    for (int n = 1; n <= 4; ++n)
        positions(n);
    clockBlock(3);
    clockBlock(4);
    zoneBlock(2);
    zoneBlock(3);
    zoneBlock(4);

    // Each default stop time is the next slot's start, so the five slots cover the day.
    static const QByteArray startTimes[5] = {"00:00:00", "05:00:00", "08:00:00", "17:30:00", "22:00:00"};
    static const QByteArray stopTimes[5] = {"05:00:00", "08:00:00", "17:30:00", "22:00:00", "23:59:59"};
    v.field(section, k.TimedPlay, p.TimedPlay, "0");
    v.field(section, k.PlayDuration, p.PlayDuration, "0");
    for (std::size_t i = 0; i < 5; ++i)
        v.field(section, k.StartTimes[i], p.StartTimes[i], startTimes[i]);
    for (std::size_t i = 0; i < 5; ++i)
        v.field(section, k.StopTimes[i], p.StopTimes[i], stopTimes[i]);
    for (std::size_t i = 0; i < 5; ++i)
        v.field(section, k.Volumes[i], p.Volumes[i], "0");
    v.field(section, k.VoiceGender, p.VoiceGender, "0");
    v.field(section, k.StartDate, p.StartDate, "2009-05-05");
    v.field(section, k.StopDate, p.StopDate, "2009-05-05");
    for (std::size_t i = 0; i < 7; ++i)
        v.field(section, k.Weekdays[i], p.Weekdays[i], "1");
}

// Only optional sign and decimal digits, within 32 bits.
std::optional<int32_t> parseDecimal(QByteArrayView text)
{
    // An empty text, a bare sign, or any non-digit, a space included, is rejected.
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // The loop stops once the magnitude passes 2^31, so long digit strings cannot overflow.
        // "-2147483648" reaches INT32_MAX + 1, which is still allowed, and is negated to
        // INT32_MIN.
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // "+2147483648" gets through the loop but is rejected here.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return int32_t(value);
}

// The reading visitor for walkProgram: each field takes the file's value, or the fallback when the
// key is absent, and a present number that is not a plain decimal throws Error naming the file.
class Reader
{
public:
    Reader(const IniDocument &doc, const QString &file, WorkspaceState &state)
        : m_doc(doc), m_file(file), m_state(state)
    {
    }

    QByteArray raw(const QByteArray &section, const QByteArray &key, const QByteArray &fallback) const
    {
        return m_doc.value(section, key, fallback);
    }

    void field(const QByteArray &section, const QByteArray &key, QByteArray &out, const QByteArray &fallback)
    {
        out = raw(section, key, fallback);
    }

    void field(const QByteArray &section, const QByteArray &key, int32_t &out, const QByteArray &fallback)
    {
        out = number(section, key, fallback);
    }

    // Byte fields take the low eight bits of the number.
    void field(const QByteArray &section, const QByteArray &key, uint8_t &out, const QByteArray &fallback)
    {
        // For example, 300 is stored as 44 and -1 as 255.
        out = static_cast<uint8_t>(static_cast<uint32_t>(number(section, key, fallback)) & 0xFFu);
    }

    void contentFile(const QByteArray &section, const QByteArray &key, ZoneRecord &zone, int, int slot,
                     const QByteArray &fallback)
    {
        zone.ContentFile = raw(section, key, fallback);
        // TextUnread is cleared for every zone and set only when a text zone's file cannot be
        // found; the Writer then leaves that file alone instead of writing empty text over it.
        zone.TextUnread = false;
        if (zone.ZoneType != TextZone)
            return;
        zone.Text.clear();
        const QString path = contentFilePath(m_state, zone.ContentFile);
        const QFileInfo info(path);
        // A path that does not resolve, or that names no regular file, is not an error: the zone
        // is kept with empty text.
        if (path.isEmpty() || !info.isFile()) {
            zone.TextUnread = true;
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, file.errorString()), path);
        // CurrentZone is left at the slot of the last text zone read.
        m_state.CurrentZone = slot;
        zone.Text = textFromFileBytes(file.readAll());
    }

    // A count outside what the records hold is read as the nearest it can
    // be, and said so: a resave writes what was read.
    int32_t clamped(const QByteArray &section, const QByteArray &key, int32_t value, int32_t low, int32_t high)
    {
        // A Template of 7 is read as 4, and the warning names the file, section, key, both bounds
        // and both values.
        const int32_t inRange = std::clamp(value, low, high);
        if (inRange != value)
            warnings << QStringLiteral("项目文件 \"%1\" 中 [%2] 的 %3 的值 %4 超出 %5…%6，按 %7 读取。")
                            .arg(m_file, fromGbk(section), fromGbk(key))
                            .arg(value)
                            .arg(low)
                            .arg(high)
                            .arg(inRange);
        return inRange;
    }

    QStringList warnings;

private:
    // The fallback goes through the same parse, so an absent key yields its default number.
    int32_t number(const QByteArray &section, const QByteArray &key, const QByteArray &fallback) const
    {
        const QByteArray text = raw(section, key, fallback);
        if (const auto value = parseDecimal(text))
            return *value;
        throw Error(QStringLiteral("项目文件 \"%1\" 中 [%2] 的 %3 的值 \"%4\" 不是有效的整数。")
                        .arg(m_file, fromGbk(section), fromGbk(key), fromGbk(text)),
                    m_file);
    }

    const IniDocument &m_doc;
    QString m_file;
    WorkspaceState &m_state;
};

// The writing visitor for walkProgram: every field walked is set, whether or not the file had it,
// and the fallback is ignored.
class Writer
{
public:
    Writer(IniDocument &doc, WorkspaceState &state, FileBatch &files) : m_doc(doc), m_state(state), m_files(files) {}

    void field(const QByteArray &section, const QByteArray &key, const QByteArray &value, const QByteArray &)
    {
        m_doc.setValue(section, key, value);
    }
    void field(const QByteArray &section, const QByteArray &key, int32_t value, const QByteArray &)
    {
        m_doc.setValue(section, key, QByteArray::number(value));
    }
    void field(const QByteArray &section, const QByteArray &key, uint8_t value, const QByteArray &)
    {
        m_doc.setValue(section, key, QByteArray::number(unsigned(value)));
    }

    // A text zone's 文件 key is written with the stored name, then the text
    // file is written and the key written again with its name. A zone whose
    // file could not be read keeps an existing file and its stored name.
    void contentFile(const QByteArray &section, const QByteArray &key, ZoneRecord &zone, int programNo, int slot,
                     const QByteArray &)
    {
        // Writing the stored name first gives the key its place in the section; the later write
        // replaces that same line.
        m_doc.setValue(section, key, zone.ContentFile);
        if (zone.ZoneType != TextZone)
            return;
        const QString path = textFilePath(m_state, programNo, slot);
        // The symlink test catches a dangling link, which exists() reports as missing.
        if (zone.TextUnread && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
            return;
        // From here on the zone names the generated path, and the key is set again so the file
        // agrees.
        zone.ContentFile = toGbk(path);
        zone.TextUnread = false;
        // The bytes are only queued; nothing reaches the disk until the batch commits.
        m_files.add(path, textFileBytes(zone.Text));
        m_doc.setValue(section, key, zone.ContentFile);
    }

private:
    IniDocument &m_doc;
    WorkspaceState &m_state;
    FileBatch &m_files;
};

void readDisplay(Reader &reader, WorkspaceState &state, bool settingsToo)
{
    DisplayRecord &d = state.display();
    QByteArray baudText;
    for (const DisplayKey &entry : displayKeys()) {
        // Keys not marked always are read only for the default project name; for other files those
        // fields keep what the state already held.
        if (!entry.always && !settingsToo)
            continue;
        // std::visit picks the Reader::field overload that matches the member pointer's type.
        std::visit([&](auto member) { reader.field(entry.section, entry.key, d.*member, entry.fallback); },
                   entry.field);
        // The baud rate's raw text is kept so the status panel shows it as the file wrote it, not
        // as the parsed number.
        if (std::holds_alternative<int32_t DisplayRecord::*>(entry.field) &&
            std::get<int32_t DisplayRecord::*>(entry.field) == &DisplayRecord::BaudRate)
            baudText = reader.raw(entry.section, entry.key, entry.fallback);
    }
    // Counts outside 0..16 would address programs that do not exist.
    d.ProgramCount = reader.clamped(ProjectKeys::get().DisplayParams, displayKey(&DisplayRecord::ProgramCount).key,
                                    d.ProgramCount, 0, MaxPrograms);
    state.WorkingProgramCount = d.ProgramCount;
    // For other project files, the network keys, working settings and status panels are left as
    // they were.
    if (!settingsToo)
        return;
    const ProjectKeys &k = ProjectKeys::get();
    reader.field(k.NetworkSection, k.NetworkHost, d.NetworkHost, QByteArray());
    reader.field(k.NetworkSection, k.NetworkPort, d.NetworkPort, QByteArray::number(DefaultNetworkPort));

    WorkingSettingsRecord &ws = state.WorkingSettings;
    // The working settings and the port name are copied from the record just read, so both start
    // out equal.
    ws.ScreenWidth = d.ScreenWidth;
    ws.ScreenHeight = d.ScreenHeight;
    ws.PowerOnText = d.PowerOnText;
    ws.UserName = d.UserName;
    ws.Password = d.Password;
    ws.UnitBoardType = d.UnitBoardType;
    state.ComPort.PortName = d.SerialPort;
    state.StatusPanels[PanelScreenSize] = screenSizeText(d.ScreenHeight, d.ScreenWidth);
    state.StatusPanels[PanelColour] = colorTypeName(d.ColorType);
    state.StatusPanels[PanelBoard] = unitBoardTypeName(d.UnitBoardType);
    state.StatusPanels[PanelRate] = fromGbk(baudText);
    state.StatusPanels[PanelUser] = registeredUserText(d.UserName);
}

QStringList loadInto(WorkspaceState &state, const QString &path)
{
    InitLedDispJiemu(state);
    const IniDocument doc = IniDocument::load(path);
    Reader reader(doc, path, state);
    if (doc.encoding() == IniDocument::Encoding::Utf8WithBom)
        reader.warnings
            << QStringLiteral("项目文件 \"%1\" 是带 BOM 的 UTF-8 文本：已按 UTF-8 读取，保存时存为 GBK。").arg(path);
    // The settings keys are read only for a file named PROJECT.ZVP, in any folder and any letter
    // case.
    readDisplay(reader, state, isDefaultProjectName(path));

    DisplayRecord &d = state.display();
    // Zones whose section lacks the content-file key take this name in the project folder.
    const QByteArray defaultFile = toGbk(state.ProjectFolder + QStringLiteral("Test.zvf"));
    // ProgramCount is clamped already, so n stays within the Programs slots.
    for (int n = 1; n <= d.ProgramCount; ++n) {
        ProgramRecord &p = d.Programs[n];
        walkProgram(reader, ProjectKeys::get().programSection(n), p, n, d.ScreenWidth, defaultFile);
        // Out-of-range counts would make later code address missing slots.
        const QByteArray section = ProjectKeys::get().programSection(n);
        // The walk stored the raw counts first; here they are replaced by their clamped values,
        // with a warning for each change.
        p.ZoneCount = reader.clamped(section, ProjectKeys::get().ZoneCount, p.ZoneCount, 1, MaxZonesUsed);
        p.Template = reader.clamped(section, ProjectKeys::get().Template, p.Template, 1, 4);
    }
    return reader.warnings;
}

// A name as a wildcard pattern that matches only itself.
QString literalPattern(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        // Each wildcard character is wrapped in brackets: "a*b.zvp" becomes "a[*]b.zvp", so a
        // project named with '*' cannot match other projects' files.
        if (c == u'*' || c == u'?' || c == u'[')
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

// Saves cut short by a kill leave their temporaries; the next save of the
// same project removes them (its own files only).
void removeStaleSaves(const WorkspaceState &state, const QString &path)
{
    const QFileInfo project(path);
    removeStaleTemporaries(project.absolutePath(), {literalPattern(project.fileName())});
    // Two sweeps: temporaries of the project file beside it, and temporaries of text files whose
    // names start with the project's base name.
    removeStaleTemporaries(state.ProjectFolder, {literalPattern(state.ProjectBaseName) + QStringLiteral("*-*-*.txt")});
}

void saveFrom(WorkspaceState &state, const QString &path)
{
    // A folder or device is refused before anything is removed or read.
    const QString notFile = notAPlainFile(path);
    if (!notFile.isEmpty())
        throw Error(QStringLiteral("无法写入文件 \"%1\"：%2").arg(path, notFile), path);
    removeStaleSaves(state, path);
    // The existing file is loaded so keys and lines this code does not know are written back; a
    // missing file starts empty.
    IniDocument doc = IniDocument::load(path);
    // The text files and the project file are replaced together: a failure
    // anywhere leaves all of them as they were.
    FileBatch files;
    Writer writer(doc, state, files);
    DisplayRecord &d = state.display();
    // All display keys are written, even those that are read only from the default project file.
    for (const DisplayKey &entry : displayKeys())
        std::visit([&](auto member) { writer.field(entry.section, entry.key, d.*member, entry.fallback); },
                   entry.field);
    // Network keys appear only if a host is set or the file already has their section.
    writeNetworkKeys(doc, d);
    // The count is clamped again because the state may hold any value; sections of programs beyond
    // it are left in the file, since nothing is removed.
    const int count = std::clamp(d.ProgramCount, 0, MaxPrograms);
    for (int n = 1; n <= count; ++n)
        walkProgram(writer, ProjectKeys::get().programSection(n), d.Programs[n], n, d.ScreenWidth, QByteArray());
    // The project file joins the same batch as the text files, after them.
    files.add(path, doc.serialize());
    files.commit();
}

} // namespace

void writeNetworkKeys(IniDocument &ini, const DisplayRecord &display)
{
    const ProjectKeys &k = ProjectKeys::get();
    // A file with no network section and an empty host stays without one; once the section exists,
    // both keys are rewritten even when the host is empty.
    if (display.NetworkHost.isEmpty() && !ini.hasSection(k.NetworkSection))
        return;
    ini.setValue(k.NetworkSection, k.NetworkHost, display.NetworkHost);
    ini.setValue(k.NetworkSection, k.NetworkPort, QByteArray::number(display.NetworkPort));
}

bool isDefaultProjectName(const QString &path)
{
    return QFileInfo(path).fileName().compare(QLatin1String("PROJECT.ZVP"), Qt::CaseInsensitive) == 0;
}

QStringList LoadProject(WorkspaceState &state, const QString &path)
{
    // Loading into a copy means a throw leaves the caller's state untouched.
    WorkspaceState staged = state;
    QStringList warnings = loadInto(staged, path);
    state = std::move(staged);
    return warnings;
}

// Unlike the state-only overload, this one also clears the workspace's planes after adopting the
// result.
QStringList LoadProject(Workspace &workspace, const QString &path)
{
    WorkspaceState staged = workspace;
    QStringList warnings = loadInto(staged, path);
    workspace.adopt(std::move(staged));
    workspace.planes().clear();
    return warnings;
}

void SaveProject(Workspace &workspace, const QString &path)
{
    // saveFrom changes text zones' ContentFile and TextUnread as it goes, so on failure this
    // snapshot puts them back before rethrowing.
    WorkspaceState before = workspace;
    try {
        const auto notReady = FlagScope::notReady(workspace.UiReady);
        saveFrom(workspace, path);
    } catch (...) {
        workspace.adopt(std::move(before));
        throw;
    }
}

void newProject(Workspace &workspace)
{
    workspace.WorkingProgramCount = 0;
    InitLedDispJiemu(workspace);
}

QStringList openProjectFile(Workspace &workspace, const QString &path)
{
    WorkspaceState staged = workspace;
    // The path is set on the copy before loading, so a failed open also leaves the workspace's old
    // path in place.
    setProjectPath(staged, path);
    QStringList warnings = loadInto(staged, path);
    workspace.adopt(std::move(staged));
    workspace.planes().clear();
    return warnings;
}

void saveOpenProject(Workspace &workspace)
{
    SaveProject(workspace, workspace.ProjectPath);
}

void saveProjectAs(Workspace &workspace, const QString &path)
{
    // This snapshot holds the old path; SaveProject's own restore would only bring back the new
    // one, so a failed save-as needs this outer restore.
    WorkspaceState before = workspace;
    try {
        setProjectPath(workspace, path);
        SaveProject(workspace, workspace.ProjectPath);
    } catch (...) {
        workspace.adopt(std::move(before));
        throw;
    }
}

} // namespace lumetra

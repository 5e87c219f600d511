/*
 * Maps each DisplayRecord member to its project-file section, key and default through one table,
 * and writes chosen members back into an IniDocument. displayKeys builds the table once, and
 * displayKey finds a field's entry by comparing member pointers. displayValueText renders the
 * member's value as file text, and writeDisplayFields combines these steps for a list of fields.
 */
#include "model/displaykeys.h"

#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectkeys.h"

namespace lumetra {

// The display sections in the order they are written.
const std::vector<DisplayKey> &displayKeys()
{
    // Built on the first call and kept afterwards; the order of entries is the order in which
    // sections and keys are written.
    static const std::vector<DisplayKey> table = [] {
        const ProjectKeys &k = ProjectKeys::get();
        // Keys are written as UTF-16 literals and converted to GBK bytes, the same encoding the
        // project file's text is read with through fromGbk.
        auto g = [](const char16_t *s) { return toGbk(QStringView(s)); };
        const QByteArray &P = k.DisplayParams;
        // Defaults are kept as file text, numbers and names alike, such as "128" for the width.
        // Most entries sit in the DisplayParams section, and a few sit in sections of their own.
        return std::vector<DisplayKey>{
            {P, g(u"显示屏"), &DisplayRecord::DisplayName, g(u"显示屏-1"), false},
            {P, g(u"显示屏宽度"), &DisplayRecord::ScreenWidth, "128", false},
            {P, g(u"显示屏高度"), &DisplayRecord::ScreenHeight, "32", false},
            {P, g(u"显示屏颜色类型"), &DisplayRecord::ColorType, "0", false},
            {P, g(u"显示屏灰度"), &DisplayRecord::GrayLevel, "0", false},
            {P, g(u"控制卡型号"), &DisplayRecord::CardModel, g(u"A类卡"), false},
            {P, g(u"控制卡地址"), &DisplayRecord::CardAddress, "1", false},
            {P, g(u"开机时间小时"), &DisplayRecord::PowerOnHour, "7", false},
            {P, g(u"开机时间分钟"), &DisplayRecord::PowerOnMinute, "0", false},
            {P, g(u"关机时间小时"), &DisplayRecord::PowerOffHour, "7", false},
            {P, g(u"关机时间分钟"), &DisplayRecord::PowerOffMinute, "0", false},
            {P, g(u"白天亮度"), &DisplayRecord::DayBrightness, "150", false},
            {P, g(u"晚上亮度"), &DisplayRecord::NightBrightness, "150", false},
            {P, g(u"白天亮度时间小时"), &DisplayRecord::DayBrightnessHour, "7", false},
            {P, g(u"白天亮度时间分钟"), &DisplayRecord::DayBrightnessMinute, "0", false},
            {P, g(u"晚上亮度时间小时"), &DisplayRecord::NightBrightnessHour, "19", false},
            {P, g(u"晚上亮度时间分钟"), &DisplayRecord::NightBrightnessMinute, "0", false},
            {P, g(u"u盘"), &DisplayRecord::UsbCarriesSettings, "0", false},
            {P, g(u"颜色阀值"), &DisplayRecord::ColorThreshold, "127", false},
            {P, g(u"刷新频率"), &DisplayRecord::RefreshRate, "100", false},
            {P, g(u"数据逻辑"), &DisplayRecord::DataLogic, "1", false},
            {P, g(u"OE逻辑"), &DisplayRecord::OeLogic, "1", false},
            {k.SerialSection, g(u"串口"), &DisplayRecord::SerialPort, "COM1", false},
            {k.SerialSection, g(u"波特率"), &DisplayRecord::BaudRate, "4800", false},
            {k.StorageSection, g(u"存储信息大小"), &DisplayRecord::StorageSize, "409600", false},
            {k.UsedSection, g(u"已占用存储大小"), &DisplayRecord::StorageUsed, "0", false},
            {k.PowerOnSection, g(u"上电LOGON"), &DisplayRecord::PowerOnText, g(u"QELTO LED显示屏"), false},
            {k.UserSection, g(u"用户名"), &DisplayRecord::UserName, "947", false},
            {k.UserSection, g(u"密码"), &DisplayRecord::Password, "947", false},
            {k.LinkSection, g(u"通讯类型"), &DisplayRecord::LinkType, "0", false},
            {P, g(u"当前节目数"), &DisplayRecord::ProgramCount, "0", true},
            {P, g(u"最大节目数"), &DisplayRecord::MaxProgramCount, "16", true},
            {P, g(u"单元板接口类型"), &DisplayRecord::UnitBoardType, "0", false},
        };
    }();
    return table;
}

// A linear search that compares whole variants: the same alternative and the same member pointer.
// A field with no entry throws Error rather than writing under an invented key.
const DisplayKey &displayKey(const DisplayField &field)
{
    for (const DisplayKey &entry : displayKeys())
        if (entry.field == field)
            return entry;
    throw Error(QStringLiteral("显示屏参数没有对应的项目文件键。"));
}

QByteArray displayValueText(const DisplayRecord &display, const DisplayField &field)
{
    // std::visit calls the lambda with whichever member pointer field holds, so one generic lambda
    // serves every member type.
    return std::visit(
        [&display](auto member) {
            const auto &value = display.*member;
            // QByteArray members are returned as they are. Any other member is cast to int64_t so
            // one QByteArray::number overload formats every numeric type in decimal, and a
            // ScreenWidth of 128 gives "128".
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QByteArray>)
                return value;
            else
                return QByteArray::number(static_cast<int64_t>(value));
        },
        field);
}

// Writes only the listed fields, in the list's order. An unknown field throws from displayKey
// after the fields before it have already been set in ini.
void writeDisplayFields(IniDocument &ini, const DisplayRecord &display, std::initializer_list<DisplayField> fields)
{
    for (const DisplayField &field : fields) {
        const DisplayKey &entry = displayKey(field);
        ini.setValue(entry.section, entry.key, displayValueText(display, field));
    }
}

} // namespace lumetra

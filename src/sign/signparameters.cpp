/*
 * Loads a card's screen parameters from a file. A file exactly ScreenParameterBlockLength bytes
 * long is taken as the block itself. Any other file is read as a project INI file, and its display
 * keys are turned into a block in the serial form.
 */
#include "sign/signparameters.h"

#include "link/frames.h"
#include "model/displaykeys.h"
#include "model/error.h"
#include "model/inidocument.h"

#include <QFile>

#include <type_traits>

namespace lumetra::sign {

QByteArray SignParameters::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Only the size tells the two forms apart, so a file of that length is returned as it stands,
    // unchecked.
    if (bytes.size() == ScreenParameterBlockLength)
        return bytes;

    const IniDocument ini = IniDocument::parse(bytes);
    // The section that holds the screen width is the test for a project file.
    if (!ini.hasSection(displayKey(&DisplayRecord::ScreenWidth).section)) {
        error = QStringLiteral("%1 is neither a 31-byte parameter block nor a project file").arg(path);
        return {};
    }
    // The project file's names, with the card's own values where a key is missing.
    DisplayRecord d;
    // Each value is trimmed and read as a whole number. A missing key or text that is not a number
    // gives the fallback instead. The result is then cast to the member's own type.
    auto read = [&ini, &d](auto member, int fallback) {
        const DisplayKey &key = displayKey(member);
        bool ok = false;
        const int v = ini.value(key.section, key.key, QByteArray()).trimmed().toInt(&ok);
        d.*member = static_cast<std::decay_t<decltype(d.*member)>>(ok ? v : fallback);
    };
    using D = DisplayRecord;
    read(&D::ScreenWidth, 128);
    read(&D::ScreenHeight, 32);
    read(&D::ColorType, 1);
    read(&D::GrayLevel, 0);
    read(&D::CardAddress, 1);
    read(&D::RefreshRate, 100);
    read(&D::UnitBoardType, 0);
    read(&D::DataLogic, 0);
    read(&D::OeLogic, 0);
    read(&D::BaudRate, 19200);
    read(&D::PowerOnHour, 7);
    read(&D::PowerOnMinute, 0);
    read(&D::PowerOffHour, 7);
    read(&D::PowerOffMinute, 0);
    read(&D::DayBrightness, 10);
    read(&D::NightBrightness, 10);
    read(&D::DayBrightnessHour, 7);
    read(&D::DayBrightnessMinute, 0);
    read(&D::NightBrightnessHour, 20);
    read(&D::NightBrightnessMinute, 0);
    return screenParameterBlock(d, d, ParameterBlockVariant::Serial);
}

} // namespace lumetra::sign

/*
 * Maps a command word to its Command object, holds the usage text, and supplies ArgReader, which
 * each command uses to parse its own options. ArgReader works on its own copy of the words and
 * removes them as it goes: option and flag take out what they match. positional, called last, then
 * sees only the words no option took, and it rejects any leftover word that starts with --. Each
 * command must therefore read all of its options before calling positional.
 */
#include "cli/command.h"

#include "model/records.h"

#include "cli/checkcommand.h"
#include "cli/controlcommands.h"
#include "cli/exportusbcommand.h"
#include "cli/hardwarecommands.h"
#include "cli/infocommand.h"
#include "cli/planescommand.h"
#include "cli/rendercommand.h"
#include "cli/resavecommand.h"
#include "cli/sendcommand.h"

namespace lumetra::cli {

// Matches are exact and case-sensitive. pause and resume share one class, told apart by the bool
// passed in. An unknown word returns null, which main reports as a usage error.
std::unique_ptr<Command> Command::create(const QString &name)
{
    if (name == QLatin1String("info"))
        return std::make_unique<InfoCommand>();
    if (name == QLatin1String("resave"))
        return std::make_unique<ResaveCommand>();
    if (name == QLatin1String("render"))
        return std::make_unique<RenderCommand>();
    if (name == QLatin1String("power"))
        return std::make_unique<PowerCommand>();
    if (name == QLatin1String("pause") || name == QLatin1String("resume"))
        return std::make_unique<PauseCommand>(name == QLatin1String("pause"));
    if (name == QLatin1String("time"))
        return std::make_unique<TimeCommand>();
    if (name == QLatin1String("brightness"))
        return std::make_unique<BrightnessCommand>();
    if (name == QLatin1String("border"))
        return std::make_unique<BorderCommand>();
    if (name == QLatin1String("screen-set"))
        return std::make_unique<ScreenSetCommand>();
    if (name == QLatin1String("read-params"))
        return std::make_unique<ReadParamsCommand>();
    if (name == QLatin1String("test"))
        return std::make_unique<TestCommand>();
    if (name == QLatin1String("find"))
        return std::make_unique<FindCommand>();
    if (name == QLatin1String("planes"))
        return std::make_unique<PlanesCommand>();
    if (name == QLatin1String("export-usb"))
        return std::make_unique<ExportUsbCommand>();
    if (name == QLatin1String("check"))
        return std::make_unique<CheckCommand>();
    if (name == QLatin1String("send"))
        return std::make_unique<SendCommand>();
    return nullptr;
}

// Printed for --help and after every usage error, so it covers every word that create accepts.
QString Command::usage()
{
    return QStringLiteral(
        "usage: lumetra-cli [--home DIR] info PROJECT [--json]\n"
        "       lumetra-cli [--home DIR] resave PROJECT [--as NEW.zvp]\n"
        "       lumetra-cli [--home DIR] render PROJECT [--program N] [--zone Z]\n"
        "       lumetra-cli [--home DIR] planes PROJECT --program N --out FILE.png\n"
        "       lumetra-cli [--home DIR] check PROJECT\n"
        "       lumetra-cli [--home DIR] export-usb PROJECT --to DIR [--border] [--clock \"YYYY-MM-DD HH:MM:SS\"] "
        "[--strict]\n"
        "       lumetra-cli [--home DIR] send PROJECT [--port DEVICE | --to FLEET] [--strict]\n"
        "       lumetra-cli [--home DIR] power on|off | pause | resume | border on|off [--port DEVICE | --to FLEET]\n"
        "       lumetra-cli [--home DIR] time [--on HH:MM --off HH:MM] [--port DEVICE | --to FLEET]\n"
        "       lumetra-cli [--home DIR] brightness --day HH:MM LEVEL --night HH:MM LEVEL [--port DEVICE | --to "
        "FLEET]\n"
        "       lumetra-cli [--home DIR] screen-set | read-params | test unit|link | find [--port DEVICE]\n"
        "       lumetra-cli --help | --version\n"
        "DEVICE is a serial device, COMn or tcp://HOST:PORT; FLEET is a file of PORT [ADDRESS] [NAME] lines.\n"
        "--lang en|zh before the command: the language of the messages on standard error (default zh);\n"
        "the result lines on standard output never change.\n");
}

// Any value other than the three known kinds prints as unknown rather than failing.
const char *zoneKindName(int kind)
{
    switch (kind) {
    case TextZone:
        return "text";
    case ClockZone:
        return "clock";
    case PictureZone:
        return "picture";
    default:
        return "unknown";
    }
}

QString ArgReader::option(const QString &name)
{
    // Only the first occurrence is taken. A repeated option stays in the list and later makes
    // positional fail as an unknown option. Example: with --port a --port b, this returns a, and
    // positional then sees --port b.
    const qsizetype i = m_args.indexOf(name);
    if (i < 0)
        return QString();
    // An option given as the last word, with nothing after it, is an error rather than an absent
    // option.
    if (i + 1 >= m_args.size())
        throw UsageError{QStringLiteral("%1 needs a value").arg(name)};
    const QString value = m_args.at(i + 1);
    // A blank value would read as an absent option: "--port ''" must not
    // fall back to the project's port.
    if (value.trimmed().isEmpty())
        throw UsageError{QStringLiteral("%1 needs a value, not an empty one").arg(name)};
    // Name and value are removed together, so neither is later counted as a positional word.
    m_args.remove(i, 2);
    return value;
}

bool ArgReader::flag(const QString &name)
{
    // Removes every copy, so a flag given twice counts once and leaves nothing behind for
    // positional.
    return m_args.removeAll(name) > 0;
}

QStringList ArgReader::positional(int count, const QString &what)
{
    // Any word starting with -- that is still present was not read by option or flag, so it is
    // reported as unknown before the count is checked. A positional value that itself starts with
    // -- is rejected too.
    for (const QString &arg : std::as_const(m_args))
        if (arg.startsWith(QLatin1String("--")))
            throw UsageError{QStringLiteral("unknown option %1").arg(arg)};
    // The count must be exact. With count 0 any stray word fails, and with count 1 the caller can
    // take first() without a bounds check.
    if (m_args.size() != count)
        throw UsageError{QStringLiteral("expected %1").arg(what)};
    return m_args;
}

} // namespace lumetra::cli

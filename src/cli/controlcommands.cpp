/*
 * Implements the commands that send one setting to a card: power, pause/resume, clock with power
 * times, brightness and border. Each run parses its words with ArgReader and builds a CliLink,
 * which loads the default project and picks the port. It then either hands a lambda to
 * FleetCommand::control for --to, or sends once on the CliLink and reports the outcome. Lambdas
 * capture their values by copy, so every sign of a fleet gets the same setting. time and
 * brightness also store their values in the default project before sending.
 */
#include "cli/controlcommands.h"

#include "cli/clilink.h"
#include "cli/fleetcommand.h"

#include "link/displaycontrol.h"

#include <QDateTime>
#include <QTime>

namespace lumetra::cli {

namespace {

// positional has already ensured exactly one word, and it must be on or off, matched
// case-sensitively.
bool onOff(const QStringList &words, const QString &command)
{
    if (words.size() == 1 && (words.first() == QLatin1String("on") || words.first() == QLatin1String("off")))
        return words.first() == QLatin1String("on");
    throw UsageError{QStringLiteral("%1 needs on or off").arg(command)};
}

QTime clockTime(const QString &text, const QString &option)
{
    // The mm format needs two minute digits, so 7:05 parses but 7:5 does not; an out-of-range time
    // such as 25:00 is invalid too.
    const QTime time = QTime::fromString(text, QStringLiteral("H:mm"));
    if (!time.isValid())
        throw UsageError{QStringLiteral("%1 needs a time HH:MM").arg(option)};
    return time;
}

} // namespace

int PowerCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    const bool on = onOff(reader.positional(1, QStringLiteral("on or off")), QStringLiteral("power"));
    // Built even for --to: its constructor loads the default project into the context's workspace,
    // which the fleet run reads. Its own port then goes unused.
    CliLink link(context, port);
    if (!fleet.isEmpty())
        return FleetCommand::control(
            context, fleet, [on](ControllerLink &l, WorkspaceState &s) { return DisplayControl::SendPower(l, s, on); });
    return link.report(on ? QStringLiteral("power on") : QStringLiteral("power off"),
                       DisplayControl::SendPower(link.link(), link.state(), on));
}

int PauseCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    reader.positional(0, QStringLiteral("no further words"));
    CliLink link(context, port);
    if (!fleet.isEmpty())
        return FleetCommand::control(context, fleet, [pause = m_pause](ControllerLink &l, WorkspaceState &s) {
            return DisplayControl::SendPAUSE(l, s, pause);
        });
    return link.report(m_pause ? QStringLiteral("pause") : QStringLiteral("resume"),
                       DisplayControl::SendPAUSE(link.link(), link.state(), m_pause));
}

int TimeCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    const QString on = reader.option(QStringLiteral("--on"));
    const QString off = reader.option(QStringLiteral("--off"));
    reader.positional(0, QStringLiteral("no further words"));
    // Giving only one of the two is an error. With neither, the times already stored in the
    // project are sent unchanged.
    if (on.isEmpty() != off.isEmpty())
        throw UsageError{QStringLiteral("--on and --off go together")};

    CliLink link(context, port);
    const DisplayRecord &d = link.state().display();
    // Starts from the project's stored power times, which are replaced only when both options were
    // given.
    PowerTimes times{d.PowerOnHour, d.PowerOnMinute, d.PowerOffHour, d.PowerOffMinute};
    if (!on.isEmpty()) {
        const QTime a = clockTime(on, QStringLiteral("--on"));
        const QTime b = clockTime(off, QStringLiteral("--off"));
        times = PowerTimes{a.hour(), a.minute(), b.hour(), b.minute()};
        // Saved before any sending, so the new times are stored whether or not a card answers.
        DisplayControl::saveTimer(link.state(), link.defaultProject(), times);
    }
    if (!fleet.isEmpty())
        return FleetCommand::control(context, fleet, [times](ControllerLink &l, WorkspaceState &s) {
            // The current time is read inside the lambda, so each sign gets the clock as of its
            // own send, not as of the start of the run.
            return DisplayControl::SendTimer(l, s, QDateTime::currentDateTime(), times);
        });
    return link.report(QStringLiteral("time"),
                       DisplayControl::SendTimer(link.link(), link.state(), QDateTime::currentDateTime(), times));
}

int BrightnessCommand::run(CliContext &context, const QStringList &args)
{
    // The two-value options are taken out of a copy by hand before ArgReader sees the rest,
    // because option reads only one value.
    QStringList rest = args;
    // --day and --night take a time and a level each.
    auto take = [&rest](const QString &name, QTime &time, int &level) {
        const qsizetype i = rest.indexOf(name);
        // Both options are required. A missing option, or fewer than two words after its name, is
        // a usage error. Example: --day 07:00 150 at the very end passes, since i + 2 is then the
        // last index.
        if (i < 0 || i + 2 >= rest.size())
            throw UsageError{QStringLiteral("%1 needs HH:MM LEVEL").arg(name)};
        time = clockTime(rest.at(i + 1), name);
        bool ok = false;
        level = rest.at(i + 2).toInt(&ok);
        // toInt fails on text such as 50%, and levels outside 1 to 200 are rejected.
        if (!ok || level < 1 || level > 200)
            throw UsageError{QStringLiteral("%1 needs a level from 1 to 200").arg(name)};
        rest.remove(i, 3);
    };
    QTime day, night;
    int dayLevel = 0, nightLevel = 0;
    take(QStringLiteral("--day"), day, dayLevel);
    take(QStringLiteral("--night"), night, nightLevel);
    ArgReader reader(rest);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    reader.positional(0, QStringLiteral("no further words"));

    CliLink link(context, port);
    const BrightnessValues values{day.hour(), day.minute(), night.hour(), night.minute(), dayLevel, nightLevel};
    // Saved every time, before sending, since both day and night values are always present by this
    // point.
    DisplayControl::saveBrightness(link.state(), link.defaultProject(), values);
    if (!fleet.isEmpty())
        return FleetCommand::control(context, fleet, [values](ControllerLink &l, WorkspaceState &s) {
            return DisplayControl::SendLight(l, s, values);
        });
    return link.report(QStringLiteral("brightness"), DisplayControl::SendLight(link.link(), link.state(), values));
}

int BorderCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    const bool on = onOff(reader.positional(1, QStringLiteral("on or off")), QStringLiteral("border"));
    CliLink link(context, port);
    if (!fleet.isEmpty())
        return FleetCommand::control(
            context, fleet, [on](ControllerLink &l, WorkspaceState &s) { return DisplayControl::Sendlsbk(l, s, on); });
    return link.report(on ? QStringLiteral("border on") : QStringLiteral("border off"),
                       DisplayControl::Sendlsbk(link.link(), link.state(), on));
}

} // namespace lumetra::cli

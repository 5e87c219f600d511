/*
 * Implements the single-sign hardware commands: screen-set, read-params, test and find. Each
 * parses only --port, builds a CliLink that loads the default project, and talks through
 * HardwareLink or DisplaySearch. read-params and find stop first with exit 1 when
 * DisplaySearch::refuses the loaded state. None of them takes --to.
 */
#include "cli/hardwarecommands.h"

#include "model/coretext.h"

#include "cli/clicontext.h"
#include "cli/clilink.h"

#include "link/displaysearch.h"
#include "link/hardwarelink.h"
#include "link/portsettings.h"

namespace lumetra::cli {

int ScreenSetCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    reader.positional(0, QStringLiteral("no further words"));
    CliLink link(context, port);
    return link.report(QStringLiteral("screen-set"), HardwareLink::SendDispScreenSet(link.link(), link.state()));
}

int ReadParamsCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    reader.positional(0, QStringLiteral("no further words"));
    CliLink link(context, port);
    if (DisplaySearch::refuses(link.state())) {
        context.err() << CoreText::translate(DisplaySearch::aClassRefusal()) << "\n";
        return ExitFailure;
    }
    std::optional<ParameterValues> values;
    const CommandOutcome outcome = HardwareLink::readParameters(link.link(), link.state(), values);
    // Failure is decided by the missing value, not by the Answered flag. When the link gives no
    // message, the no-answer text of the read-parameters entry is printed instead.
    if (!values) {
        context.err() << CoreText::translate(outcome.Message.isEmpty()
                                                 ? CommandEntry::of(FrameKind::ReadParameters).noAnswerText(false)
                                                 : outcome.Message)
                      << "\n";
        return ExitFailure;
    }
    const ParameterValues &v = *values;
    // Prints one key=value line. The address index is printed one-based and the class index as a
    // letter: index 0 gives address=1 and class=A, and a class index of 2 gives class=C. data and
    // oe go through int so they print as numbers.
    context.out() << "address=" << (v.CardAddressIndex + 1) << " width=" << v.ScreenWidth
                  << " height=" << v.ScreenHeight << " color=" << v.ColorType << " gray=" << v.GrayLevel
                  << " board=" << v.UnitBoardType << " refresh=" << v.RefreshRate << " data=" << int(v.DataLogic)
                  << " oe=" << int(v.OeLogic) << " class=" << QChar(QLatin1Char('A').unicode() + v.CardClassIndex)
                  << "\n";
    return ExitOk;
}

int TestCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QStringList words = reader.positional(1, QStringLiteral("unit or link"));
    // positional has already checked the count; the one word must be exactly unit or link.
    const bool unit = words.first() == QLatin1String("unit");
    if (!unit && words.first() != QLatin1String("link"))
        throw UsageError{QStringLiteral("test needs unit or link")};
    CliLink link(context, port);
    const CommandOutcome outcome = unit ? HardwareLink::SendTest(link.link(), link.state())
                                        : HardwareLink::communicationTest(link.link(), link.state());
    if (!outcome.Answered) {
        context.err() << CoreText::translate(outcome.Message) << "\n";
        return ExitFailure;
    }
    // A message carried by an answered outcome replaces the default line.
    context.out() << (outcome.Message.isEmpty() ? QStringLiteral("test answered") : outcome.Message) << "\n";
    return ExitOk;
}

int FindCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    reader.positional(0, QStringLiteral("no further words"));
    // An empty port makes CliLink use the project's port name; the search chooses its own ports
    // below.
    CliLink link(context, QString());
    if (DisplaySearch::refuses(link.state())) {
        context.err() << CoreText::translate(DisplaySearch::aClassRefusal()) << "\n";
        return ExitFailure;
    }
    // Without --port, the candidates come from the home's available ports passed through
    // searchPorts with the display record. With --port, only that port is tried.
    const QStringList ports =
        port.isEmpty() ? PortSettings::searchPorts(PortSettings::availablePorts(context.home()), link.state().display())
                       : QStringList{port};
    const QString found = DisplaySearch::run(
        link.link(), link.state(), ports, link.defaultProject(), [&](int progress, const QString &label) {
            // Progress reports without a label are not printed.
            if (label.isEmpty())
                return;
            context.err() << progress << "% " << CoreText::translate(label) << "\n";
            context.err().flush();
        });
    // An empty result means nothing was found: exit 1 with no result line.
    if (found.isEmpty())
        return ExitFailure;
    context.out() << "found " << found << "\n";
    return ExitOk;
}

} // namespace lumetra::cli

/*
 * Writes the project's programs to a directory for loading by USB. It parses the options, loads
 * the project and prints CheckCommand's warnings, then requires valid screen bounds. UsbExport
 * then writes the files, with progress and per-program messages on standard error and its result
 * line on standard output.
 */
#include "cli/exportusbcommand.h"

#include "model/coretext.h"

#include "cli/checkcommand.h"
#include "cli/clicontext.h"
#include "cli/progressprinter.h"

#include "link/usbexport.h"
#include "model/error.h"
#include "model/screenbounds.h"

#include <QDateTime>

namespace lumetra::cli {

int ExportUsbCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    UsbExportOptions options;
    options.volume = reader.option(QStringLiteral("--to"));
    options.border = reader.flag(QStringLiteral("--border"));
    const bool strict = reader.flag(QStringLiteral("--strict"));
    const QString clock = reader.option(QStringLiteral("--clock"));
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();
    if (options.volume.isEmpty())
        throw UsageError{QStringLiteral("export-usb needs --to DIR")};
    // The clock is optional. When given, it must match the full date-and-time format with seconds;
    // an invalid or partial value is a usage error.
    if (!clock.isEmpty()) {
        const QDateTime at = QDateTime::fromString(clock, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!at.isValid())
            throw UsageError{QStringLiteral("--clock takes \"YYYY-MM-DD HH:MM:SS\"")};
        options.clock = true;
        options.clockDate = at.date();
        options.clockTime = at.time();
    }

    context.openLikeTheWindow(project);
    context.takeDisplaySettings();
    // warn runs first, so warnings are always printed. --strict only turns their presence into
    // exit 1 before anything is written.
    if (CheckCommand::warn(context) && strict)
        return ExitFailure;
    Workspace &ws = context.workspace();
    ScreenBounds::require(ws.WorkingSettings);
    ProgramPreparation preparation;
    UsbExport exporter(ws, preparation, AddressSelectors{});
    ProgressPrinter printer(context.err());
    exporter.progress = [&printer](const TransferProgress &p) { printer(p); };
    exporter.message = [&context](int program, const QString &text) {
        context.err() << CoreText::translate(QStringLiteral("节目%1: ").arg(program) + text) << "\n";
    };
    try {
        context.out() << exporter.transdata_usb(options) << "\n";
    } catch (const Error &e) {
        // The cause first: a file name, or the render's own message.
        context.err() << CoreText::translate(e.text())
                      << (e.subject().isEmpty() ? QString() : QStringLiteral(" ") + e.subject()) << "\n";
        // The cause is printed here, then a general failure is thrown, which main reports before
        // exiting with 1.
        throw Error(QStringLiteral("数据没有导入成功。"), e.subject());
    }
    return ExitOk;
}

} // namespace lumetra::cli

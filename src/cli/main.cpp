/*
 * Entry point of lumetra-cli. It answers --help and --version before any setup. Otherwise it
 * prepares a headless Qt application, reads the leading --home and --lang options, creates the
 * named command and runs it with a CliContext for the resolved home. UsageError becomes exit 2
 * with the usage text; Error and std::exception become exit 1.
 */
#include "cli/clicontext.h"
#include "cli/command.h"

#include "content/textfaces.h"
#include "model/apphome.h"
#include "model/coretext.h"
#include "model/error.h"
#include "model/savefile.h"
#include "model/uilanguage.h"
#include "model/version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumetra;
using namespace lumetra::cli;

// Qt warns on every start when XDG_RUNTIME_DIR is unset (cron, ssh); give it
// the private folder it would fall back to anyway.
static void quietRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Example: uid 1000 with temp path /tmp gives /tmp/runtime-1000. The directory is created with
    // mode 0700, and an existing one is reused as it is.
    const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(uint(getuid()));
    if (mkdir(dir.constData(), 0700) == 0 || errno == EEXIST)
        qputenv("XDG_RUNTIME_DIR", dir);
}

int main(int argc, char **argv)
{
    // --help and --version need neither Qt nor a home.
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "--version") == 0)) {
        QTextStream out(stdout);
        if (qstrcmp(argv[1], "--help") == 0)
            out << Command::usage();
        else
            out << "lumetra-cli " << Version << "\n";
        return ExitOk;
    }

    ignoreFileSizeSignal();
    // Rendering needs fonts and images but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietRuntimeDir();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    TextFaces::installSubstitutions();

    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString home;
    Language language = Language::Chinese;
    // Only leading options are read here, in any order and repeated, and a later --home replaces
    // an earlier one. After the command name they go to the command's own parser instead.
    while (args.size() >= 1 && (args.first() == QLatin1String("--home") || args.first() == QLatin1String("--lang"))) {
        // A trailing option with no value, or a --lang code that fromCode rejects, exits 2 with
        // the usage text.
        if (args.size() < 2 ||
            (args.first() == QLatin1String("--lang") && !UiLanguage::fromCode(args.at(1), language))) {
            err << args.first() << (args.first() == QLatin1String("--lang") ? " needs en or zh\n" : " needs a value\n")
                << Command::usage();
            return ExitUsage;
        }
        if (args.first() == QLatin1String("--home"))
            home = args.at(1);
        args.remove(0, 2);
    }
    // Only the messages change: core texts reach standard error through CoreText.
    if (language == Language::English)
        UiLanguage::apply(language);
    if (args.isEmpty()) {
        err << Command::usage();
        return ExitUsage;
    }
    const QString name = args.takeFirst();
    std::unique_ptr<Command> command = Command::create(name);
    if (!command) {
        err << "unknown command " << name << "\n" << Command::usage();
        return ExitUsage;
    }

    try {
        // Built inside the try, so a failure to resolve the home or build the context is reported
        // like a command error.
        CliContext context(AppHome::resolve(home));
        return command->run(context, args);
    } catch (const UsageError &e) {
        err << e.message << "\n" << Command::usage();
        return ExitUsage;
    } catch (const Error &e) {
        err << CoreText::translate(e.text()) << "\n";
        if (!e.detail().isEmpty())
            err << e.detail() << "\n";
        return ExitFailure;
    } catch (const std::exception &e) {
        err << e.what() << "\n";
        return ExitFailure;
    }
}

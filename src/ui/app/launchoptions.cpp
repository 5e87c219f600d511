/*
 * Parses the words after the program name in one pass into a LaunchOptions. It stops at the first
 * bad word, with error set and the fields read so far kept.
 */
#include "ui/app/launchoptions.h"

namespace lumetra {

LaunchOptions LaunchOptions::parse(const QStringList &args)
{
    LaunchOptions o;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // A lone "-" and every word after "--" count as a file name; a second file name is an
        // error.
        const bool option = !optionsEnd && arg.startsWith(QLatin1Char('-')) && arg.size() > 1;
        if (!option) {
            if (!o.file.isEmpty()) {
                o.error = QStringLiteral("one project file at most (%1, %2)").arg(o.file, arg);
                return o;
            }
            o.file = arg;
        } else if (arg == QLatin1String("--")) {
            // A file whose name starts with "-" follows.
            optionsEnd = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Parsing goes on after --help, so a later bad word still sets error.
            o.help = true;
        } else if (arg == QLatin1String("--version")) {
            o.version = true;
        } else if (arg == QLatin1String("--no-splash")) {
            o.splash = false;
        } else if (arg == QLatin1String("--lang")) {
            // Example: "--lang en a.zvp" sets the language from "en", sets languageGiven, then
            // sets file to a.zvp; a missing or unknown code is an error.
            if (i + 1 >= args.size() || !UiLanguage::fromCode(args.at(i + 1), o.language)) {
                o.error = QStringLiteral("--lang needs en or zh");
                return o;
            }
            o.languageGiven = true;
            // Skips the code word.
            ++i;
        } else if (arg == QLatin1String("--home") || arg == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                o.error = QStringLiteral("%1 needs a value").arg(arg);
                return o;
            }
            (arg == QLatin1String("--home") ? o.home : o.port) = args.at(++i);
        } else {
            o.error = QStringLiteral("unknown option %1").arg(arg);
            return o;
        }
    }
    return o;
}

QString LaunchOptions::usage()
{
    // Plain text for stdout or stderr; it is not translated.
    return QStringLiteral("usage: lumetra [--home DIR] [--port P] [--no-splash] [--lang en|zh] [FILE.zvp]\n"
                          "       lumetra --help | --version\n"
                          "Opens the home's default project Project/Project.zvp, then FILE.zvp when given.\n"
                          "  --home DIR    the application home (default: the folder beside the program when it\n"
                          "                holds Project/, else ~/.local/share/Lumetra)\n"
                          "  --port P      the port to select: a device path, COMn, a virtual sign's link or\n"
                          "                tcp://HOST:PORT (a serial device server)\n"
                          "  --no-splash   start without the splash picture\n"
                          "  --lang en|zh  the language of the windows for this run (default: the one chosen\n"
                          "                under 设置 > 语言 / Language, else Chinese)\n");
}

} // namespace lumetra

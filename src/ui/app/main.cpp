#include "content/textfaces.h"
#include "model/apphome.h"
#include "model/error.h"
#include "model/savefile.h"
#include "model/uilanguage.h"
#include "model/version.h"
#include "ui/app/launchoptions.h"
#include "ui/app/lumetraapplication.h"
#include "ui/app/splashwindow.h"
#include "ui/app/tmainform.h"
#include "ui/app/userprompts.h"
#include "ui/link/sendcommands.h"

#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QTextStream>

using namespace lumetra;

int main(int argc, char **argv)
{
    // --help and --version answer before Qt looks for a display.
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    if (const LaunchOptions early = LaunchOptions::parse(words); early.help || early.version) {
        QTextStream out(stdout);
        if (early.help)
            out << LaunchOptions::usage();
        else
            out << "lumetra " << Version << "\n";
        return 0;
    }

    ignoreFileSizeSignal();
    LumetraApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    // No display name: the platform would append it to the caption from title.txt.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumetra"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lumetra.png")));
    TextFaces::installSubstitutions();

    // Parsed again without the options Qt took for itself (-platform, -style, ...).
    const LaunchOptions options = LaunchOptions::parse(QCoreApplication::arguments().mid(1));
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "lumetra: " << options.error << "\n" << LaunchOptions::usage();
        return 2;
    }
    // Before any widget: the widgets take the default locale when they are made.
    UiLanguage::apply(options.languageGiven ? options.language : UiLanguage::remembered());

    QString home;
    try {
        home = AppHome::resolve(options.home);
    } catch (const Error &error) {
        UserPrompts().error(nullptr, error.text());
        return 1;
    }

    TMAINForm window(home);
    app.setErrorBox([&window](const QString &text) { window.prompts().error(QApplication::activeWindow(), text); });

    if (options.splash) {
        SplashWindow splashWindow(AppHome::extFileFolder(home) + QStringLiteral("SP1.BMP"));
        if (!splashWindow.errorText().isEmpty())
            window.prompts().error(nullptr, splashWindow.errorText());
        splashWindow.exec();
    }
    window.setStartPort(options.port);
    window.show();
    // The file opens over the default project, which stays when it cannot be read.
    if (!options.file.isEmpty()) {
        window.openFile(QFileInfo(options.file).absoluteFilePath());
        // A display's own project opened from elsewhere brings its port: the choice stays.
        window.setStartPort(options.port);
    }
    return app.exec();
}

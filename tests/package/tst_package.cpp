/*
 * Builds the Debian package with CPack from the existing build tree and unpacks it with dpkg-deb
 * into a temporary root. It then makes that root read-only and checks the package from outside,
 * and also by running its programs from there with a fresh home and no display. initTestCase does
 * all the preparation and stores the package path, the root, the home and a snapshot of the root
 * in members that every later test reads; without dpkg-deb the whole case is skipped. Slots run in
 * declaration order, and this order matters: usbExportReadsBack needs the home seeded by
 * firstStartSeedsFromInstalledProject, and nothingWrittenUnderRoot comes last to compare the root
 * with the snapshot taken before any program ran.
 */
#include "model/version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package made from this build tree, unpacked into a temporary
// root as dpkg would install it, and the programs run from there: nothing is
// installed on the machine.
namespace {

// Outcome of one child process: its exit code and all of its standard output and standard error,
// each decoded as UTF-8.
struct Run
{
    int code = -1; // -1: crashed or hung
    QString out;
    QString err;
};

// Runs a program to completion and collects its output; an empty environment or folder leaves the
// inherited one in place.
Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = {},
        const QString &folder = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, args);
    // Waits at most 120000 ms; on a timeout the process is killed, and the second wait collects
    // its end so that the output read below is complete.
    if (!p.waitForFinished(120000))
        p.kill();
    p.waitForFinished();
    // exitCode means something only after a normal exit, so a crash or a kill is reported as -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Every file and folder under root with its size and time, to show that
// nothing was written there.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    // Hidden and System are included so that dot files and special entries a program might write
    // also appear.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The modification time in milliseconds catches a rewrite that keeps the same size.
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes two snapshots compare equal whatever order the iterator visits entries in.
    entries.sort();
    return entries;
}

// Gives root and everything below it the owner's write bit, or removes every write bit from all of
// them.
void setWritable(const QString &root, bool writable)
{
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // root is added by hand because the iterator yields only the entries below it.
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : std::as_const(paths)) {
        // Links are skipped because changing permissions through a link acts on its target, not on
        // the link.
        if (QFileInfo(path).isSymLink())
            continue;
        QFile::Permissions p = QFile::permissions(path);
        // Turning writing back on restores only the owner's bit, which is all that deleting the
        // tree needs.
        if (writable)
            p |= QFile::WriteOwner;
        else
            p &= ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther | QFile::WriteUser);
        QFile::setPermissions(path, p);
    }
}

} // namespace

// m_dir holds the package output, the unpacked root, the user's home, the stick and the card
// pictures, and removes them all when the test object is destroyed.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlFields();
    void contents();
    void programsCarryNoRunPath();
    void versionWithoutDisplay_data();
    void versionWithoutDisplay();
    void firstStartSeedsFromInstalledProject();
    void usbExportReadsBack();
    void desktopEntryAndMimeType();
    void manuals_data();
    void manuals();
    void completion_data();
    void completion();
    void nothingWrittenUnderRoot();

private:
    QString bin(const QString &program) const { return m_root + QStringLiteral("/usr/bin/") + program; }
    QString share(const QString &path) const { return m_root + QStringLiteral("/usr/share/") + path; }
    // The default project as the package installs it; seededProject is where the programs are
    // expected to copy it on first start in the test home.
    QString installedProject() const { return share(QStringLiteral("lumetra/Project/Project.zvp")); }
    QString seededProject() const { return m_home + QStringLiteral("/.local/share/Lumetra/Project/Project.zvp"); }
    // A user's session without a display: only the unpacked programs and a fresh home.
    QProcessEnvironment userEnvironment() const;

    QTemporaryDir m_dir;
    // Path of the built .deb, set once CPack has succeeded.
    QString m_deb;
    // The unpacked package root; it stays empty when the case is skipped, which cleanupTestCase
    // checks.
    QString m_root;
    QString m_home;
    // Snapshot of m_root taken after it was made read-only and before any program ran.
    QStringList m_before;
};

QProcessEnvironment TestPackage::userEnvironment() const
{
    // Starts from the test's own environment and strips the display, platform, library path,
    // plugin path and XDG data and config variables, so that nothing from the test's session
    // decides where the programs look. HOME points at the test home, and LANG fixes a UTF-8 C
    // locale so the output stays stable.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH", "XDG_DATA_HOME",
                             "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "QT_PLUGIN_PATH"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

void TestPackage::initTestCase()
{
    // A skip in initTestCase skips every slot in the class.
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        QSKIP("dpkg-deb is missing (no Debian system): the package is neither made nor checked");
    QVERIFY(m_dir.isValid());

    // CPack installs this build tree into its own staging folder; nothing is compiled again.
    const QString out = m_dir.filePath(QStringLiteral("out"));
    // LUMETRA_CPACK and LUMETRA_BUILD_DIR are macros given at build time; -B sends the package
    // into out inside the temporary folder instead of the build tree.
    const Run pack = run(QStringLiteral(LUMETRA_CPACK),
                         {QStringLiteral("--config"), QStringLiteral(LUMETRA_BUILD_DIR "/CPackConfig.cmake"),
                          QStringLiteral("-B"), out});
    // On failure, CPack's combined output becomes the message.
    QVERIFY2(pack.code == 0, qPrintable(pack.out + pack.err));
    const Run arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QCOMPARE(arch.code, 0);
    // The file name is name_version_architecture.deb, using the architecture dpkg prints once its
    // newline is trimmed (for example amd64 gives lumetra_<version>_amd64.deb). If no such file
    // exists, the files that were actually produced are listed.
    m_deb = QStringLiteral("%1/lumetra_%2_%3.deb").arg(out, QLatin1String(lumetra::Version), arch.out.trimmed());
    QVERIFY2(QFile::exists(m_deb), qPrintable(QDir(out).entryList(QDir::Files).join(' ')));

    m_root = m_dir.filePath(QStringLiteral("root"));
    // dpkg-deb -x unpacks only the data archive: no maintainer script runs and nothing is
    // registered with dpkg.
    const Run extract = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
    QVERIFY2(extract.code == 0, qPrintable(extract.err));
    // The home lies beside the root, not inside it, so whatever the programs write there never
    // changes the root snapshot.
    m_home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));

    // Only the installed copy of the default project has this file, so a
    // home that has it was seeded from there, not from the built-in copy.
    QFile marker(share(QStringLiteral("lumetra/Project/ExtFile/installed.txt")));
    // It is written while the root is still writable, before the permissions are removed.
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Installed files are read-only to the user.
    setWritable(m_root, false);
    // Taken after the marker and the permission change, so only writes made by later tests can
    // differ.
    m_before = snapshot(m_root);
}

void TestPackage::cleanupTestCase()
{
    // Write permission must come back, otherwise QTemporaryDir could not delete the read-only
    // folders when the test object is destroyed.
    if (!m_root.isEmpty())
        setWritable(m_root, true);
}

void TestPackage::controlFields()
{
    // dpkg-deb prints each requested field as a "Field: value" line, so name and version are
    // matched together with their newline, which rules out a longer value.
    const Run r = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Package"),
                                                   QStringLiteral("Version"), QStringLiteral("Depends")});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QStringLiteral("Package: lumetra\n")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Version: %1\n").arg(QLatin1String(lumetra::Version))), qPrintable(r.out));
    // section with start 1 keeps all the text after "Depends: " to the end; the checks below only
    // look for substrings in it.
    const QString depends = r.out.section(QStringLiteral("Depends: "), 1).trimmed();
    // The Qt libraries found by dpkg-shlibdeps, and what no program links.
    for (const char *package : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6serialport6", "libc6",
                                "fonts-arphic-uming", "fonts-wqy-zenhei", "qt6-translations-l10n"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" in ") + depends));
}

void TestPackage::contents()
{
    // Each path must exist as a regular file under the root, exactly where dpkg would install it.
    for (const char *path :
         {"usr/bin/lumetra", "usr/bin/lumetra-cli", "usr/bin/lumetra-sign", "usr/share/lumetra/Project/Project.zvp",
          "usr/share/lumetra/Project/Program3.zvf", "usr/share/lumetra/Project/ExtFile/SP1.BMP",
          "usr/share/lumetra/Project/ExtFile/title.txt", "usr/share/icons/hicolor/64x64/apps/lumetra.png",
          "usr/share/applications/lumetra.desktop", "usr/share/mime/packages/lumetra.xml",
          "usr/share/man/man1/lumetra.1.gz", "usr/share/man/man1/lumetra-cli.1.gz",
          "usr/share/man/man1/lumetra-sign.1.gz", "usr/share/bash-completion/completions/lumetra-cli"})
        QVERIFY2(QFileInfo(m_root + QLatin1Char('/') + QLatin1String(path)).isFile(), path);
    for (const char *program : {"lumetra", "lumetra-cli", "lumetra-sign"})
        QVERIFY2(QFileInfo(bin(QLatin1String(program))).isExecutable(), program);
    // Everything under /usr, as Debian installs it.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("usr")});
}

// Each program's dynamic section is read with readelf -d.
void TestPackage::programsCarryNoRunPath()
{
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
        QSKIP("readelf is missing (binutils)");
    // A run path would let the programs find libraries in the build tree or
    // beside themselves; the installed ones use the system's.
    for (const char *program : {"lumetra", "lumetra-cli", "lumetra-sign"}) {
        const Run r = run(QStringLiteral("readelf"), {QStringLiteral("-d"), bin(QLatin1String(program))});
        QCOMPARE(r.code, 0);
        // Finding libQt6Core first proves that readelf printed the needed libraries, which makes
        // the missing RPATH and RUNPATH below meaningful.
        QVERIFY2(r.out.contains(QStringLiteral("libQt6Core")), qPrintable(r.out));
        QVERIFY2(!r.out.contains(QStringLiteral("RPATH")) && !r.out.contains(QStringLiteral("RUNPATH")),
                 qPrintable(program + QStringLiteral(": ") + r.out));
    }
}

// One row for each installed program.
void TestPackage::versionWithoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("lumetra") << QStringLiteral("lumetra");
    QTest::newRow("lumetra-cli") << QStringLiteral("lumetra-cli");
    QTest::newRow("lumetra-sign") << QStringLiteral("lumetra-sign");
}

void TestPackage::versionWithoutDisplay()
{
    QFETCH(QString, program);
    // No DISPLAY and no platform: the editor would abort if it opened a window.
    const Run r = run(bin(program), {QStringLiteral("--version")}, userEnvironment(), m_home);
    // Any text on standard error fails the row, not only a nonzero exit code.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // The output must be exactly the program name, one space, the version and a newline, such as
    // "lumetra-sign <version>\n".
    QCOMPARE(r.out, QStringLiteral("%1 %2\n").arg(program, QLatin1String(lumetra::Version)));
}

void TestPackage::firstStartSeedsFromInstalledProject()
{
    // As the first program run in the fresh home, the info command on the installed, read-only
    // project is expected to also create the user's copy.
    const Run r = run(bin(QStringLiteral("lumetra-cli")), {QStringLiteral("info"), installedProject()},
                      userEnvironment(), m_home);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("display name=")), qPrintable(r.out));
    // Exactly three lines begin with "program ", one for each program in the installed project.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^program "))).size(), 3);
    // The zones' text files are read beside the installed project.
    QVERIFY2(r.out.contains(QStringLiteral("file=") + share(QStringLiteral("lumetra/Project/Project0-0-1.txt"))),
             qPrintable(r.out));

    // The first start made the user's home from the installed copy.
    const QString seeded = QFileInfo(seededProject()).absolutePath();
    QVERIFY(QFile::exists(seededProject()));
    QVERIFY(QFile::exists(seeded + QStringLiteral("/ExtFile/SP1.BMP")));
    // The marker exists only in the unpacked root, so finding it in the home shows where the copy
    // came from.
    QVERIFY(QFile::exists(seeded + QStringLiteral("/ExtFile/installed.txt")));
    // The copy must be writable even though every source file had its write bits removed.
    QVERIFY(QFileInfo(seededProject()).isWritable());
}

void TestPackage::usbExportReadsBack()
{
    if (!QFile::exists(seededProject()))
        QSKIP("needs the home seeded by firstStartSeedsFromInstalledProject");
    // export-usb creates the stick folder; lumetra-sign then reads qelto/qelto.zv from it and
    // writes one picture per program into card.
    const QString stick = m_dir.filePath(QStringLiteral("stick"));
    const Run exported =
        run(bin(QStringLiteral("lumetra-cli")),
            {QStringLiteral("export-usb"), seededProject(), QStringLiteral("--to"), stick}, userEnvironment(), m_home);
    QVERIFY2(exported.code == 0, qPrintable(exported.err));

    const QString pictures = m_dir.filePath(QStringLiteral("card"));
    const Run read = run(
        bin(QStringLiteral("lumetra-sign")),
        {QStringLiteral("--read-usb"), stick + QStringLiteral("/qelto/qelto.zv"), QStringLiteral("--out"), pictures},
        userEnvironment(), m_home);
    QVERIFY2(read.code == 0, qPrintable(read.err));
    // The output must be one line: "header" followed by uppercase hex digits, then a frame count
    // of at least 1, for example "header 1A2B frames 3".
    QVERIFY2(QRegularExpression(QStringLiteral("^header [0-9A-F]+ frames [1-9][0-9]*\n$")).match(read.out).hasMatch(),
             qPrintable(read.out));
    // The card received every program: the sign's 128 columns, whole screens of 32 rows.
    for (int n = 1; n <= 3; ++n) {
        const QImage picture(QStringLiteral("%1/program-%2.png").arg(pictures).arg(n));
        QCOMPARE(picture.width(), 128);
        // The height must be a positive multiple of 32: 32 or 96 pass, while 0 or 48 fail.
        QVERIFY2(picture.height() >= 32 && picture.height() % 32 == 0, qPrintable(QString::number(picture.height())));
    }
}

void TestPackage::desktopEntryAndMimeType()
{
    const QString entry = share(QStringLiteral("applications/lumetra.desktop"));
    // Validation is optional: without the tool only a warning is logged, and the text checks below
    // still run.
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        const Run r = run(QStringLiteral("desktop-file-validate"), {entry});
        // Output on either stream fails the check, not only a nonzero exit.
        QCOMPARE(r.out + r.err, QString());
        QCOMPARE(r.code, 0);
    } else {
        qWarning("desktop-file-validate is missing (desktop-file-utils): the entry is not validated");
    }
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The keys are matched with the newlines around them, so each must stand on its own line with
    // exactly this value.
    QVERIFY(text.contains(QStringLiteral("\nExec=lumetra %f\n")));
    QVERIFY(text.contains(QStringLiteral("\nMimeType=application/x-lumetra-project;\n")));

    // The package's MIME type alone, as the desktop finds it once installed.
    qputenv("XDG_DATA_DIRS", share(QString()).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("no-data")).toLocal8Bit());
    QMimeDatabase mime;
    // Three spellings of the extension, so the match must ignore case.
    for (const char *name : {"Project.zvp", "Other.Zvp", "SHOP.ZVP"})
        QCOMPARE(mime.mimeTypeForFile(QLatin1String(name), QMimeDatabase::MatchExtension).name(),
                 QStringLiteral("application/x-lumetra-project"));
}

void TestPackage::manuals_data()
{
    // One row for each program's manual page.
    QTest::addColumn<QString>("program");
    QTest::newRow("lumetra") << QStringLiteral("lumetra");
    QTest::newRow("lumetra-cli") << QStringLiteral("lumetra-cli");
    QTest::newRow("lumetra-sign") << QStringLiteral("lumetra-sign");
}

void TestPackage::manuals()
{
    QFETCH(QString, program);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is missing (man-db)");
    QProcessEnvironment env = userEnvironment();
    // A fixed width of 80 columns keeps the rendered page independent of any terminal.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // No hyphenation or justification: every option stays one word to look for.
    const Run page = run(QStringLiteral("man"),
                         {QStringLiteral("--warnings"), QStringLiteral("--nh"), QStringLiteral("--nj"),
                          QStringLiteral("-l"), share(QStringLiteral("man/man1/%1.1.gz").arg(program))},
                         env);
    QCOMPARE(page.err, QString());
    QCOMPARE(page.code, 0);
    QVERIFY2(page.out.contains(QStringLiteral("Lumetra %1").arg(QLatin1String(lumetra::Version))),
             qPrintable(page.out));

    // The manual names every option and command the program's usage names.
    const Run help = run(bin(program), {QStringLiteral("--help")}, userEnvironment(), m_home);
    QCOMPARE(help.code, 0);
    // The help must begin with "usage: <program> ", so it really is this program's usage.
    QVERIFY2(help.out.startsWith(QStringLiteral("usage: ") + program + QLatin1Char(' ')), qPrintable(help.out));
    QStringList words;
    // Collects every long option such as --version, and every lowercase word right after "] " or
    // "| ". For example, "[--home DIR] info | render" yields --home, info and render, while the
    // uppercase DIR is not matched.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("(--[a-z-]+)|(?:\\] |\\| )([a-z][a-z-]+)")).globalMatch(help.out);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words << (m.hasCaptured(1) ? m.captured(1) : m.captured(2));
    }
    // Requiring --version guards against an expression that matches nothing and therefore checks
    // nothing.
    QVERIFY(words.contains(QStringLiteral("--version")));
    for (const QString &word : std::as_const(words))
        QVERIFY2(page.out.contains(word), qPrintable(word + QStringLiteral(" is not in ") + program + "(1)"));
}

void TestPackage::completion_data()
{
    // Each row is a typed line and the completions bash should offer for it, in sorted order.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("command") << QStringLiteral("lumetra-cli ex") << QStringList{QStringLiteral("export-usb")};
    // The global --home option and its value come before the command, and commands must still be
    // completed after them.
    QTest::newRow("after home") << QStringLiteral("lumetra-cli --home /tmp re")
                                << QStringList{QStringLiteral("read-params"), QStringLiteral("render"),
                                               QStringLiteral("resave"), QStringLiteral("resume")};
    QTest::newRow("option") << QStringLiteral("lumetra-cli info --") << QStringList{QStringLiteral("--json")};
    QTest::newRow("on or off") << QStringLiteral("lumetra-cli power o")
                               << QStringList{QStringLiteral("off"), QStringLiteral("on")};
    // Program3.zvf beside it is no project.
    QTest::newRow("project file") << QStringLiteral("lumetra-cli info %1/P")
                                  << QStringList{QStringLiteral("%1/Project.zvp")};
}

void TestPackage::completion()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    const QString bashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");
    if (!QFile::exists(bashCompletion))
        QSKIP("bash-completion is missing");
    // Only the project file row has a placeholder; arg puts the installed project folder into both
    // the line and the expected names.
    if (line.contains(QStringLiteral("%1"))) {
        const QString folder = share(QStringLiteral("lumetra/Project"));
        line = line.arg(folder);
        for (QString &e : expected)
            e = e.arg(folder);
    }
    // Sources the system library and the package's script, then fakes bash's completion variables
    // from $1. COMP_POINT is set to the end, COMP_WORDS is split on blanks, with an empty word
    // added when the line ends in a space, and COMP_CWORD is the last word. For example,
    // "lumetra-cli ex" gives two words and COMP_CWORD 1. COMPREPLY is then printed one entry per
    // line and sorted.
    const QString script = QStringLiteral("source %1; source %2; COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE};"
                                          " read -ra COMP_WORDS <<< \"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=('');"
                                          " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _lumetra_cli;"
                                          " printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
                               .arg(bashCompletion, share(QStringLiteral("bash-completion/completions/lumetra-cli")));
    // The extra "bash" argument becomes $0, so the typed line arrives as $1.
    const Run r = run(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), line});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void TestPackage::nothingWrittenUnderRoot()
{
    // Any file a program created, changed or resized under the read-only root since initTestCase
    // shows up here as a difference.
    QCOMPARE(snapshot(m_root), m_before);
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"

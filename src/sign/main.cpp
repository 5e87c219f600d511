/*
 * Runs a simulated sign card from the command line. After parsing the options it takes one of
 * three paths: replay saved content into frame files or a window, read a USB file into a card, or
 * serve a card on a line until a stop signal comes. On a line, bytes from a pseudo-terminal link
 * or a TCP listener pass through an optional inbound pacer into take. take feeds the card, sends
 * its answer through LineNoise or the outbound pacer, and restarts the quiet timer while a frame
 * is pending. It also refreshes the window when the card's revisions change. When the event loop
 * ends, the card's pending bytes are flushed before the line is closed.
 */
#include "sign/ledboard.h"
#include "sign/linepacer.h"
#include "sign/ptylink.h"
#include "sign/replaywriter.h"
#include "sign/signcard.h"
#include "sign/signparameters.h"
#include "sign/signwindow.h"
#include "sign/stopsignals.h"
#include "sign/tcplink.h"
#include "sign/usbreader.h"

#include "content/textfaces.h"
#include "link/portsettings.h"
#include "model/savefile.h"
#include "model/uilanguage.h"
#include "model/version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>

using namespace lumetra;
using namespace lumetra::sign;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
// Returned for bad arguments, after the message and the usage text.
constexpr int ExitUsage = 2;

const char *const Usage = "usage: lumetra-sign [--home DIR] --link PATH [--class A|B|C] [--address N] [--out DIR]"
                          " [--params FILE]\n"
                          " [--window] [--pitch N] [--noise SEED]\n"
                          "       lumetra-sign --listen HOST:PORT [--baud RATE] [--class A|B|C] [--address N]"
                          " [--out DIR] [--params FILE] [--window] [--pitch N] [--noise SEED]\n"
                          "       lumetra-sign --read-usb FILE [--out DIR] [--window] [--pitch N]\n"
                          "       lumetra-sign --replay DIR [--at \"YYYY-MM-DD HH:MM:SS\"] [--seconds S] [--fps F]"
                          " [--pitch N] (--out FRAMES_DIR | --window)\n"
                          "       lumetra-sign --help | --version\n";

// Filled in by parseOptions; an empty string means the option was not given.
struct Options
{
    QString link, listen, home, out, params, usbFile, replay;
    int baud = 0; // the serial line behind --listen; 0: as fast as the bytes come
    SignCard::Class cardClass = SignCard::ClassB;
    // When unset, the address comes from the parameters file, or else is 1.
    std::optional<int> address;
    bool window = false;
    // When unset, a window uses 4 and replay frames use 1.
    std::optional<int> pitch;
    std::optional<quint32> noise;
    // Stays invalid unless --at is given; replay then takes the clock from the content.
    QDateTime at;
    double seconds = 10;
    double fps = 25;
};

// The check !(v > 0) also turns away NaN. For example "0.5" passes, while "0" and "-3" fail. value
// is left unchanged on failure.
bool positiveNumber(const QString &text, double most, double &value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !(v > 0) || v > most)
        return false;
    value = v;
    return true;
}

// Returns an error text for bad usage, empty when the options are good.
QString parseOptions(QStringList args, Options &o)
{
    // Every option except --window takes the next argument as its value, and a repeated option
    // overrides the earlier one.
    while (!args.isEmpty()) {
        const QString name = args.takeFirst();
        if (!name.startsWith(QLatin1String("--")))
            return QStringLiteral("unexpected argument %1").arg(name);
        if (name == QLatin1String("--window")) {
            o.window = true;
            continue;
        }
        // An option at the end of the list with no value after it is a usage error.
        if (args.isEmpty())
            return QStringLiteral("%1 needs a value").arg(name);
        const QString value = args.takeFirst();
        if (name == QLatin1String("--link"))
            o.link = value;
        else if (name == QLatin1String("--listen"))
            o.listen = value;
        else if (name == QLatin1String("--baud")) {
            bool ok = false;
            o.baud = value.toInt(&ok);
            if (!ok || o.baud < 300 || o.baud > 1000000)
                return QStringLiteral("--baud takes a rate from 300 to 1000000");
        } else if (name == QLatin1String("--home"))
            o.home = value;
        else if (name == QLatin1String("--out"))
            o.out = value;
        else if (name == QLatin1String("--params"))
            o.params = value;
        else if (name == QLatin1String("--read-usb"))
            o.usbFile = value;
        else if (name == QLatin1String("--replay"))
            o.replay = value;
        else if (name == QLatin1String("--at")) {
            o.at = QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!o.at.isValid())
                return QStringLiteral("--at takes \"YYYY-MM-DD HH:MM:SS\"");
        } else if (name == QLatin1String("--seconds")) {
            if (!positiveNumber(value, 86400, o.seconds))
                return QStringLiteral("--seconds takes a number above 0");
        } else if (name == QLatin1String("--fps")) {
            if (!positiveNumber(value, 1000, o.fps))
                return QStringLiteral("--fps takes a number above 0, at most 1000");
        } else if (name == QLatin1String("--pitch")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > LedBoard::MaxPitch)
                return QStringLiteral("--pitch takes 1 to 12 (1: one pixel per LED, in replay frames only)");
            o.pitch = n;
        } else if (name == QLatin1String("--class")) {
            const QString c = value.toUpper();
            if (c == QLatin1String("A"))
                o.cardClass = SignCard::ClassA;
            else if (c == QLatin1String("B"))
                o.cardClass = SignCard::ClassB;
            else if (c == QLatin1String("C"))
                o.cardClass = SignCard::ClassC;
            else
                return QStringLiteral("--class takes A, B or C");
        } else if (name == QLatin1String("--address")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > 128)
                return QStringLiteral("--address takes 1 to 128");
            o.address = n;
        } else if (name == QLatin1String("--noise")) {
            bool ok = false;
            const uint seed = value.toUInt(&ok);
            if (!ok)
                return QStringLiteral("--noise takes a seed (a whole number)");
            o.noise = seed;
        } else {
            return QStringLiteral("unknown option %1").arg(name);
        }
    }
    // The modes are checked in this order: replay, then USB file, then listen, then link. Options
    // that belong to a later mode are ignored once an earlier one is chosen.
    if (!o.replay.isEmpty())
        return o.out.isEmpty() && !o.window ? QStringLiteral("--replay needs --out or --window") : QString();
    if (!o.usbFile.isEmpty())
        return o.out.isEmpty() && !o.window ? QStringLiteral("--read-usb needs --out or --window") : QString();
    if (!o.listen.isEmpty())
        return o.link.isEmpty() ? QString() : QStringLiteral("--link and --listen exclude each other");
    // This is reached only when none of replay, USB file or listen was chosen, so a baud rate here
    // has no line to pace.
    if (o.baud > 0)
        return QStringLiteral("--baud goes with --listen");
    // With --home and no --link, the link path is derived from the home folder.
    if (o.link.isEmpty() && !o.home.isEmpty())
        o.link = PortSettings::virtualSignLink(o.home);
    return o.link.isEmpty() ? QStringLiteral("--link or --listen is needed") : QString();
}

// A bad line for tests: each answer comes a moment after a burst of random
// bytes or another card's answer. Nothing that looks like this card's own
// acknowledgement is sent.
class LineNoise
{
public:
    LineNoise(quint32 seed, int address) : m_random(seed), m_address(address) {}

    void answer(const QByteArray &answer, CardLine &link)
    {
        QByteArray burst;
        // Values 0 and 1 pick the first two cases and values 2 and 3 the short burst, so half the
        // answers follow a short burst.
        switch (m_random.bounded(4)) {
        case 0: // a wrong card answers
            // The address after this card's own: 5 gives 6 and 128 gives 1, so the burst never
            // carries this card's address while the address is in 1 to 128.
            burst = QByteArray("\x60", 1) + char(m_address % 128 + 1) + '\0';
            break;
        case 1: // more than any answer holds
            // 34 to 63 bytes.
            burst = randomBytes(34 + int(m_random.bounded(30)));
            break;
        default:
            // 1 to 20 bytes.
            burst = randomBytes(1 + int(m_random.bounded(20)));
            break;
        }
        link.write(burst);
        // The real answer follows 0 to 5 ms after the burst. The timer's context is the link, so
        // the timer is dropped if the link is destroyed first.
        QTimer::singleShot(int(m_random.bounded(6)), &link, [&link, answer] { link.write(answer); });
    }

private:
    QByteArray randomBytes(int n)
    {
        QByteArray bytes(n, '\0');
        for (char &b : bytes) {
            // 0x60 starts an acknowledgement; leave it out so no burst is one.
            uint8_t v = uint8_t(m_random.bounded(256));
            b = char(v == 0x60 ? 0x61 : v);
        }
        return bytes;
    }

    QRandomGenerator m_random;
    int m_address;
};

int windowPitch(const Options &o)
{
    // Defaults to 4 and never goes below LedBoard::MinPitch.
    return std::max(o.pitch.value_or(4), LedBoard::MinPitch);
}

int replay(const Options &o, QTextStream &out, QTextStream &err)
{
    CardContent content;
    QString error;
    if (!CardContent::load(o.replay, content, error)) {
        err << "lumetra-sign: " << error << "\n";
        return ExitFailure;
    }
    // --at wins; without it the content works out its own clock from the current time.
    const QDateTime clock = o.at.isValid() ? o.at : content.clockAt(QDateTime::currentDateTime());
    if (o.window) {
        SignWindow window(windowPitch(o));
        window.setContent(content, true, clock);
        window.show();
        // The window runs the event loop until it is closed; no frame files are written in this
        // case.
        return QApplication::exec();
    }
    ReplayWriter::Options r;
    r.clock = clock;
    r.seconds = o.seconds;
    r.fps = o.fps;
    r.pitch = o.pitch.value_or(1);
    r.outDir = o.out;
    // A negative count signals failure, with the reason in error.
    const int frames = ReplayWriter::write(content, r, error);
    if (frames < 0) {
        err << "lumetra-sign: " << error << "\n";
        return ExitFailure;
    }
    out << "frames " << frames << " out " << o.out << "\n";
    return ExitOk;
}

int readUsb(const Options &o, QTextStream &out, QTextStream &err)
{
    QFile file(o.usbFile);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "lumetra-sign: cannot read " << o.usbFile << ": " << file.errorString() << "\n";
        return ExitFailure;
    }
    // The whole file is parsed first, then every frame is handled inside one batch, so each loaded
    // program is drawn and saved once, at endBatch.
    const UsbReader::Result result = UsbReader::parse(file.readAll());
    // The address defaults to 1; a parameters file is not read in this mode.
    SignCard card(o.cardClass, o.address.value_or(1), o.out);
    card.beginBatch();
    for (const SignFrame &frame : result.frames)
        card.handle(frame, SignCard::Source::UsbFile);
    card.endBatch();
    out << "header " << result.header.toHex().toUpper() << " frames " << result.frames.size() << "\n";
    // The frames read before the error have already been handled and saved; only the exit code
    // reports the error.
    if (!result.error.isEmpty()) {
        err << "lumetra-sign: " << o.usbFile << ": " << result.error << "\n";
        return ExitFailure;
    }
    if (o.window) {
        // Flushed before the window's event loop, so the summary line is out while the window is
        // open.
        out.flush();
        SignWindow window(windowPitch(o));
        window.setContent(card.content(), true);
        window.show();
        return QApplication::exec();
    }
    return ExitOk;
}

} // namespace

int main(int argc, char **argv)
{
    ignoreFileSizeSignal();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // --help and --version count only when they are the sole argument.
    if (args == QStringList{QStringLiteral("--help")}) {
        out << Usage;
        return ExitOk;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        out << "lumetra-sign " << Version << "\n";
        return ExitOk;
    }
    Options o;
    const QString usageError = parseOptions(args, o);
    if (!usageError.isEmpty()) {
        err << "lumetra-sign: " << usageError << "\n" << Usage;
        return ExitUsage;
    }

    // The card alone writes its pictures with QImage: no screen needed. The
    // player draws clock digits with fonts, which needs a GUI application;
    // frames written to files need no screen either.
    std::unique_ptr<QCoreApplication> application;
    // The application type must exist before any window, image or font use: a window needs
    // QApplication, replay needs QGuiApplication for fonts, and the line modes need only
    // QCoreApplication.
    if (o.window) {
        application = std::make_unique<QApplication>(argc, argv);
        UiLanguage::apply(UiLanguage::remembered());
    } else if (!o.replay.isEmpty()) {
        // The offscreen platform is a default only; a platform the user set is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
    if (o.window || !o.replay.isEmpty())
        TextFaces::installSubstitutions();
    if (!o.replay.isEmpty())
        return replay(o, out, err);
    if (!o.usbFile.isEmpty())
        return readUsb(o, out, err);

    QByteArray parameters;
    if (!o.params.isEmpty()) {
        QString error;
        parameters = SignParameters::load(o.params, error);
        if (parameters.isEmpty()) {
            err << "lumetra-sign: " << error << "\n";
            return ExitFailure;
        }
    }
    // A block stored for all cards (0xFF) leaves the card at address 1.
    const int stored = parameters.isEmpty() ? 1 : int(uint8_t(parameters[0]));
    // For example, a stored address of 7 gives 7 and a stored 0xFF gives 1; --address overrides
    // both.
    const int address = o.address.value_or(stored >= 1 && stored <= 128 ? stored : 1);
    SignCard card(o.cardClass, address, o.out);
    if (!parameters.isEmpty()) {
        // The block's first byte is rewritten to the address in use, so parameter replies carry
        // that address.
        parameters[0] = char(address);
        card.setParameters(parameters);
    }

    // A pseudo-terminal, or a listening port as a serial device server.
    std::unique_ptr<CardLine> line;
    QString where;
    if (o.listen.isEmpty()) {
        auto pty = std::make_unique<PtyLink>();
        if (!pty->open(o.link)) {
            err << "lumetra-sign: " << pty->error() << "\n";
            return ExitFailure;
        }
        where = QStringLiteral("link %1 device %2").arg(o.link, pty->devicePath());
        line = std::move(pty);
    } else {
        auto server = std::make_unique<TcpLink>();
        if (!server->listen(o.listen)) {
            err << "lumetra-sign: " << server->error() << "\n";
            return ExitFailure;
        }
        where = QStringLiteral("listen %1").arg(server->address());
        line = std::move(server);
    }
    CardLine &link = *line;
    // Behind a device server the card's own serial line may be slow: bytes
    // reach the card, and answers the client, at its rate.
    std::unique_ptr<LinePacer> inbound, outbound;
    if (o.baud > 0) {
        inbound = std::make_unique<LinePacer>(o.baud);
        outbound = std::make_unique<LinePacer>(o.baud);
        // Paced answers reach the client only when the outbound pacer delivers them.
        QObject::connect(outbound.get(), &LinePacer::delivered, &link, &CardLine::write);
    }
    const auto toClient = [&outbound, &link](const QByteArray &bytes) {
        if (outbound)
            outbound->push(bytes);
        else
            link.write(bytes);
    };

    // A frame left unfinished when the line goes quiet is reported, not kept.
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(1000);
    QObject::connect(&quiet, &QTimer::timeout, &app, [&card] { card.flushPending(); });
    std::unique_ptr<LineNoise> noise;
    if (o.noise)
        noise = std::make_unique<LineNoise>(*o.noise, address);
    std::unique_ptr<SignWindow> window;
    if (o.window) {
        window = std::make_unique<SignWindow>(windowPitch(o));
        window->setContent(card.content(), true);
        window->show();
    }
    // The revisions are read before and after receive. The window is redrawn only when one
    // changed, and fully only when the program revision changed.
    const auto take = [&](const QByteArray &bytes) {
        const int programs = card.programRevision();
        const int controls = card.controlRevision();
        const QByteArray answer = card.receive(bytes);
        if (!answer.isEmpty()) {
            // With noise on, answers bypass the outbound pacer and go straight to the link.
            if (noise)
                noise->answer(answer, link);
            else
                toClient(answer);
        }
        if (card.hasPending())
            quiet.start();
        if (window && (programs != card.programRevision() || controls != card.controlRevision()))
            window->setContent(card.content(), programs != card.programRevision());
    };
    if (inbound) {
        // With a baud rate, received bytes reach take only after the inbound pacer's delay.
        QObject::connect(&link, &CardLine::received, inbound.get(), &LinePacer::push);
        QObject::connect(inbound.get(), &LinePacer::delivered, &app, take);
    } else {
        QObject::connect(&link, &CardLine::received, &app, take);
    }

    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopRequested, &app, &QCoreApplication::quit);

    // The letter is picked by the class's integer value; index 0 gives '?'.
    const char cls = "?ABC"[int(o.cardClass)];
    out << "card " << cls << " address " << address << " " << where << "\n";
    // Flushed before exec, so the ready line is out before the event loop starts.
    out.flush();
    const int rc = app.exec();
    // A frame left unfinished at shutdown is still handed to the log as unparsed.
    card.flushPending();
    // The line is destroyed here, before the other locals.
    line.reset();
    return rc;
}

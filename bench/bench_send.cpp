/*
 * Benchmarks the send side against a large project: a USB export, the check before a send, and a
 * serial send to a card simulated on a pseudo-terminal. fillSign also writes every zone's text to
 * its content file, so the export and the check find a complete project on disk. PacedCard reads
 * the sender's bytes on its own thread and counts them against the frame lengths it was told to
 * expect. It sleeps out each frame's wire time before acknowledging, so the measured send time
 * minus the wire time is the sender's own overhead.
 */
#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/presendcheck.h"
#include "link/programsender.h"
#include "link/serialtransport.h"
#include "link/usbexport.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/savefile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace lumetra;

namespace {

// 16 programs of a 1472 × 256 dual-colour sign, three text zones each.
void fillSign(Workspace &ws, const QString &folder)
{
    setProjectPath(ws, folder + QStringLiteral("/Project.zvp"));
    DisplayRecord &d = ws.display();
    d.ScreenWidth = 1472;
    d.ScreenHeight = 256;
    d.ColorType = 1;
    d.ColorThreshold = 127;
    d.CardModel = toGbk(u"B类卡");
    d.ProgramCount = MaxPrograms;
    static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
    // One full-width zone on the top half and two half-width zones side by side below it.
    const int rects[3][4] = {{0, 0, 1472, 128}, {0, 128, 736, 128}, {736, 128, 736, 128}};
    for (int n = 1; n <= MaxPrograms; ++n) {
        ProgramRecord &p = d.Programs[n];
        p.Template = 4;
        p.ZoneCount = 3;
        for (int z = 1; z <= 3; ++z) {
            ZoneRecord &zone = p.Zones[z];
            zone.InUse = 1;
            zone.ZoneType = TextZone;
            zone.X = rects[z - 1][0];
            zone.Y = rects[z - 1][1];
            zone.Width = rects[z - 1][2];
            zone.Height = rects[z - 1][3];
            zone.ContentHeight = zone.Height;
            // Colours cycle from 1 to 3 across programs and zones: program 1, zone 1 gives 1 + 2 %
            // 3 = 3.
            zone.ForeColor = 1 + (n + z) % 3;
            zone.Text =
                toGbk(QStringLiteral("节目%1 分区%2 欢迎光临\r\n今日特价 新鲜水果 Lumetra LED\r\n营业时间 8:00-22:00")
                          .arg(n)
                          .arg(z));
            const QString file = textFilePath(ws, n, z);
            zone.ContentFile = toGbk(file);
            // The text also goes to the zone's content file on disk, where the export and the
            // check can read it.
            writeFileAtomically(file, textFileBytes(zone.Text));
        }
    }
}

void BM_UsbExport16(benchmark::State &state)
{
    QTemporaryDir project, disk;
    Workspace ws;
    fillSign(ws, project.path());
    ProgramPreparation preparation;
    // Built once; each iteration writes the export into the disk folder again.
    UsbExport exporter(ws, preparation, AddressSelectors{});
    UsbExportOptions options;
    options.volume = disk.path();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString path = exporter.transdata_usb(options);
        // Only the last iteration's file size reaches the counter.
        bytes = QFileInfo(path).size();
    }
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_UsbExport16)->Unit(benchmark::kMillisecond);

// The check before a send of the same 16 programs, with a clock in each
// program's second zone and a schedule on every other program.
void BM_PreSendCheck16(benchmark::State &state)
{
    QTemporaryDir project;
    Workspace ws;
    fillSign(ws, project.path());
    for (int n = 1; n <= MaxPrograms; ++n) {
        ProgramRecord &p = ws.display().Programs[n];
        p.Zones[2].ZoneType = ClockZone;
        resetSchedule(p);
        // Odd-numbered programs get a timed schedule and even-numbered ones do not.
        p.TimedPlay = n % 2;
        p.StartDate = "2026-01-01";
        p.StopDate = "2030-12-31";
    }
    int findings = 0;
    for (auto _ : state) {
        // A fixed check date keeps the findings the same from day to day, and it lies inside every
        // schedule's dates.
        const QList<SendFinding> found = PreSendCheck::run(ws, QDate(2026, 12, 12));
        findings = int(found.size());
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = findings;
}
BENCHMARK(BM_PreSendCheck16)->Unit(benchmark::kMillisecond);

// A class-B card on a pseudo-terminal that takes in each frame at the line's
// pace (ten bits a byte) and acknowledges it the moment its last byte is in.
class PacedCard
{
public:
    // At ten bits a byte, 19200 baud gives 1920 bytes a second.
    explicit PacedCard(int baud) : m_bytesPerSecond(baud / 10.0)
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        // On failure the slave path stays empty and no thread starts; callers test path() for
        // this.
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        m_slavePath = ptsname(m_master);
        // Holding the far end open keeps the master readable between the
        // sender's transactions; raw, so nothing is echoed.
        m_slave = open(m_slavePath.constData(), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(m_slave, &t);
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
        // Started last, once both ends are open and the far end is raw.
        m_thread = std::thread([this] { run(); });
    }
    ~PacedCard()
    {
        // The loop notices the flag within one 5 ms poll, or once a frame's sleep has ended.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_slave >= 0)
            close(m_slave);
        if (m_master >= 0)
            close(m_master);
    }
    QByteArray path() const { return m_slavePath; }
    // The frame lengths, in order, that make up one send.
    void expect(QList<int> lengths) { m_lengths = std::move(lengths); }

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        int frame = 0, have = 0;
        Clock::time_point lineFree = Clock::now();
        char buffer[4096];
        while (!m_stop) {
            pollfd p{m_master, POLLIN, 0};
            // The 5 ms timeout lets the loop check m_stop even while no bytes arrive.
            if (poll(&p, 1, 5) <= 0)
                continue;
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            // When a frame begins after the line has been idle, the line's clock restarts from
            // now, so idle time is not counted as transfer time.
            if (have == 0)
                lineFree = std::max(lineFree, Clock::now());
            have += int(n);
            // Only byte counts matter here. Until expect supplies lengths, bytes pile up and
            // nothing is acknowledged. frame cycles through the lengths, so each repeated send
            // reuses the same list.
            while (!m_lengths.isEmpty() && have >= m_lengths[frame % m_lengths.size()]) {
                const int length = m_lengths[frame % m_lengths.size()];
                // Each frame holds the line for its bytes at the paced rate: a 1000-byte frame at
                // 1920 bytes a second adds 520 833 µs.
                lineFree += std::chrono::microseconds(qint64(length * 1e6 / m_bytesPerSecond));
                std::this_thread::sleep_until(lineFree);
                const char ack[3] = {'\x60', '\x01', '\x00'};
                if (write(m_master, ack, 3) != 3)
                    return;
                // Bytes beyond this frame stay counted toward the next frame.
                have -= length;
                ++frame;
            }
        }
    }

    double m_bytesPerSecond;
    int m_master = -1;
    int m_slave = -1;
    QByteArray m_slavePath;
    QList<int> m_lengths;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

// Three programs of a 128 × 32 dual-colour sign to a card reading at 19200
// baud: the time beyond the bytes' own time on the wire.
void BM_SerialSendOverhead(benchmark::State &state)
{
    constexpr int Baud = 19200;
    Workspace ws;
    DisplayRecord &d = ws.display();
    d.ScreenWidth = 128;
    d.ScreenHeight = 32;
    d.ColorType = 1;
    d.ColorThreshold = 127;
    d.CardModel = toGbk(u"B类卡");
    d.ProgramCount = 3;
    static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
    for (int n = 1; n <= 3; ++n) {
        ProgramRecord &p = d.Programs[n];
        p.ZoneCount = 1;
        p.Zones[1].InUse = 1;
        p.Zones[1].Width = 128;
        p.Zones[1].Height = 32;
        p.Zones[1].ContentHeight = 32;
    }
    PacedCard card(Baud);
    if (card.path().isEmpty()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // Four frames make up one program's send, and the card expects three programs' worth.
    const QList<int> program{ProgramIndexLength, ProgramDataLength, ProgramDataLength, TransferLoadLength};
    card.expect(program + program + program);
    qint64 wireBytes = 0;
    for (int length : program)
        wireBytes += 3 * length;
    // Suppose the four lengths add up to 1200 bytes. Then 3600 bytes on the wire take 3600 × 10 /
    // 19200 = 1.875 s.
    const double wireSeconds = double(wireBytes) * 10.0 / Baud;

    // The sender opens the pseudo-terminal's far end as its serial port.
    ws.ComPort.PortName = card.path();
    ws.ComPort.BaudRate = Baud;
    SerialTransport transport;
    ControllerLink link(ws, transport);
    ProgramPreparation preparation;
    ProgramSender sender(ws, link, preparation);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sender.transdata();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        total += took.count();
        state.SetIterationTime(took.count());
    }
    state.counters["wire_s"] = wireSeconds;
    // The mean send time measured against the wire time: a 2.0 s mean against 1.875 s gives about
    // 6.7 %.
    state.counters["overhead_pct"] = (total / double(state.iterations()) - wireSeconds) / wireSeconds * 100.0;
}
BENCHMARK(BM_SerialSendOverhead)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

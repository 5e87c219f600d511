#include "link/fleetrun.h"
#include "link/programpreparation.h"
#include "model/gbk.h"
#include "sign/linepacer.h"
#include "sign/signcard.h"
#include "sign/tcplink.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace lumetra;
using namespace lumetra::sign;

namespace {

// The line rate of B- and C-class cards.
constexpr int Baud = 19200;

// A B-class virtual card behind a serial device server on a loopback port,
// its serial line carrying ten bits a byte at the card's rate both ways.
class ServedCard
{
public:
    ServedCard() : m_card(SignCard::ClassB, 1, QString()), m_in(Baud), m_out(Baud)
    {
        m_link.listen(QStringLiteral("127.0.0.1:0"));
        QObject::connect(&m_link, &CardLine::received, &m_in, &LinePacer::push);
        QObject::connect(&m_in, &LinePacer::delivered, &m_link,
                         [this](const QByteArray &bytes) { m_out.push(m_card.receive(bytes)); });
        QObject::connect(&m_out, &LinePacer::delivered, &m_link, &CardLine::write);
    }
    QString port() const { return QStringLiteral("tcp://") + m_link.address(); }

private:
    TcpLink m_link;
    SignCard m_card;
    LinePacer m_in, m_out;
};

// Three programs of a 128 × 32 dual-colour sign with a line of text each.
void fillProject(Workspace &ws)
{
    DisplayRecord &d = ws.display();
    d.ScreenWidth = 128;
    d.ScreenHeight = 32;
    d.ColorType = 1;
    d.ColorThreshold = 127;
    d.CardModel = toGbk(u"B类卡");
    d.ProgramCount = 3;
    static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
    for (int n = 1; n <= 3; ++n) {
        ZoneRecord &z = d.Programs[n].Zones[1];
        d.Programs[n].ZoneCount = 1;
        z.InUse = 1;
        z.Width = 128;
        z.Height = 32;
        z.ContentHeight = 32;
    }
}

// Prepares the project once and sends it to every card at once, as
// lumetra-cli send --to does; the seconds it took.
double sendToFleet(Workspace &ws, const std::vector<std::unique_ptr<ServedCard>> &cards, int count, int &ok)
{
    const auto start = std::chrono::steady_clock::now();
    ProgramPreparation preparation;
    const std::vector<PreparedProgram> programs = preparation.snapshot(ws, AddressSelectors{});
    QList<FleetSign> signs;
    for (int i = 0; i < count; ++i)
        signs << FleetSign{cards[std::size_t(i)]->port(), 1, QStringLiteral("sign-%1").arg(i + 1), i + 1};
    FleetRun fleet(ws, signs);
    ok = 0;
    for (const FleetResult &r : fleet.run(FleetRun::sendJob(programs)))
        ok += r.Ok ? 1 : 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One 3-program project to 50 virtual cards on loopback TCP, each at 19200
// baud; one_card_s is the same send to a single card, ratio the one over
// the other (goal: at most 1.5).
void BM_FleetSend50(benchmark::State &state)
{
    constexpr int Cards = 50;
    Workspace ws;
    fillProject(ws);
    std::vector<std::unique_ptr<ServedCard>> cards;
    for (int i = 0; i < Cards; ++i)
        cards.push_back(std::make_unique<ServedCard>());
    int ok = 0;
    const double one = sendToFleet(ws, cards, 1, ok);
    if (ok != 1) {
        state.SkipWithError("the single card did not take the project");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double took = sendToFleet(ws, cards, Cards, ok);
        if (ok != Cards) {
            state.SkipWithError("not every card took the project");
            return;
        }
        total += took;
        state.SetIterationTime(took);
    }
    state.counters["one_card_s"] = one;
    state.counters["ratio"] = total / double(state.iterations()) / one;
}
BENCHMARK(BM_FleetSend50)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

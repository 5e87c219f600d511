/*
 * Checks a workspace, without drawing, for content that will not reach the sign as the editor
 * shows it. PreSendCheck::run builds a Checker over the state, the day and a text document.
 * Checker::run walks each program's zones: each zone's type check adds findings and returns a
 * ZoneRows, then checkProgram compares those pages with the screens the last zone gives before
 * judging the timed play. Findings gather in one list in program order, and the one document is
 * reused for every picture zone.
 */
#include "link/presendcheck.h"

#include "content/planetransfer.h"
#include "content/richtextzone.h"
#include "content/textrenderer.h"
#include "content/textzone.h"
#include "layout/clocklayout.h"
#include "model/contentfiles.h"
#include "model/workspace.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// A zone as the send will leave it: the rows it has, and those that reach
// the planes after the card's row limit.
struct ZoneRows
{
    qint64 rows = 0; // rows of content the editor shows (whole pages)
    qint64 sent = 0; // rows left after the cut
    // Set only by a check that measured the zone; uncounted zones (no content file, an unhandled
    // type, a missing picture file) are left out of the page comparison in checkProgram.
    bool counted = false;
};

// The rows of bitmap that take part, as the transfer into the planes cuts
// them: at most h × limit ÷ SH (one less when over), and never a page row
// at or beyond the limit.
qint64 rowsThatFit(qint64 rows, const ZoneRecord &zone, const WorkingSettingsRecord &settings, int limit)
{
    const qint64 h = zone.Height;
    const qint64 sh = settings.ScreenHeight;
    if (h < 1 || sh < 1)
        return 0;
    const qint64 maxRows = h * limit / sh;
    if (rows > maxRows)
        rows = std::max<qint64>(0, maxRows - 1);
    for (qint64 top = 0; top < rows; top += h) {
        const qint64 page = top / h;
        const qint64 first = zone.Y + page * sh;
        const qint64 last = first + std::min(h, rows - top) - 1;
        if (last >= limit)
            return top + std::max<qint64>(0, limit - first);
    }
    return rows;
}

qint64 pagesOf(qint64 rows, int height)
{
    // Whole pages, rounded up: 33 rows at height 16 give (33 + 15) ÷ 16 = 3; a height of 0 or less
    // gives 0.
    return height > 0 ? (rows + height - 1) / height : 0;
}

int documentHeight(QTextDocument &document)
{
    return document.isEmpty() ? 0 : int(std::ceil(document.size().height()));
}

QTime bandTime(const QByteArray &text)
{
    const QString t = QString::fromLatin1(text).trimmed();
    // "8:30:15" parses with the first form, "8:30" only with the second; anything else is an
    // invalid time.
    QTime time = QTime::fromString(t, QStringLiteral("H:m:s"));
    if (!time.isValid())
        time = QTime::fromString(t, QStringLiteral("H:m"));
    return time;
}

QDate scheduleDate(const QByteArray &text)
{
    // A date that does not parse is invalid, and checkSchedule then skips the tests that need it.
    return QDate::fromString(QString::fromLatin1(text).trimmed(), QStringLiteral("yyyy-M-d"));
}

class Checker
{
public:
    Checker(const WorkspaceState &state, const QDate &today, QTextDocument &document)
        : m_state(state), m_today(today), m_document(document)
    {
    }

    QList<SendFinding> run()
    {
        // A negative count checks nothing; programs are numbered from 1.
        const int programs = std::clamp(m_state.display().ProgramCount, 0, MaxPrograms);
        for (int p = 1; p <= programs; ++p)
            checkProgram(p);
        return m_findings;
    }

private:
    void add(int program, int zone, const QString &text) { m_findings.append({program, zone, text}); }

    void checkProgram(int p)
    {
        const ProgramRecord &program = m_state.program(p);
        const int zones = std::clamp(program.ZoneCount, 0, MaxZonesUsed);
        std::array<ZoneRows, ZoneSlots + 1> rows{};
        for (int z = 1; z <= zones; ++z)
            rows[std::size_t(z)] = checkZone(p, z);

        // The card receives as many screens as the last zone has pages.
        if (zones >= 1) {
            const ZoneRecord &last = program.Zones[zones];
            // A measured last zone gives its sent rows, otherwise ContentHeight with a negative
            // value read as 0. Example: a last zone of Height 32 with 40 rows gives 2 screens, so
            // an earlier zone of Height 16 sending 48 rows (3 pages) is reported from page 3 on.
            const qint64 lastRows = rows[std::size_t(zones)].counted ? rows[std::size_t(zones)].sent
                                                                     : qint64(std::max(0, last.ContentHeight));
            const qint64 screens = pagesOf(lastRows, last.Height);
            for (int z = 1; z < zones; ++z) {
                const ZoneRows &r = rows[std::size_t(z)];
                const qint64 pages = pagesOf(r.sent, program.Zones[z].Height);
                if (r.counted && pages > screens)
                    add(p, z,
                        QStringLiteral("有%1页，但节目只发送%2屏（按最后一个分区“分区%3”的页数），第%4页起不会显示。"
                                       "请把内容最多的分区放在最后，或缩短这个分区的内容。")
                            .arg(pages)
                            .arg(screens)
                            .arg(zones)
                            .arg(screens + 1));
            }
        }
        checkSchedule(p, program);
    }

    ZoneRows checkZone(int p, int z)
    {
        const ZoneRecord &zone = m_state.program(p).Zones[z];
        ZoneRows r;
        if (zone.ContentFile.isEmpty())
            return r;
        switch (zone.ZoneType) {
        case TextZone:
            return checkText(p, z, zone);
        case ClockZone:
            return checkClock(p, z, zone);
        case PictureZone:
            return checkPicture(p, z, zone);
        default:
            return r;
        }
    }

    void reportCut(int p, int z, const ZoneRecord &zone, const ZoneRows &r, int limit)
    {
        // Only a zone the row limit actually shortened is reported; both page counts use the
        // zone's height.
        if (r.sent >= r.rows)
            return;
        add(p, z,
            QStringLiteral("内容超出控制卡能接收的%1行，只发送前%2页（共%3页）。请缩短内容，或分到几个节目里。")
                .arg(limit)
                .arg(pagesOf(r.sent, zone.Height))
                .arg(pagesOf(r.rows, zone.Height)));
    }

    ZoneRows checkText(int p, int z, const ZoneRecord &zone)
    {
        const TextRenderInput in = TextZone::input(zone, TextZone::choiceFromRecord(zone));
        const TextRenderResult measured = TextRenderer::measure(in);
        const int height = measured.Height;

        const QString path = contentFilePath(m_state, zone.ContentFile);
        if (in.text.isEmpty() && !path.isEmpty() && !QFileInfo(path).isFile())
            add(p, z,
                QStringLiteral("文本文件“%1”不存在，分区是空的。请输入文本后保存。")
                    .arg(bareFileName(zone.ContentFile)));

        // Vertical (couplet) text that is not continuous is checked against the zone width, all
        // other text against the measured height; a zone of width 0 or less is never checked.
        const bool couplet = !measured.continuous && in.couplet;
        if (!couplet && zone.Width > 0 && height > 0 && measured.cell > height)
            add(p, z,
                QStringLiteral("字高%1点，比分区高度%2点高，字的下部会被切掉。请选小一些的字号，或把分区加高。")
                    .arg(measured.cell)
                    .arg(height));
        else if (couplet && zone.Width > 0 && measured.cell > zone.Width)
            add(p, z,
                QStringLiteral("竖排的字高%1点，比分区宽度%2点宽，字会被切掉。请选小一些的字号，或把分区加宽。")
                    .arg(measured.cell)
                    .arg(zone.Width));

        // Pages are counted at the height the renderer measured, so the copy carries that height
        // into rowsThatFit and reportCut.
        ZoneRecord sized = zone;
        sized.Height = height;
        ZoneRows r;
        r.counted = true;
        r.rows = measured.ContentHeight;
        r.sent = rowsThatFit(r.rows, sized, m_state.WorkingSettings, PlaneTransfer::TextRowLimit);
        reportCut(p, z, sized, r, PlaneTransfer::TextRowLimit);
        return r;
    }

    ZoneRows checkClock(int p, int z, const ZoneRecord &zone)
    {
        ZoneRecord laidOut = zone; // the layout stores positions; the record stays as it is
        const ClockLayout layout = layoutClock(laidOut, m_state.WeekdayNames[6]);
        int right = 0;
        int bottom = 0;
        for (const ClockLine &line : layout.lines) {
            if (line.preview.isEmpty())
                continue;
            // Each preview character counts as half a cell wide: x 4, eight characters and cell 16
            // give a right edge of 4 + 8 × 16 ÷ 2 = 68.
            right = std::max(right, line.x + int(line.preview.size()) * layout.cell / 2);
            bottom = std::max(bottom, line.y + layout.cell);
        }
        if (right > zone.Width || bottom > zone.Height)
            add(p, z,
                QStringLiteral("时钟的文字要%1×%2点，分区只有%3×%4点，超出的部分不会显示。"
                               "请选小一些的字号、少显示几项，或把分区加大。")
                    .arg(right)
                    .arg(bottom)
                    .arg(zone.Width)
                    .arg(zone.Height));
        ZoneRows r;
        r.counted = true;
        // One page of the zone's height, at least 1 row; its cut feeds the page comparison but is
        // never reported here.
        r.rows = std::max(zone.Height, 1);
        r.sent = rowsThatFit(r.rows, zone, m_state.WorkingSettings, PlaneTransfer::TextRowLimit);
        return r;
    }

    ZoneRows checkPicture(int p, int z, const ZoneRecord &zone)
    {
        ZoneRows r;
        const RichTextLoad load = RichTextZone::load(m_document, m_state, zone);
        if (load.fileMissing) {
            add(p, z,
                QStringLiteral("图文文件“%1”不存在，分区不会发送。请在“进入编辑”里重新编辑并保存。")
                    .arg(bareFileName(zone.ContentFile)));
            // The zone stays uncounted, so it takes no part in the page comparison.
            return r;
        }
        r.counted = true;
        // Whole pages: a 70-row document in a 32-row zone gives 3 pages, 96 rows; a zone height of
        // 0 or less leaves 0 rows.
        r.rows = std::max(documentHeight(m_document), std::max(zone.Height, 1));
        r.rows = pagesOf(r.rows, zone.Height) * zone.Height;
        r.sent = rowsThatFit(r.rows, zone, m_state.WorkingSettings, PlaneTransfer::RichTextRowLimit);
        reportCut(p, z, zone, r, PlaneTransfer::RichTextRowLimit);
        return r;
    }

    void checkSchedule(int p, const ProgramRecord &program)
    {
        if (program.TimedPlay < 1)
            return;
        // An invalid stop date skips both date findings; an invalid start date skips only the
        // first.
        const QDate start = scheduleDate(program.StartDate);
        const QDate stop = scheduleDate(program.StopDate);
        const QString stopText = QString::fromLatin1(program.StopDate);
        // The past-date finding is added only when the stop date is not already before the start.
        if (stop.isValid() && start.isValid() && stop < start)
            add(p, 0,
                QStringLiteral("定时播放的停播日期%1早于起播日期%2，节目永远不会播放。请改正播放日期。")
                    .arg(stopText, QString::fromLatin1(program.StartDate)));
        else if (stop.isValid() && stop < m_today)
            add(p, 0,
                QStringLiteral("定时播放的停播日期%1已经过去，节目不会再播放。请改停播日期，或取消“定时播放”。")
                    .arg(stopText));
        if (std::none_of(program.Weekdays.begin(), program.Weekdays.end(), [](int32_t d) { return d > 0; }))
            add(p, 0, QStringLiteral("定时播放一个星期几也没有选，节目不会播放。请至少选一天。"));
        bool anyBand = false;
        // Read pair by pair over StartTimes' length. Seconds are ignored, so 8:00:10 to 8:00:50 is
        // empty, as is a band with either time invalid.
        for (std::size_t i = 0; i < program.StartTimes.size(); ++i) {
            const QTime a = bandTime(program.StartTimes[i]);
            const QTime b = bandTime(program.StopTimes[i]);
            // The card takes hours and minutes; a band that starts where it
            // stops is empty.
            if (a.isValid() && b.isValid() && (a.hour() != b.hour() || a.minute() != b.minute()))
                anyBand = true;
        }
        if (!anyBand)
            add(p, 0,
                QStringLiteral(
                    "定时播放的五个播放时间段都是空的（起播时间等于停播时间），节目不会播放。请设一个时间段。"));
    }

    const WorkspaceState &m_state;
    QDate m_today;
    QTextDocument &m_document;
    QList<SendFinding> m_findings;
};

} // namespace

QString SendFinding::line() const
{
    if (zone > 0)
        return QStringLiteral("节目%1 分区%2：%3").arg(program).arg(zone).arg(text);
    return QStringLiteral("节目%1：%2").arg(program).arg(text);
}

QList<SendFinding> PreSendCheck::run(const WorkspaceState &state, const QDate &today, QTextDocument *document)
{
    // Used only when the caller gives no document; it lives until the check returns.
    QTextDocument own;
    return Checker(state, today, document ? *document : own).run();
}

} // namespace lumetra

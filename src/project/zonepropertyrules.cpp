/*
 * Supplies the item lists of the play-mode and speed selectors and turns the fixed switch and stay
 * box into play values. It also changes the current zone's kind. Changing the kind clears the
 * zone's content file each time, and each change marks the project modified through markModified.
 */
#include "project/zonepropertyrules.h"

#include "model/contentfiles.h"
#include "model/gbk.h"
#include "project/programcommands.h"

#include <algorithm>

namespace lumetra {

// Fourteen items, where item i stands for PlayMode i + 1. Item 4 is the page-turn effect that
// PageTurnEffect names.
QStringList playModeNames()
{
    return {QStringLiteral("立即显示向左移动"),
            QStringLiteral("立即显示向右移动"),
            QStringLiteral("立即显示向上移动"),
            QStringLiteral("立即显示向下移动"),
            QStringLiteral("翻页"),
            QStringLiteral("从右向左移动"),
            QStringLiteral("从左向右移动"),
            QStringLiteral("从下向上移动"),
            QStringLiteral("从上向下移动"),
            QStringLiteral("从上到下卷入"),
            QStringLiteral("从下到上卷入"),
            QStringLiteral("左卷帘"),
            QStringLiteral("右卷帘"),
            QStringLiteral("随机")};
}

// Forty items: a labelled "1", plain "2" through "39", then a labelled "40". Item i stands for
// Speed i + 1.
QStringList speedNames()
{
    QStringList names;
    names << QStringLiteral("1(最快档)");
    for (int i = 2; i < 40; ++i)
        names << QString::number(i);
    names << QStringLiteral("40(最慢档)");
    return names;
}

int effectiveEffectItem(int item, bool fixed)
{
    return fixed ? PageTurnEffect : item;
}

// Only the exact text "255" counts, so " 255" with a space does not.
bool stayTextMeansFixed(const QString &text)
{
    return text == QLatin1String("255");
}

// "  12 " gives 12, and "300" is capped to 255. "-1" or "abc" give nothing, leaving StayTime
// unchanged.
std::optional<int> stayTimeFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    // The controller holds the stay time in one byte.
    return std::min(value, FixedStayTime);
}

// ContentFile is cleared for every kind and set again only for a text zone. The text is replaced
// only when it differs from the editor's, and TextUnread is cleared only then.
void setZoneKind(WorkspaceState &state, int kind, const QByteArray &editorText)
{
    ZoneRecord &zone = state.currentZone();
    zone.ZoneType = kind;
    zone.ContentFile.clear();
    if (kind == TextZone) {
        if (zone.Text != editorText) {
            zone.Text = editorText;
            zone.TextUnread = false;
        }
        zone.ContentFile = toGbk(textFilePath(state, state.CurrentProgram, state.CurrentZone));
    }
    markModified(state);
}

// Unlike setZoneKind it touches neither Text nor ContentFile for a text zone, but it sets its face
// and puts YearFormat back to 0.
void setZoneKindFromMenu(WorkspaceState &state, int kind, int faceIndex)
{
    ZoneRecord &zone = state.currentZone();
    zone.ZoneType = kind;
    zone.ContentFile.clear();
    if (kind == TextZone) {
        zone.FontIndex = faceIndex;
        zone.YearFormat = 0;
    }
    markModified(state);
}

} // namespace lumetra

/*
 * Reads a card's parameter reply into the display record and into the values the dialog shows.
 * matches checks the length and compares the reply's first byte with the wanted card address,
 * reading the broadcast byte as the all-cards address. decode copies fixed byte offsets, up to
 * offset 27, into both outputs without a length check of its own, so it relies on a reply that
 * matches accepted.
 */
#include "link/parameterreply.h"

#include "link/addressselectors.h"
#include "link/frames.h"
#include "link/protocol.h"
#include "model/gbk.h"

namespace lumetra {

namespace {

} // namespace

bool ParameterReply::matches(QByteArrayView reply, int32_t cardAddress)
{
    // Any reply shorter than a parameter block is rejected. This also covers every offset that
    // decode reads.
    if (reply.size() < ScreenParameterBlockLength)
        return false;
    const int address = byteAt(reply, 0);
    return (address == BroadcastAddress ? AllCardsAddress : address) == cardAddress;
}

ParameterValues ParameterReply::decode(QByteArrayView reply, DisplayRecord &d)
{
    ParameterValues v;
    const int address = byteAt(reply, 0);
    d.CardAddress = address == BroadcastAddress ? AllCardsAddress : address;
    // The dialog's address list is 0-based: address 1 is item 0.
    v.CardAddressIndex = d.CardAddress - 1;

    d.RefreshRate = byteAt(reply, 3);
    v.RefreshRate = d.RefreshRate;

    // The width byte counts groups of 8 columns, so a byte of 16 gives a width of 128.
    d.ScreenWidth = byteAt(reply, 5) * 8;
    d.ScreenHeight = byteAt(reply, 6);
    v.ScreenHeight = d.ScreenHeight;
    v.ScreenWidth = d.ScreenWidth;

    d.ColorType = byteAt(reply, 9);
    v.ColorType = d.ColorType;
    d.GrayLevel = byteAt(reply, 10);
    v.GrayLevel = d.GrayLevel;

    // The card's board type is 1-based: byte 1 gives type 0.
    d.UnitBoardType = byteAt(reply, 13) - 1;
    v.UnitBoardType = d.UnitBoardType;

    d.DataLogic = byteAt(reply, 14);
    d.PowerOnHour = uint8_t(byteAt(reply, 17));
    d.PowerOnMinute = uint8_t(byteAt(reply, 18));
    d.PowerOffHour = uint8_t(byteAt(reply, 19));
    d.PowerOffMinute = uint8_t(byteAt(reply, 20));
    d.DayBrightness = uint8_t(byteAt(reply, 21));
    d.NightBrightness = uint8_t(byteAt(reply, 22));
    d.DayBrightnessHour = uint8_t(byteAt(reply, 24));
    d.DayBrightnessMinute = uint8_t(byteAt(reply, 25));
    d.NightBrightnessHour = uint8_t(byteAt(reply, 26));
    d.NightBrightnessMinute = uint8_t(byteAt(reply, 27));
    // Any nonzero logic byte counts as set.
    v.DataLogic = d.DataLogic > 0;

    d.OeLogic = byteAt(reply, 15);
    v.OeLogic = d.OeLogic > 0;

    const int cardClass = byteAt(reply, 7);
    // Class byte 3 gives C and 2 gives B; any other value gives A. The class index is the byte
    // minus one, so byte 2 gives index 1.
    d.CardModel = cardClass == 3 ? toGbk(u"C类卡") : cardClass == 2 ? toGbk(u"B类卡") : toGbk(u"A类卡");
    v.CardClassIndex = cardClass - 1;
    return v;
}

} // namespace lumetra

/*
 * Draws what each merchant offers on arrival and shows one offer on screen. generateOffers first
 * moves the window of goods numbers kept in the hold, then fills the offers from it; showOffer
 * later reads the offer that dealIndex points to, so the offers must have been generated before.
 */
#include "market/offers.h"

#include <string>

#include "console/console.h"
#include "console/status_lines.h"
#include "market/lots.h"
#include "market/profit_hint.h"
#include "state/voyage_constants.h"
#include "text/number_text.h"

namespace quarnvol {

namespace {

// Early voyages see the cheap records at the top of the table; the window
// widens by two records an arrival, then slides down towards the dear end.
void moveOfferWindow(Hold& hold) {
    if (hold.offerSpan < widestOfferSpan) hold.offerSpan += offerSpanStep;
    // The slide starts only on an exact match, so the span has to reach widestOfferSpan in whole
    // steps. The arrival that completes the widening already slides the start by one.
    if (hold.offerSpan == widestOfferSpan && hold.offerStart < lastOfferStart) hold.offerStart += 1;
}

// 5 to 16 percent where the goods are bought cheaply, 18 to 29 elsewhere.
int drawPriceIndex(Console& con, const PlanetRecord& planet, const GoodsRecord& lot) {
    // For a lot with base price 100 this means 105 to 116 where it is cheap and 118 to 129
    // elsewhere.
    const int base = planetHasType(planet, lot.buyType) ? 5 : 18;
    return con.dice.randomWhole(base, base + 11);
}

}  // namespace

void generateOffers(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables) {
    moveOfferWindow(hold);
    const int first = tableIndex(hold.offerStart);
    // The draw includes both ends, hence the minus one: a start of 1 and a span of 10 give goods 1
    // to 10. Merchants draw independently, so two may offer the same goods.
    const int last = tableIndex(hold.offerStart + hold.offerSpan) - 1;
    for (int m = 1; m <= merchantCount; ++m) {
        MerchantOffer& offer = hold.offers[m];
        offer.goodsNumber = static_cast<float>(con.dice.randomWhole(first, last));
        const GoodsRecord& lot = goodsRecord(tables, offer.goodsNumber);
        offer.priceIndex = static_cast<float>(drawPriceIndex(con, currentPlanetRecord(tables, voyage), lot));
        offer.served = false;
    }
}

void showOffer(Console& con, const Voyage& voyage, Hold& hold, const FixedTables& tables, DealLines lines) {
    const MerchantOffer& offer = hold.offers[static_cast<std::size_t>(hold.dealIndex)];
    const GoodsRecord& lot = goodsRecord(tables, offer.goodsNumber);
    con.keys.show(ReviewInfo::Offer);

    writeDealLines(con, hold, tables, " merchant #", " is offering", lot, " for ", lotPrice(lot, offer.priceIndex));

    con.out.moveCursor(7, 1);
    con.out.writeConsole(" price index =");
    con.out.writeConsole(formatNumber(offer.priceIndex));
    con.out.writeConsole(" percent");

    if (lines == DealLines::DealOnly) return;
    // Set before the hint is drawn from it; a DealOnly redraw returns earlier and leaves the
    // stored number alone.
    hold.hintGoods = tableIndex(offer.goodsNumber);
    writeProfitHint(con, tables, hold.hintGoods, Channel::Direct);
    printStatusLines(con, voyage, hold);
}

}  // namespace quarnvol
